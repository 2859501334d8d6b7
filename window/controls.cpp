// The designed controls of the main window: object names, captions, colours and places.
#include "window/controls.h"

#include "render/reference_layout.h"

namespace weftora {

namespace {

constexpr Rgb kWindowColour{192, 255, 255};
constexpr Rgb kPanelColour{128, 255, 255};
constexpr Rgb kFileButtonColour{0, 255, 255};

// An empty optional, meaning that the design sets no colour of its own.
constexpr std::optional<Rgb> kNone;
// Used by every control except the welcome and message lines, which give 18 and 12 points.
constexpr double kDesignedPoints = 8.25;

// Every field given, so that a row cannot leave one out by mistake.
constexpr ControlDesign button(Control role, const char* name, const char* caption, TwipsRect place,
                               std::optional<Rgb> face = kNone) {
    // A button's design can set its face but not its text colour, and it has no border.
    return {role, name, ControlKind::Button, caption, place, face, kNone, false, kDesignedPoints};
}
constexpr ControlDesign textBox(Control role, const char* name, TwipsRect place,
                                std::optional<Rgb> background = kNone) {
    // A text box has no caption of its own, so its object name fills that field too: "SizeText" is
    // both name and caption.
    return {role,  name,  ControlKind::TextBox, name, place, background,
            kNone, false, kDesignedPoints};
}
constexpr ControlDesign label(Control role, const char* name, const char* caption, TwipsRect place,
                              Rgb background, std::optional<Rgb> text = kNone,
                              bool bordered = false, double points = kDesignedPoints) {
    // The background has no default, so each label states one. The optional arguments go by
    // position: to set the points, a row must give text colour and border first, as the welcome
    // line does with kRed, false, 18.
    return {role, name, ControlKind::Label, caption, place, background, text, bordered, points};
}
constexpr ControlDesign menuItem(Control role, const char* name, const char* caption) {
    // Menu entries are not placed on the window, hence the empty rectangle.
    return {role,  name,  ControlKind::MenuItem, caption, {0, 0, 0, 0}, kNone,
            kNone, false, kDesignedPoints};
}

using C = Control;

// One row for each Control, in the order of the enum, because designOf uses the role as the index.
// A new control needs its row at the matching position. Object names are what controlNamed
// searches, so they must stay unique. Places may coincide: ShwooshButton and ReversalsButton have
// the same rectangle, and the panels' boxes lie inside their frames.
constexpr std::array<ControlDesign, kControlCount> kDesigns{{
    button(C::RugWidthButton, "Command1", " ", {150, 428, 301, 262}, kRed),
    button(C::RugLengthButton, "Command2", " ", {150, 888, 301, 262}),
    button(C::PicksPerInchButton, "Command3", " ", {150, 1348, 301, 262}, kRed),
    button(C::RepeatRatioButton, "Command5", " ", {150, 1800, 301, 262}),
    button(C::ShwooshButton, "Command7", " ", {150, 3000, 301, 262}),
    button(C::ReversalsButton, "Command11", " ", {150, 3000, 301, 262}),
    button(C::SizesButton, "Command8", " ", {150, 4936, 301, 262}),
    button(C::ColoursButton, "Command9", " ", {150, 6040, 301, 262}),
    button(C::UnwovenWidthButton, "Command4", " ", {150, 6720, 301, 262}),
    button(C::DisplayFileButton, "Command12", "Read and diplay this file", {3600, 120, 3735, 495},
           kFileButtonColour),
    button(C::ColoursOkButton, "Command6", "OK", {5760, 2160, 495, 375}),
    button(C::ColoursCancelButton, "Command16", "Cancel", {7800, 2160, 975, 375}),
    button(C::SizesOkButton, "Command10", "OK", {5760, 2640, 495, 375}),
    button(C::SizesCancelButton, "Command15", "Cancel", {7800, 2640, 975, 375}),
    button(C::ReversalsOkButton, "Command13", "OK", {1200, 2760, 495, 375}),
    button(C::ReversalsCancelButton, "Command14", "Cancel", {3360, 2760, 975, 375}),
    textBox(C::ColourBox, "ColorText", {7080, 1680, 2055, 285}),
    textBox(C::SizeBox, "SizeText", {7080, 1800, 2055, 285}),
    textBox(C::ReversalBox, "RevText", {2880, 1920, 1815, 285}, kWhite),
    label(C::WelcomeLine, "Label1", "no label", {5160, 120, 4815, 2175}, kWindowColour, kRed, false,
          18),
    label(C::MessageLine, "Label2", " ", {1080, 360, 2775, 2265}, kWindowColour, kRed, false, 12),
    label(C::ReversalFrame, "Label3", " ", {840, 1680, 3975, 1575}, kPanelColour, kNone, true),
    label(C::ReversalPrompt, "Label4", "Enter numbers", {960, 1920, 1815, 615}, kPanelColour),
    label(C::SizeFrame, "Label5", " ", {5160, 1560, 4215, 1695}, kPanelColour, kNone, true),
    label(C::SizePrompt, "Label6", "enter data", {5250, 1680, 1575, 855}, kPanelColour),
    label(C::ColourFrame, "Label7", " ", {5160, 1200, 4215, 1575}, kPanelColour, kNone, true),
    label(C::ColourPrompt, "Label8", "Label8", {5400, 1440, 1575, 615}, kPanelColour),
    {C::ColourChart,
     "Picture1",
     ControlKind::Picture,
     "",
     {4560, 3720, 5895, 6375},
     kWindowColour,
     kNone,
     false,
     kDesignedPoints},
    {C::Image,
     "Image1",
     ControlKind::Image,
     "",
     {5520, 3720, 615, 495},
     kNone,
     kNone,
     false,
     kDesignedPoints},
    menuItem(C::ExitItem, "menu5", "Exit"),
    menuItem(C::DiamondItem, "menu6", "  Diamond   "),
    menuItem(C::ShwooshItem, "menu7", "Shwoosh"),
    menuItem(C::ZigZagItem, "menu8", "ZigZag"),
    menuItem(C::FabricItem, "menu9", "Fabric"),
    menuItem(C::GetFileItem, "menu12", "Get file"),
    menuItem(C::SaveFileItem, "menu13", "Save file"),
    menuItem(C::PrintItem, "menu14", "Print"),
}};

// Compares each row's role with its index at compile time. Swapping the first two rows would put
// role 1 at index 0 and give false. A missing row is caught as well: the array would be filled up
// with a row of role 0 at the last index.
constexpr bool inRoleOrder() {
    for (std::size_t i = 0; i < kDesigns.size(); ++i)
        if (static_cast<std::size_t>(kDesigns[i].role) != i)
            return false;
    return true;
}
// Stops the build on a misplaced row, which would otherwise give a control the name, colours and
// place of another.
static_assert(inRoleOrder(), "the table is indexed by role");

} // namespace

// The table is constant and lives as long as the program, so references into it may be kept.
const std::array<ControlDesign, kControlCount>& controlDesigns() {
    return kDesigns;
}

// A plain index without a range check: the role must be one of the enum's controls, below
// kControlCount.
const ControlDesign& designOf(Control role) {
    return kDesigns[static_cast<std::size_t>(role)];
}

// The reverse of designOf, by a search through the table. The match is exact, including case:
// "Command1" gives RugWidthButton, while "command1" gives nothing. Captions are not looked at.
std::optional<Control> controlNamed(const std::string& objectName) {
    for (const ControlDesign& d : kDesigns)
        if (objectName == d.objectName)
            return d.role;
    return std::nullopt;
}

} // namespace weftora
