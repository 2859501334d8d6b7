// The main window's controls by role, and the one table that maps each role to the designed
// object name (which the view gives its widget), its kind, caption, colours and designed place.
#pragma once

#include "render/surface.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace weftora {

// In the order the window makes them: that order is the stacking and the focus order.
enum class Control {
    RugWidthButton,
    RugLengthButton,
    PicksPerInchButton,
    RepeatRatioButton,
    ShwooshButton,
    ReversalsButton,
    SizesButton,
    ColoursButton,
    UnwovenWidthButton,
    DisplayFileButton,
    ColoursOkButton,
    ColoursCancelButton,
    SizesOkButton,
    SizesCancelButton,
    ReversalsOkButton,
    ReversalsCancelButton,
    ColourBox,
    SizeBox,
    ReversalBox,
    WelcomeLine,
    MessageLine,
    ReversalFrame,
    ReversalPrompt,
    SizeFrame,
    SizePrompt,
    ColourFrame,
    ColourPrompt,
    ColourChart,
    Image,
    ExitItem,
    DiamondItem,
    ShwooshItem,
    ZigZagItem,
    FabricItem,
    GetFileItem,
    SaveFileItem,
    PrintItem,
};
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::PrintItem) + 1;

enum class ControlKind { Button, TextBox, Label, Picture, Image, MenuItem };

// A place in twips of the designed 1024 x 768 window.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

// A place in pixels of this screen, as the view gives it to the widget.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct ControlDesign {
    Control role;
    const char* objectName; // the designed name, also the widget's object name
    ControlKind kind;
    const char* caption;
    TwipsRect place;               // empty for menu items
    std::optional<Rgb> background; // a colour the design fixes; else the desktop's
    std::optional<Rgb> foreground; // likewise for the text
    bool bordered = false;         // the editors' frames
    double fontPoints = 8.25;      // the designed font size
};

// The designed controls, indexed by role.
const std::array<ControlDesign, kControlCount>& controlDesigns();
const ControlDesign& designOf(Control role);
// The role of a designed object name; nothing for a name the window does not have.
std::optional<Control> controlNamed(const std::string& objectName);

// What a view shows of a control; the window changes it and tells the view.
struct ControlState {
    std::string text;
    bool visible = false;
    bool enabled = true;
    PixelRect geometry;
    double fontPoints = 8.25;
};

} // namespace weftora
