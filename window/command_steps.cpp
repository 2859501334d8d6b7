// The table of the window's commands that can be undone, by the names the menu shows.
#include "window/command_steps.h"

#include "model/translation.h"
#include "window/design_keeper.h"

#include <algorithm>

namespace weftora {

// Both ends of the undo history rely on this table: afterControlCommand reports a command only
// when it has a row here, under the name given.
std::optional<CommandStep> commandStepOf(Control control) {
    switch (control) {
    case Control::DiamondItem:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "Diamond")};
    case Control::ShwooshItem:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "Shwoosh")};
    case Control::ZigZagItem:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "ZigZag")};
    case Control::FabricItem:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "Fabric")};
    case Control::SaveFileItem:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "Save file")};
    case Control::PrintItem:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "Print")};
    case Control::RugWidthButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "rug width")};
    case Control::RugLengthButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "rug length")};
    case Control::PicksPerInchButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "picks per inch")};
    case Control::UnwovenWidthButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "unwoven width")};
    case Control::RepeatRatioButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "repeat ratio")};
    case Control::ShwooshButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "Shwoosh increment")};
    // The button that opens the panel, its OK and its Cancel share one name, so the step reads the
    // same whichever of them the keeper hears of. Colours and reversals do likewise.
    case Control::SizesButton:
    case Control::SizesOkButton:
    case Control::SizesCancelButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "segment sizes")};
    case Control::ColoursButton:
    case Control::ColoursOkButton:
    case Control::ColoursCancelButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "segment colors")};
    case Control::ReversalsButton:
    case Control::ReversalsOkButton:
    case Control::ReversalsCancelButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "reversal points")};
    // The one row that sets readsFile; the others keep the default, false.
    case Control::DisplayFileButton:
        return CommandStep{WEFTORA_TRANSLATE_NOOP("Undo", "Open"), true};
    // Controls without a row, text boxes and labels among them, take no step, and so does a
    // control added later until it gets one.
    default:
        return std::nullopt;
    }
}

// Works on its own copy, so the menu's text stays as it was.
std::string stepNameOfEntry(std::string text) {
    // Every ampersand goes, wherever it stands, so a doubled one vanishes too.
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    // Only points at the very end are cut: "Size 1.5..." gives "Size 1.5". The empty test comes
    // first because back() on an empty string is undefined, as with a text of points alone.
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Call it after the command has finished, since the keeper looks at the design as it then stands.
// It may be called for any control.
void afterControlCommand(DesignKeeper& keeper, Control control) {
    if (const std::optional<CommandStep> step = commandStepOf(control))
        keeper.afterCommand(step->name, step->readsFile);
}

} // namespace weftora
