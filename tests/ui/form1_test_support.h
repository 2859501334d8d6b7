// Builds the main window on a scripted platform for widget tests.
#pragma once

#include "support/scripted_platform.h"
#include "ui/form1.h"

#include <cmath>
#include <memory>

namespace weftora::test {

struct Window {
    explicit Window(int width = 1024, int height = 768, double twipsPerPixel = 15)
        : platform(width, height, twipsPerPixel) {}
    // Lets a test adjust the platform before the load sequence runs.
    Form1& open() {
        form = std::make_unique<Form1>(platform);
        return *form;
    }
    ScriptedPlatform platform;
    std::unique_ptr<Form1> form;
};

// The nine parameter buttons in the order the edit-button procedures treat them.
inline std::vector<QPushButton*> parameterButtons(Form1& f) {
    return {f.button(Control::RugWidthButton),     f.button(Control::RugLengthButton),
            f.button(Control::PicksPerInchButton), f.button(Control::UnwovenWidthButton),
            f.button(Control::RepeatRatioButton),  f.button(Control::ShwooshButton),
            f.button(Control::SizesButton),        f.button(Control::ColoursButton),
            f.button(Control::ReversalsButton)};
}

// Names of the parameter buttons not hidden on the window.
inline std::vector<std::string> shownParameterButtons(Form1& f) {
    std::vector<std::string> names;
    for (QPushButton* b : parameterButtons(f))
        if (!b->isHidden())
            names.push_back(b->objectName().toStdString());
    return names;
}

inline int px(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace weftora::test

#include <QColor>
#include <ostream>

// Readable colours in failure messages.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
