// The table of the window's commands that can be undone, by the names the menu shows.
#include "window/command_steps.h"

#include "window/design_keeper.h"

#include <algorithm>

namespace weftora {

std::optional<CommandStep> commandStepOf(Control control) {
    switch (control) {
    case Control::DiamondItem:
        return CommandStep{"Diamond"};
    case Control::ShwooshItem:
        return CommandStep{"Shwoosh"};
    case Control::ZigZagItem:
        return CommandStep{"ZigZag"};
    case Control::FabricItem:
        return CommandStep{"Fabric"};
    case Control::SaveFileItem:
        return CommandStep{"Save file"};
    case Control::PrintItem:
        return CommandStep{"Print"};
    case Control::RugWidthButton:
        return CommandStep{"rug width"};
    case Control::RugLengthButton:
        return CommandStep{"rug length"};
    case Control::PicksPerInchButton:
        return CommandStep{"picks per inch"};
    case Control::UnwovenWidthButton:
        return CommandStep{"unwoven width"};
    case Control::RepeatRatioButton:
        return CommandStep{"repeat ratio"};
    case Control::ShwooshButton:
        return CommandStep{"Shwoosh increment"};
    case Control::SizesButton:
    case Control::SizesOkButton:
    case Control::SizesCancelButton:
        return CommandStep{"segment sizes"};
    case Control::ColoursButton:
    case Control::ColoursOkButton:
    case Control::ColoursCancelButton:
        return CommandStep{"segment colors"};
    case Control::ReversalsButton:
    case Control::ReversalsOkButton:
    case Control::ReversalsCancelButton:
        return CommandStep{"reversal points"};
    case Control::DisplayFileButton:
        return CommandStep{"Open", true};
    default:
        return std::nullopt;
    }
}

std::string stepNameOfEntry(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

void afterControlCommand(DesignKeeper& keeper, Control control) {
    if (const std::optional<CommandStep> step = commandStepOf(control))
        keeper.afterCommand(step->name, step->readsFile);
}

} // namespace weftora
