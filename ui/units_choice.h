// The units the tool windows start in: the weaver's last choice when there is one, otherwise the
// locale's measurement system (centimetres outside the inch countries). The designed window keeps
// its inches and never asks.
#pragma once

#include "model/units.h"

#include <QLocale>
#include <string>

namespace weftora {

class Platform;

// Centimetres for a metric locale; inches for the US and other imperial ones and for the C
// locale, whose texts and figures are the program's own English ones.
Units localeUnits(const QLocale& locale = QLocale());

// The remembered choice ("cm" or "in" under the key "units"), else the locale's.
Units startingUnits(const Platform& platform, const QLocale& locale = QLocale());

// Remembers a choice made in any window, so every window and the next start follow it. This and
// unitsWord are the window layer's (window/tool_figures.h), declared here for the command line.
void rememberUnits(Platform& platform, Units units);

// The setting's spelling of a choice, shared with the command line's --units.
const char* unitsWord(Units units);

} // namespace weftora
