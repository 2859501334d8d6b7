// The designed controls of the main window: object names, captions, colours and places.
#include "window/controls.h"

#include "render/reference_layout.h"

namespace weftora {

namespace {

constexpr Rgb kWindowColour{192, 255, 255};
constexpr Rgb kPanelColour{128, 255, 255};
constexpr Rgb kFileButtonColour{0, 255, 255};

using K = ControlKind;
using C = Control;

constexpr std::array<ControlDesign, kControlCount> kDesigns{{
    {C::RugWidthButton, "Command1", K::Button, " ", {150, 428, 301, 262}, kRed},
    {C::RugLengthButton, "Command2", K::Button, " ", {150, 888, 301, 262}},
    {C::PicksPerInchButton, "Command3", K::Button, " ", {150, 1348, 301, 262}, kRed},
    {C::RepeatRatioButton, "Command5", K::Button, " ", {150, 1800, 301, 262}},
    {C::ShwooshButton, "Command7", K::Button, " ", {150, 3000, 301, 262}},
    {C::ReversalsButton, "Command11", K::Button, " ", {150, 3000, 301, 262}},
    {C::SizesButton, "Command8", K::Button, " ", {150, 4936, 301, 262}},
    {C::ColoursButton, "Command9", K::Button, " ", {150, 6040, 301, 262}},
    {C::UnwovenWidthButton, "Command4", K::Button, " ", {150, 6720, 301, 262}},
    {C::DisplayFileButton,
     "Command12",
     K::Button,
     "Read and diplay this file",
     {3600, 120, 3735, 495},
     kFileButtonColour},
    {C::ColoursOkButton, "Command6", K::Button, "OK", {5760, 2160, 495, 375}},
    {C::ColoursCancelButton, "Command16", K::Button, "Cancel", {7800, 2160, 975, 375}},
    {C::SizesOkButton, "Command10", K::Button, "OK", {5760, 2640, 495, 375}},
    {C::SizesCancelButton, "Command15", K::Button, "Cancel", {7800, 2640, 975, 375}},
    {C::ReversalsOkButton, "Command13", K::Button, "OK", {1200, 2760, 495, 375}},
    {C::ReversalsCancelButton, "Command14", K::Button, "Cancel", {3360, 2760, 975, 375}},
    {C::ColourBox, "ColorText", K::TextBox, "ColorText", {7080, 1680, 2055, 285}},
    {C::SizeBox, "SizeText", K::TextBox, "SizeText", {7080, 1800, 2055, 285}},
    {C::ReversalBox, "RevText", K::TextBox, "RevText", {2880, 1920, 1815, 285}, kWhite},
    {C::WelcomeLine,
     "Label1",
     K::Label,
     "no label",
     {5160, 120, 4815, 2175},
     kWindowColour,
     kRed,
     false,
     18},
    {C::MessageLine,
     "Label2",
     K::Label,
     " ",
     {1080, 360, 2775, 2265},
     kWindowColour,
     kRed,
     false,
     12},
    {C::ReversalFrame, "Label3", K::Label, " ", {840, 1680, 3975, 1575}, kPanelColour, {}, true},
    {C::ReversalPrompt, "Label4", K::Label, "Enter numbers", {960, 1920, 1815, 615}, kPanelColour},
    {C::SizeFrame, "Label5", K::Label, " ", {5160, 1560, 4215, 1695}, kPanelColour, {}, true},
    {C::SizePrompt, "Label6", K::Label, "enter data", {5250, 1680, 1575, 855}, kPanelColour},
    {C::ColourFrame, "Label7", K::Label, " ", {5160, 1200, 4215, 1575}, kPanelColour, {}, true},
    {C::ColourPrompt, "Label8", K::Label, "Label8", {5400, 1440, 1575, 615}, kPanelColour},
    {C::ColourChart, "Picture1", K::Picture, "", {4560, 3720, 5895, 6375}, kWindowColour},
    {C::Image, "Image1", K::Image, "", {5520, 3720, 615, 495}},
    {C::ExitItem, "menu5", K::MenuItem, "Exit", {}},
    {C::DiamondItem, "menu6", K::MenuItem, "  Diamond   ", {}},
    {C::ShwooshItem, "menu7", K::MenuItem, "Shwoosh", {}},
    {C::ZigZagItem, "menu8", K::MenuItem, "ZigZag", {}},
    {C::FabricItem, "menu9", K::MenuItem, "Fabric", {}},
    {C::GetFileItem, "menu12", K::MenuItem, "Get file", {}},
    {C::SaveFileItem, "menu13", K::MenuItem, "Save file", {}},
    {C::PrintItem, "menu14", K::MenuItem, "Print", {}},
}};

constexpr bool inRoleOrder() {
    for (std::size_t i = 0; i < kDesigns.size(); ++i)
        if (static_cast<std::size_t>(kDesigns[i].role) != i)
            return false;
    return true;
}
static_assert(inRoleOrder(), "the table is indexed by role");

} // namespace

const std::array<ControlDesign, kControlCount>& controlDesigns() {
    return kDesigns;
}

const ControlDesign& designOf(Control role) {
    return kDesigns[static_cast<std::size_t>(role)];
}

std::optional<Control> controlNamed(const std::string& objectName) {
    for (const ControlDesign& d : kDesigns)
        if (objectName == d.objectName)
            return d.role;
    return std::nullopt;
}

} // namespace weftora
