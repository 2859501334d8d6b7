// The window's canvas holds the size it shows: a huge window made small again gives its memory
// back, and a size whose image cannot be had leaves the drawing there is, not a blank window.
#include "editing_test_support.h"

#include <QApplication>
#include <QResizeEvent>

namespace weftora::test {
namespace {

using CanvasMemory = EditingTest;

TEST_F(CanvasMemory, AHugeWindowMadeSmallAgainGivesItsImageBack) {
    const QSize made = f().canvas().logicalSize();
    QWidget* client = f().findChild<QWidget*>("client");
    ASSERT_NE(client, nullptr);
    // The window made huge: the canvas grows with the widget that shows it.
    f().show();
    const auto resize = [&](QSize to) {
        f().resize(to);
        QCoreApplication::processEvents();
    };
    resize(made * 4);
    EXPECT_EQ(f().canvas().logicalSize(), made.expandedTo(client->size()));
    EXPECT_GT(client->width(), made.width());
    resize(QSize(200, 100));
    EXPECT_EQ(f().canvas().logicalSize(), made);
}

TEST_F(CanvasMemory, ASizeThatCannotBeHadKeepsTheDrawing) {
    f().RedrawDesign();
    const QImage before = f().canvas().image();
    // A line of more bytes than an image may have: no memory for it, whatever the machine.
    f().canvas().resize(600'000'000, 10);
    EXPECT_EQ(f().canvas().image().size(), before.size());
    EXPECT_EQ(f().canvas().image(), before);
}

} // namespace
} // namespace weftora::test
