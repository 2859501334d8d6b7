// Which of the window's commands are undoable steps, and their names in the menu: the view hands
// each command to the DesignKeeper once it is over, and the keeper takes the step when the
// design changed, so that no command needs to know about the history.
#pragma once

#include "window/controls.h"

#include <optional>
#include <string>

namespace weftora {

class DesignKeeper;

struct CommandStep {
    const char* name;       // "Undo <name>"
    bool readsFile = false; // Display: the step is named for the file it opened
};

// The step a control's command may take; nothing for Exit, and for Get file, which sets the rug
// view for the read to come yet leaves the plan on show until then.
std::optional<CommandStep> commandStepOf(Control control);

// The step name of a command beyond the designed window, from its menu entry's text: without
// its access letter's marks and trailing points ("&Cutting list..." is "Cutting list").
std::string stepNameOfEntry(std::string text);

// What the view does after a control's command is over: the keeper hears of it when the command
// can take a step.
void afterControlCommand(DesignKeeper& keeper, Control control);

} // namespace weftora
