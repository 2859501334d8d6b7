// What makes the program usable beyond the mouse and the normal eye, beside the designed window
// and without changing its captions or looks: accessible names and descriptions for every
// control, tooltips for the parameter buttons and the chart cells, keyboard shortcuts for the
// menu bar, the colour check and "View as".
#pragma once

#include "model/colour_vision.h"
#include "model/design.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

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

// The context menu's "Colour check...", "View as" and "Keyboard shortcuts", and Shift+F10 for
// the context menu itself.
void installAccessibilityCommands(Form1& f);

// The tooltip of the chart cell under a point of the picture box (its pixels), or nothing when
// the point lies outside every cell.
QString chartCellTooltip(const State& state, int x, int y);

// Redraws what the window shows (rug or plan) through the simulation of the vision; the design
// and the palette in the state are not changed.
void viewAs(Form1& f, Vision vision);

// Every command the keyboard reaches, in the order of the menu bar and then the context menu:
// the command's words and its keys.
struct ShortcutEntry {
    QString command;
    QList<QKeySequence> keys;
};
std::vector<ShortcutEntry> keyboardShortcuts(const Form1& f);

// Shows the colour check of the design as it stands, in a window of its own (made once).
void showColourCheck(Form1& f);
// Shows the list of keyboard shortcuts in a window of its own (made once).
void showKeyboardShortcuts(Form1& f);

} // namespace weftora
