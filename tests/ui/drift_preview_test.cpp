// The views of the drift preview and the ratio explorer as the user meets them: opened from the
// context menu, showing the window's own rug pixels, following the design, and a click on a rug
// that adopts its ratio. The rules they show are tested in tests/window/drift_preview_test.cpp.
#include "form1_test_support.h"
#include "model/drift.h"
#include "ui/drift_preview.h"
#include "ui/item_grid.h"
#include "ui/undo.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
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

// The main window's rug, in the pixels the rug image (and a ZigZag's reversal marks) cover.
QImage windowRug(Form1& f) {
    const RugBounds b = RugPixelBounds(f.state(), drawsReversalMarks(f.state().design));
    return f.canvas().image().copy(static_cast<int>(b.left), static_cast<int>(b.top),
                                   static_cast<int>(b.width), static_cast<int>(b.height));
}

QImage shown(CanvasWidget* w) {
    return w->surface().image().copy(0, 0, w->width(), w->height());
}

QImage drawnAlone(const State& s, double factor, double ratio = 1) {
    const bool marks = drawsReversalMarks(s.design);
    const RugBounds b = RugPixelBounds(s, marks);
    CanvasSurface canvas(static_cast<int>(b.width), static_cast<int>(b.height), {192, 255, 255},
                         ratio);
    canvas.clear();
    State drifted = driftedState(s, factor);
    DrawRugAt(drifted, canvas, 0, 0, marks);
    return canvas.image().copy();
}

TEST(DriftPreview, ShowsTheWindowsRugBetweenItsTwoDrifts) {
    test::Window w;
    Form1& f = w.open();
    QAction* open = contextCommand(f, "Drift preview...");
    ASSERT_TRUE(open);
    open->trigger();
    auto* p = f.findChild<DriftPreview*>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(shown(p->rug(1)), windowRug(f));
    EXPECT_EQ(shown(p->rug(0)), drawnAlone(f.state(), 0.98));
    EXPECT_EQ(shown(p->rug(2)), drawnAlone(f.state(), 1.02));
    EXPECT_NE(shown(p->rug(0)), shown(p->rug(1)));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p->figure(i)->text().toStdString(), p->rules().captions()[i]);
    EXPECT_EQ(p->figure(2)->text().toStdString(),
              "Strip 2.0 percent long: the colours stand away at pick 8, 2.00 in woven");
    // A second time the same window comes forward.
    open->trigger();
    EXPECT_EQ(f.findChildren<DriftPreview*>().size(), 1);
}

TEST(DriftPreview, ARugMadeAnewAtAnotherRatioIsDrawnAgain) {
    test::Window w;
    Form1& f = w.open();
    DriftPreview& p = showDriftPreview(f);
    CanvasWidget* rug = p.rug(0);
    rug->followDevicePixelRatio(2);
    // The queued redraw only: a paint here would follow the test screen's own ratio again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    const QImage& image = rug->surface().image();
    ASSERT_EQ(image.devicePixelRatio(), 2);
    EXPECT_EQ(image.copy(0, 0, 2 * rug->width(), 2 * rug->height()),
              drawnAlone(f.state(), 0.98, 2));
}

TEST(DriftPreview, SliderAndSpinBoxSetTheDrift) {
    test::Window w;
    Form1& f = w.open();
    DriftPreview& p = showDriftPreview(f);
    p.spinBox()->setValue(5);
    EXPECT_EQ(p.percent(), 5);
    EXPECT_EQ(p.slider()->value(), 50);
    EXPECT_EQ(shown(p.rug(2)), drawnAlone(f.state(), 1.05));
    p.slider()->setValue(70);
    EXPECT_DOUBLE_EQ(p.spinBox()->value(), 7);
    EXPECT_EQ(shown(p.rug(0)), drawnAlone(f.state(), 0.93));
    const DriftFigures d = driftFigures(f.state().design, f.state().derived, 7);
    EXPECT_EQ(p.figure(0)->text().toStdString(), driftSideText(7, -1, d.minus, Units::Inches));
    p.unitsBox()->setCurrentIndex(1);
    EXPECT_EQ(p.figure(0)->text().toStdString(), driftSideText(7, -1, d.minus, Units::Centimetres));
    // Held to 0.5 to 10 percent.
    p.setPercent(30);
    EXPECT_EQ(p.percent(), 10);
    EXPECT_EQ(p.slider()->value(), 100);
}

TEST(DriftPreview, FollowsEveryChangeOfTheDesign) {
    test::Window w;
    Form1& f = w.open();
    DriftPreview& p = showDriftPreview(f);
    const QImage before = shown(p.rug(1));
    f.state().design.PatternKind = kShwoosh;
    f.state().design.ShwooshIncrement = Value::whole(4);
    f.state().design.RugLength = Value::whole(50);
    f.RedrawDesign();
    EXPECT_NE(shown(p.rug(1)), before);
    EXPECT_EQ(shown(p.rug(1)), windowRug(f));
    EXPECT_EQ(p.rug(1)->height(), 400); // 200 picks of 2 pixels
    const DriftFigures d = driftFigures(f.state().design, f.state().derived, 2);
    EXPECT_EQ(p.figure(2)->text().toStdString(), driftSideText(2, +1, d.plus, Units::Inches));
}

// A ZigZag's reversal arrows stand left of each rug, where the drifted strips turn.
TEST(DriftPreview, ShowsTheReversalMarks) {
    test::Window w;
    Form1& f = w.open();
    f.state().design.PatternKind = kZigZag;
    f.RedrawDesign();
    DriftPreview& p = showDriftPreview(f);
    EXPECT_EQ(shown(p.rug(1)), windowRug(f));
    const auto redRows = [](const QImage& image) {
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(5, y) == QColor(255, 0, 0))
                rows.push_back(y);
        return rows;
    };
    const auto designed = redRows(shown(p.rug(1)));
    EXPECT_FALSE(designed.empty());
    EXPECT_NE(redRows(shown(p.rug(2))), designed); // the longer strip turns at other picks
}

// The design's ratio in the middle of the row, framed; a click adopts a ratio as the prompt
// would, as one step, and leaves every rug where it was until "Centre on this ratio".
TEST(RatioExplorer, AClickAdoptsTheRatioAndTheRowStaysStill) {
    test::Window w;
    Form1& f = w.open();
    QAction* open = contextCommand(f, "Explore ratios...");
    ASSERT_TRUE(open);
    open->trigger();
    auto* e = f.findChild<RatioExplorer*>();
    ASSERT_TRUE(e);
    ASSERT_EQ(e->rugs().size(), 13u);
    EXPECT_EQ(e->rugs().front().ratioText, "1.67");
    EXPECT_EQ(e->current(), 6);
    EXPECT_EQ(e->rugs()[6].ratioText, "1.97");
    const RatioRowLayout& l = e->rowLayout();
    EXPECT_EQ(e->row()->width(), static_cast<int>(l.width));
    const auto framed = [&](int i) {
        const QImage image = e->row()->surface().image();
        return image.pixelColor(static_cast<int>(l.cellWidth * i) + 3,
                                static_cast<int>(l.height / 2)) == QColor(255, 0, 0);
    };
    EXPECT_TRUE(framed(6));
    EXPECT_FALSE(framed(2));
    QCoreApplication::processEvents(); // the row centred once the window has its size
    const int scrolled = e->scroller()->horizontalScrollBar()->value();
    // The third rug, clicked in its middle.
    QTest::mouseClick(
        e->row(), Qt::LeftButton, {},
        QPoint(static_cast<int>(l.cellWidth * 2.5), static_cast<int>(l.rug.height / 2)));
    EXPECT_EQ(f.state().design.RepeatRatio, Value::text("1.77"));
    EXPECT_EQ(f.state().derived.RepeatLength, 1.77 * 30);
    // The row as it was, the frame on the rug clicked.
    EXPECT_EQ(e->rugs().front().ratioText, "1.67");
    EXPECT_EQ(e->current(), 2);
    EXPECT_TRUE(framed(2));
    EXPECT_FALSE(framed(6));
    EXPECT_EQ(e->scroller()->horizontalScrollBar()->value(), scrolled);
    // Between the rugs nothing happens.
    QTest::mouseClick(e->row(), Qt::LeftButton, {}, QPoint(static_cast<int>(l.cellWidth) + 1, 5));
    EXPECT_EQ(f.state().design.RepeatRatio, Value::text("1.77"));
    EXPECT_FALSE(e->adopt(13));
    EXPECT_FALSE(e->adopt(-1));
    // One step of the window's history: undone, the row follows, its frame back on the middle.
    undoDesignStep(f);
    EXPECT_EQ(f.state().design.RepeatRatio, Value::dbl(1.97));
    EXPECT_TRUE(framed(6));
    redoDesignStep(f);
    EXPECT_EQ(f.state().design.RepeatRatio, Value::text("1.77"));
    // Asked, the row centres on the design's ratio; reopened, too.
    e->findChild<QPushButton*>("centre")->click();
    EXPECT_EQ(e->rugs().front().ratioText, "1.47");
    EXPECT_EQ(e->current(), 6);
    undoDesignStep(f);
    e->close();
    open->trigger();
    EXPECT_EQ(e->rugs().front().ratioText, "1.67");
}

// The keyboard starts on the design's rug: the row taking the focus keeps it in the middle of the
// view instead of scrolling back to the first rug.
TEST(RatioExplorer, TheFocusStartsOnTheDesignsRugAndKeepsItInView) {
    test::Window w;
    Form1& f = w.open();
    QAction* open = contextCommand(f, "Explore ratios...");
    ASSERT_TRUE(open);
    open->trigger();
    auto* e = f.findChild<RatioExplorer*>();
    ASSERT_TRUE(e);
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    e->row()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(e->row()->hasFocus());
    EXPECT_EQ(currentItem(e->row()), 6);
    const int left = e->scroller()->horizontalScrollBar()->value();
    const int width = e->scroller()->viewport()->width();
    const double middle = e->rowLayout().cellWidth * 6.5;
    ASSERT_LT(width, e->row()->width()); // the row scrolls: otherwise nothing to see here
    EXPECT_GT(middle, left);
    EXPECT_LT(middle, left + width);
    // The focus frame stands inside the red one: both show on the design's rug.
    const QImage seen = e->row()->grab().toImage();
    const RatioRowLayout& l = e->rowLayout();
    EXPECT_EQ(
        seen.pixelColor(static_cast<int>(l.cellWidth * 6) + 2, static_cast<int>(l.height / 2)),
        QColor(255, 0, 0));
}

} // namespace
} // namespace weftora
