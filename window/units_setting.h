// The units a weaver last chose in any window that has them, kept in the settings so that every
// window and the next start follow it. Which units a first start takes is the view's to say
// (the locale's measurement system).
#pragma once

#include "model/units.h"

#include <optional>

namespace weftora {

class Platform;

// The remembered choice ("cm" or "in" under the key "units"), or nothing when none is kept.
std::optional<Units> keptUnits(const Platform& platform);

// Remembers a choice made in any window.
void keepUnits(Platform& platform, Units units);

// The setting's spelling of a choice ("cm" or "in").
const char* unitsSettingWord(Units units);

} // namespace weftora
