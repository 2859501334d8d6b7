// The weaving guide's view as the weaver meets it at the loom: opened with F5, large type, the
// keys and fields that step through the picks, full screen, the band cut from the window's rug
// (or from the drift preview's after a measurement), and its buttons. The rules it shows are
// tested in tests/window/weaving_guide_test.cpp.
#include "form1_test_support.h"
#include "model/drift.h"
#include "render/pick_card.h"
#include "render/rug_views.h"
#include "ui/drift_preview.h"
#include "ui/undo.h"
#include "ui/weaving_guide.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace weftora {
namespace {

QAction* contextCommand(Form1& f, const QString& text) {
    for (QAction* a : f.contextCommands())
        if (a && a->text() == text)
            return a;
    return nullptr;
}

QString cardText(const State& s, std::int64_t pick) {
    const auto lines = pickCardLines(pickCard(s, pick), Units::Inches);
    QStringList out;
    for (std::size_t i = 1; i < lines.size(); ++i)
        out << (i == 2  ? QStringLiteral("    ")
                : i > 2 ? QStringLiteral("%1  ").arg(i - 2, 2)
                        : QString()) +
                   QString::fromStdString(lines[i]);
    return out.join('\n');
}

struct GuideTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(state.isValid());
        window.platform.setStateFolder(state.path().toStdString());
        window.open();
    }
    Form1& f() { return *window.form; }
    QTemporaryDir state;
    test::Window window;
};

TEST_F(GuideTest, OpensOnF5InLargeType) {
    QAction* open = contextCommand(f(), "Weaving guide...");
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->shortcuts().contains(QKeySequence(Qt::Key_F5)));
    open->trigger();
    auto* g = f().findChild<WeavingGuide*>();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->pickLabel()->text(), "pick 1 of 240");
    EXPECT_EQ(g->heightLabel()->text(), "0.25 in woven");
    // Readable from a metre and a half: at least 36 points.
    EXPECT_GE(g->pickLabel()->font().pointSizeF(), 36);
    EXPECT_GE(g->heightLabel()->font().pointSizeF(), 36);
    // The changes numbered as the Change box counts them; the selvedge's colour is no change.
    EXPECT_EQ(g->cardLabel()->text().toStdString(),
              "from the left selvedge\n    colour 46 at 0.00 in\n"
              " 1  colour 39 at 14.78 in");
    EXPECT_EQ(g->changeField()->minimum(), 1);
    EXPECT_EQ(g->changeField()->maximum(), 1);
    g->unitsField()->setCurrentIndex(1);
    EXPECT_EQ(g->units(), Units::Centimetres);
    EXPECT_EQ(g->heightLabel()->text(), "0.6 cm woven");
}

TEST_F(GuideTest, KeysStepThroughThePicks) {
    WeavingGuide& g = showWeavingGuide(f());
    struct Step {
        Qt::Key key;
        std::int64_t pick;
    };
    for (const Step& s : {Step{Qt::Key_Space, 2}, Step{Qt::Key_Right, 3}, Step{Qt::Key_Space, 4},
                          Step{Qt::Key_Left, 3}, Step{Qt::Key_Backspace, 2}, Step{Qt::Key_Home, 1},
                          Step{Qt::Key_Backspace, 1}}) {
        QTest::keyClick(&g, s.key);
        EXPECT_EQ(g.pick(), s.pick) << s.key;
        EXPECT_EQ(g.pickLabel()->text(), QStringLiteral("pick %1 of 240").arg(s.pick));
        EXPECT_EQ(g.cardLabel()->text(), cardText(f().state(), s.pick));
    }
    // The field takes its own keys; Enter goes there.
    g.goToField()->setFocus();
    QTest::keyClicks(g.goToField(), "240");
    QTest::keyClick(g.goToField(), Qt::Key_Return);
    EXPECT_EQ(g.pick(), 240);
    EXPECT_EQ(g.heightLabel()->text(), "60.00 in woven");
    EXPECT_TRUE(g.goToField()->text().isEmpty());
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_EQ(g.pick(), 240);
}

TEST_F(GuideTest, F11IsFullScreen) {
    WeavingGuide& g = showWeavingGuide(f());
    EXPECT_FALSE(g.isFullScreen());
    QTest::keyClick(&g, Qt::Key_F11);
    EXPECT_TRUE(g.isFullScreen());
    QTest::keyClick(&g, Qt::Key_F11);
    EXPECT_FALSE(g.isFullScreen());
}

// The strip 1.8 percent long, measured on pick 9: the drift comes back, and the band is cut
// from the rug the drift preview draws for 1.8 percent.
TEST_F(GuideTest, AMeasurementReplansFromTheDriftPreviewsRug) {
    WeavingGuide& g = showWeavingGuide(f());
    DriftPreview& p = showDriftPreview(f());
    // The preview's rugs of a ZigZag carry the reversal arrows' room on their left.
    f().state().design.PatternKind = kZigZag;
    f().RedrawDesign();
    const int room =
        static_cast<int>(RugPixelBounds(f().state()).left - RugPixelBounds(f().state(), true).left);
    ASSERT_GT(room, 0);
    const auto previewRug = [&](int i) {
        return p.rug(i)->surface().image().copy(room, 0, p.rug(i)->width() - room,
                                                p.rug(i)->height());
    };
    EXPECT_EQ(g.bandSource(), previewRug(1));
    ASSERT_FALSE(g.band()->pixmap().isNull());
    g.setPick(9);
    const PickCard card = pickCard(f().state(), 9);
    const double at = 1.018 * (8 * 30 + card.changes[1].at) - 8 * 30;
    g.measuredField()->setFocus();
    QTest::keyClicks(g.measuredField(), QString::number(at, 'g', 17));
    QTest::keyClick(g.measuredField(), Qt::Key_Return);
    ASSERT_TRUE(g.factor());
    EXPECT_NEAR(*g.factor(), 1.018, 1e-12);
    EXPECT_TRUE(g.driftLabel()->text().startsWith("the strip runs 1.8 percent long"));
    p.setPercent(1.8);
    EXPECT_EQ(g.bandSource(), previewRug(2));
    EXPECT_TRUE(g.measuredField()->text().isEmpty());
    EXPECT_TRUE(g.cardLabel()->text().contains("as it will come out"));
    EXPECT_EQ(g.correctionLabel()->text(), "take up 4.86 in of strip at the end of this pick");
    // The correction's kind from its box.
    g.correctionKind()->setCurrentIndex(1);
    EXPECT_EQ(g.rules().correctionKind(), CorrectionKind::PerRepeat);
    EXPECT_EQ(g.correctionLabel()->text(), "cut each repeat 1.04 in shorter: ratio 1.94");
}

// The window keeps the size it opened at through every pick, both units and a measurement;
// a card with more changes than fit scrolls inside it.
TEST_F(GuideTest, ItsSizeHoldsAndALongCardScrolls) {
    DesignRecord& d = f().state().design;
    d.SegmentCount = 400;
    for (int i = 1; i <= 400; ++i) {
        d.SegmentSizes[static_cast<std::size_t>(i)] = Value::dbl(0.25);
        d.SegmentColors[static_cast<std::size_t>(i)] = Value::whole(1 + i % 90);
    }
    f().RedrawDesign();
    WeavingGuide& g = showWeavingGuide(f());
    QCoreApplication::processEvents();
    const QSize size = g.size();
    const QRect room = g.screen()->availableGeometry();
    EXPECT_LE(size.width(), room.width());
    EXPECT_LE(size.height(), room.height());
    const PickCard card = pickCard(f().state(), 9);
    ASSERT_GT(card.changes.size(), 100u);
    for (Units u : {Units::Inches, Units::Centimetres})
        for (std::int64_t pick : {std::int64_t{1}, std::int64_t{9}, rugPicks(d)}) {
            g.setUnits(u);
            g.setPick(pick);
            if (pick == 9 && g.progress().measurements.empty()) {
                ASSERT_TRUE(g.measure(1, 1.018 * (8 * 30 + card.changes[1].at) - 8 * 30));
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(g.size(), size) << "pick " << pick;
        }
    // The card is taller than its view: the view scrolls.
    EXPECT_GT(g.cardLabel()->height(), g.cardScroller()->viewport()->height());
    EXPECT_TRUE(g.cardScroller()->verticalScrollBar()->isVisible());
}

// F11 gives the band the screen: it grows with the window, across and down.
TEST_F(GuideTest, FullScreenGivesTheBandTheRoom) {
    WeavingGuide& g = showWeavingGuide(f());
    QCoreApplication::processEvents();
    const QSize before = g.band()->pixmap().size();
    QTest::keyClick(&g, Qt::Key_F11);
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.isFullScreen());
    const QSize after = g.band()->pixmap().size();
    EXPECT_GT(after.width(), before.width());
    EXPECT_GT(after.height(), before.height());
    EXPECT_EQ(after.width(), g.band()->width());
}

// Measurements are listed, the one chosen can be removed and all cleared.
TEST_F(GuideTest, MeasurementsAreListedAndCanBeCleared) {
    WeavingGuide& g = showWeavingGuide(f());
    EXPECT_FALSE(g.clearButton()->isEnabled());
    g.setPick(9);
    const PickCard card = pickCard(f().state(), 9);
    const double designed = 8 * 30 + card.changes[1].at;
    ASSERT_TRUE(g.measure(1, 1.018 * designed - 8 * 30));
    ASSERT_TRUE(g.measure(1, 0.99 * designed - 8 * 30));
    ASSERT_EQ(g.measurementsList()->count(), 2);
    EXPECT_TRUE(g.measurementsList()->item(0)->text().startsWith("pick 9, change 1 at "));
    EXPECT_TRUE(g.clearButton()->isEnabled());
    auto* remove = g.findChild<QPushButton*>("removeMeasurement");
    ASSERT_TRUE(remove);
    EXPECT_FALSE(remove->isEnabled()); // none chosen yet
    g.measurementsList()->setCurrentRow(1);
    ASSERT_TRUE(remove->isEnabled());
    remove->click();
    ASSERT_EQ(g.measurementsList()->count(), 1);
    EXPECT_NEAR(*g.factor(), 1.018, 1e-12);
    g.clearButton()->click();
    EXPECT_EQ(g.measurementsList()->count(), 0);
    EXPECT_FALSE(g.factor());
    EXPECT_EQ(g.driftLabel()->text(), "No measurement yet: the picks come out as designed.");
    EXPECT_FALSE(g.adoptButton()->isEnabled());
    EXPECT_FALSE(g.clearButton()->isEnabled());
}

// The units chosen are the ones the guide opens with next time.
TEST_F(GuideTest, RemembersItsUnits) {
    showWeavingGuide(f()).setUnits(Units::Centimetres);
    test::Window again;
    again.platform.setStateFolder(state.path().toStdString());
    again.platform.setSetting(kGuideUnitsSetting, window.platform.setting(kGuideUnitsSetting));
    Form1& f2 = again.open();
    WeavingGuide& g = showWeavingGuide(f2);
    EXPECT_EQ(g.units(), Units::Centimetres);
    EXPECT_EQ(g.unitsField()->currentIndex(), 1);
    EXPECT_TRUE(g.heightLabel()->text().endsWith("cm woven"));
}

// The Adopt button is on only when adopting would change the design; taking it is one step of
// the window's undo history, said in the guide's message.
TEST_F(GuideTest, AdoptIsOnOnlyWhenItChangesTheDesign) {
    WeavingGuide& g = showWeavingGuide(f());
    g.setPick(9);
    const PickCard card = pickCard(f().state(), 9);
    const double designed = 8 * 30 + card.changes[1].at;
    const DesignRecord before = f().state().design;
    ASSERT_TRUE(g.measure(1, 1.018 * designed - 8 * 30));
    g.correctionKind()->setCurrentIndex(0);
    EXPECT_FALSE(g.adoptButton()->isEnabled());
    g.correctionKind()->setCurrentIndex(1);
    ASSERT_TRUE(g.adoptButton()->isEnabled());
    g.adoptButton()->click();
    EXPECT_EQ(f().state().design.RepeatRatio, Value::text("1.94"));
    EXPECT_EQ(g.messageLabel()->text(), "The ratio is now 1.94. Ctrl+Z undoes it.");
    // Taken: the same measurement does not correct the corrected ratio again.
    EXPECT_FALSE(g.adoptButton()->isEnabled());
    undoDesignStep(f());
    EXPECT_EQ(f().state().design, before);
    EXPECT_TRUE(g.adoptButton()->isEnabled());
    // The guide follows the design back.
    EXPECT_EQ(g.cardLabel()->text().section("\n\n", 0, 0), cardText(f().state(), 9));
}

} // namespace
} // namespace weftora
