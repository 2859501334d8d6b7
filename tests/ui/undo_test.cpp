// Undo and redo through the real window: every kind of edit taken back to the start-up design
// and brought again, with the canvas pixels, the design, its labels, file name and view equal
// at every step; refused answers and Cancels take no step; the context menu's entries. The
// keeper's own rules (depth, a feature's step) are tested in tests/window/design_keeper_test.cpp.
#include "file_test_support.h"

#include "io/design_file.h"
#include "model/defaults.h"
#include "model/design_history.h"
#include "ui/drift_preview.h"
#include "ui/undo.h"

#include <QAction>
#include <QImage>
#include <QMenu>

namespace weftora {
// Readable snapshots in failure messages.
inline void PrintTo(const DesignSnapshot& s, std::ostream* os) {
    *os << "name " << s.DesignName << ", path " << s.DesignPath << ", chosen " << s.FileChosen
        << ", plan " << s.FabricShown << "\n"
        << designFileText(s.design, s.labels);
}
} // namespace weftora

namespace weftora::test {
namespace {

// What a step must bring back, as the window showed it.
struct Shown {
    std::string what; // the step's name in the menu
    QImage canvas;
    DesignSnapshot snapshot;
};

class Undo : public FileTest {
  protected:
    void SetUp() override {
        platform.setStateFolder(QFile::encodeName(tmp.path()).toStdString() + "/state/weftora");
        FileTest::SetUp();
    }

    QAction* command(const QString& startsWith) {
        for (QAction* a : f().contextCommands())
            if (a && a->text().startsWith(startsWith))
                return a;
        ADD_FAILURE() << "no context command " << startsWith.toStdString();
        return nullptr;
    }
    QAction* undo() { return command("Undo"); }
    QAction* redo() { return command("Redo"); }

    Shown now(const std::string& what) {
        return {what, f().canvas().image().copy(), takeSnapshot(s())};
    }
    void expectShows(const Shown& expected, const std::string& when) {
        SCOPED_TRACE(when + " " + expected.what);
        EXPECT_TRUE(f().canvas().image() == expected.canvas) << "canvas pixels differ";
        EXPECT_EQ(takeSnapshot(s()), expected.snapshot);
        EXPECT_EQ(s().view.FabricShown, f().menuItem(Control::FabricItem)->isEnabled() == false);
    }
    void answer(QPushButton* button, const std::string& text) {
        platform.queueAnswer(text);
        button->click();
    }
    void list(QPushButton* opener, QLineEdit* box, const char* text, QPushButton* ok) {
        opener->click();
        box->setText(QString::fromUtf8(text));
        ok->click();
    }
};

TEST_F(Undo, EveryKindOfEditIsUndoneToTheStartAndRedoneToTheEnd) {
    putFixture("three_colour_diamond.dmd", "rug1.dmd");
    std::vector<Shown> shown{now("")};
    // A step adds what the window shows; a command that is no step changes the last one seen.
    const auto step = [&](const std::string& what) { shown.push_back(now(what)); };
    const auto noStep = [&] { shown.back() = now(shown.back().what); };

    answer(f().button(Control::RugWidthButton), "36");
    step("rug width");
    answer(f().button(Control::RugLengthButton), "72");
    step("rug length");
    answer(f().button(Control::PicksPerInchButton), "5");
    step("picks per inch");
    answer(f().button(Control::UnwovenWidthButton), "1.5");
    step("unwoven width");
    answer(f().button(Control::RepeatRatioButton), "2.2");
    step("repeat ratio");
    RatioExplorer& explorer = showRatioExplorer(f()); // a change adopted from a later window
    ASSERT_TRUE(explorer.adopt(2));
    step("ratio " + s().design.RepeatRatio.textValue());
    explorer.close();
    f().menuItem(Control::ShwooshItem)->trigger();
    step("Shwoosh");
    answer(f().button(Control::ShwooshButton), ".05");
    step("Shwoosh increment");
    list(f().button(Control::SizesButton), f().textBox(Control::SizeBox), "40 30 20 10",
         f().button(Control::SizesOkButton));
    step("segment sizes");
    list(f().button(Control::ColoursButton), f().textBox(Control::ColourBox), "5 15 25 35",
         f().button(Control::ColoursOkButton));
    step("segment colors");
    f().menuItem(Control::ZigZagItem)->trigger();
    step("ZigZag");
    list(f().button(Control::ReversalsButton), f().textBox(Control::ReversalBox), "2 4",
         f().button(Control::ReversalsOkButton));
    step("reversal points");
    f().menuItem(Control::FabricItem)
        ->trigger(); // the plan is the view of the step before the next one
    noStep();
    f().menuItem(Control::GetFileItem)->trigger();
    ASSERT_TRUE(f().picker());
    QCoreApplication::processEvents();
    click(f().picker()->fileList(), item(f().picker()->fileList(), "rug1.dmd"));
    f().button(Control::DisplayFileButton)->click();
    step("Open rug1");
    f().menuItem(Control::DiamondItem)->trigger(); // the kind read already: no step
    noStep();
    f().menuItem(Control::ShwooshItem)->trigger();
    step("Shwoosh");
    answer(f().button(Control::RugWidthButton), ""); // a cancelled prompt
    noStep();
    platform.queueAnswer(path("saved"));
    f().menuItem(Control::SaveFileItem)->trigger(); // a save names the design, no step
    noStep();
    ASSERT_EQ(s().file.DesignName, "saved");
    ASSERT_EQ(s().design.PatternKind, kShwoosh);

    for (std::size_t i = shown.size() - 1; i > 0; --i) {
        EXPECT_EQ(undo()->text().toStdString(), "Undo " + shown[i].what);
        EXPECT_TRUE(undo()->isEnabled());
        undo()->trigger();
        expectShows(shown[i - 1], "undone");
    }
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), "Undo");
    EXPECT_EQ(s().design, startupDesign());
    undo()->trigger();
    expectShows(shown.front(), "nothing left to undo");

    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_EQ(redo()->text().toStdString(), "Redo " + shown[i].what);
        redo()->trigger();
        expectShows(shown[i], "redone");
    }
    EXPECT_FALSE(redo()->isEnabled());
    EXPECT_EQ(redo()->text(), "Redo");
}

TEST_F(Undo, RefusedAnswersAndCancelsTakeNoStep) {
    answer(f().button(Control::RugWidthButton), "40");
    Shown after = now("rug width");
    // Refused answers, then a cancelled box.
    for (const char* refused : {"4O", "0", "-3"})
        platform.queueAnswer(refused);
    platform.queueAnswer("");
    f().button(Control::RugWidthButton)->click();
    ASSERT_EQ(platform.answersLeft(), 0u);
    // A width whose rug needs less than a pixel a pick is refused too.
    answer(f().button(Control::PicksPerInchButton), "100000");
    // Editors: Cancel, a refused OK, an OK of the list as it was.
    f().button(Control::SizesButton)->click();
    f().textBox(Control::SizeBox)->setText("10 10");
    f().button(Control::SizesCancelButton)->click();
    list(f().button(Control::SizesButton), f().textBox(Control::SizeBox), "10 10",
         f().button(Control::SizesOkButton));
    list(f().button(Control::ColoursButton), f().textBox(Control::ColourBox), "1 2",
         f().button(Control::ColoursOkButton));
    f().button(Control::ColoursCancelButton)->click();
    f().button(Control::SizesButton)->click(); // the list as it was: the box is not typed in
    f().button(Control::SizesOkButton)->click();
    f().menuItem(Control::PrintItem)->trigger();
    // The opening read the list it put in the box, which holds the sizes as double-precision
    // numbers (tests/window/design_keeper_test.cpp); no step was taken for it.
    for (int i = 1; i <= after.snapshot.design.SegmentCount; ++i)
        after.snapshot.design.SegmentSizes[i] =
            Value::dbl(after.snapshot.design.SegmentSizes[i].number());
    expectShows(after, "after the refusals");
    EXPECT_EQ(undo()->text(), "Undo rug width");
    undo()->trigger();
    EXPECT_FALSE(undo()->isEnabled()) << "one step only";
    EXPECT_EQ(s().design, startupDesign());
}

TEST_F(Undo, AnEditorOpenWhenUndoingClosesAndTheNewStepEndsRedo) {
    answer(f().button(Control::RugWidthButton), "40");
    answer(f().button(Control::RugLengthButton), "80");
    f().button(Control::SizesButton)->click();
    f().textBox(Control::SizeBox)->setText("50 50");
    undo()->trigger();
    EXPECT_TRUE(f().textBox(Control::SizeBox)->isHidden());
    EXPECT_TRUE(f().label(Control::SizeFrame)->isHidden());
    EXPECT_EQ(s().design.RugWidth, Value::text("40"));
    EXPECT_EQ(s().design.RugLength, startupDesign().RugLength);
    EXPECT_EQ(s().design.SegmentCount, 4);
    EXPECT_TRUE(redo()->isEnabled());
    f().menuItem(Control::ZigZagItem)->trigger();
    EXPECT_FALSE(redo()->isEnabled());
    EXPECT_EQ(undo()->text(), "Undo ZigZag");
}

TEST_F(Undo, TheContextMenuStartsWithUndoAndRedoWithTheirShortcuts) {
    const std::unique_ptr<QMenu> menu = f().makeContextMenu();
    const QList<QAction*> entries = menu->actions();
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), "Undo");
    EXPECT_EQ(entries[1]->text(), "Redo");
    EXPECT_FALSE(entries[0]->isEnabled());
    EXPECT_FALSE(entries[1]->isEnabled());
    EXPECT_EQ(entries[0]->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(entries[1]->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_EQ(command("Restore unsaved design")->shortcuts(),
              QList<QKeySequence>{QKeySequence("Ctrl+R")});
    EXPECT_FALSE(command("Restore unsaved design")->isEnabled()) << "nothing was kept";

    f().menuItem(Control::ShwooshItem)->trigger();
    EXPECT_EQ(f().makeContextMenu()->actions()[0]->text(), "Undo Shwoosh");
    EXPECT_TRUE(f().makeContextMenu()->actions()[0]->isEnabled());
}

TEST_F(Undo, TheShortcutsWorkFromTheKeyboard) {
    f().show();
    f().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    f().menuItem(Control::ZigZagItem)->trigger();
    f().menuItem(Control::ShwooshItem)->trigger();
    QTest::keyClick(&f(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s().design.PatternKind, kZigZag);
    QTest::keyClick(&f(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s().design.PatternKind, kDiamond);
    QTest::keyClick(&f(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(s().design.PatternKind, kZigZag);
    QTest::keyClick(&f(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(s().design.PatternKind, kShwoosh);
}

} // namespace
} // namespace weftora::test
