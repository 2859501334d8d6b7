// What makes the program usable beyond the mouse and the normal eye, beside the designed window
// and without changing its captions or looks: accessible names and descriptions for every
// control, tooltips for the parameter buttons and the chart cells, keyboard shortcuts for the
// menu bar, the colour check and "View as".
#pragma once

#include "model/design.h"

#include <QString>

class QWidget;

namespace weftora {

class Form1;
class Form3;

// Names, descriptions and tooltips of the main window's controls, the chart cells' tooltips
// and the menu bar's shortcuts. Called once by the window after its load sequence.
void installAccessibility(Form1& f);
// Names and descriptions of the file picker's controls. Called once by the picker.
void nameControls(Form3& picker);

// Gives every command of the context menu (and its submenus) an access letter of its own.
// Called once, after every feature has added its commands.
void installContextAccessLetters(Form1& f);
// The design area speaks the view in words (the summary, or the plan's figures) and announces a
// change of view, pattern or file. Called by installAccessibility.
void installDesignVoice(Form1& f);

// The tooltip of the chart cell under a point of the picture box (its pixels), or nothing when
// the point lies outside every cell.
QString chartCellTooltip(const State& state, int x, int y);

} // namespace weftora
