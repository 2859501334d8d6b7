// A main window on a scripted platform that also notes the message on show behind each input
// box, and a mark on the canvas that tells whether the design was redrawn since.
#pragma once

#include "support/scripted_platform.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace weftora::test {

class WatchingPlatform : public ScriptedPlatform {
  public:
    Form1* form = nullptr;
    // Label2's caption while shown, "" while hidden, as each input box opened.
    std::vector<std::string> label2AtBox;

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override {
        if (form)
            label2AtBox.push_back(form->label(Control::MessageLine)->isHidden()
                                      ? ""
                                      : form->label(Control::MessageLine)->text().toStdString());
        return ScriptedPlatform::inputBox(prompt, title, defaultText, leftTwips, topTwips);
    }
};

class EditingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<Form1>(platform);
        platform.form = form.get();
    }
    Form1& f() { return *form; }
    State& s() { return form->state(); }

    // A redraw clears the window, and with it this mark in a corner nothing else draws on.
    void markCanvas() { f().canvas().filledBox(1014, 754, 1020, 760, kMark); }
    bool redrawn() { return f().canvas().image().pixelColor(1017, 757) != QColor(1, 2, 3); }
    std::string label2() {
        return f().label(Control::MessageLine)->isHidden()
                   ? ""
                   : f().label(Control::MessageLine)->text().toStdString();
    }

    static constexpr Rgb kMark{1, 2, 3};
    WatchingPlatform platform;
    std::unique_ptr<Form1> form;
};

} // namespace weftora::test
