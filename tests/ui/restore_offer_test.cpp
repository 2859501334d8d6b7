// The offer of an unsaved design names the design it was, so that the weaver knows which one
// waits; one never saved under a name is offered by its time alone. It stands on a line of its
// own, clear of the summary's figures and of the rug, on every screen.
#include "render/rug_image.h"
#include "render/summary.h"
#include "tests/ui/file_test_support.h"
#include "ui/announce.h"
#include "ui/keeping_line.h"

#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace weftora {
namespace {

TEST(RestoreOffer, NamesTheDesignItKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = QFile::encodeName(dir.path()).toStdString();
    std::ofstream(root + "/sunset.dmd") << test::fixtureBytes("startup.dmd");
    const auto start = [&] {
        auto w = std::make_unique<test::Window>();
        w->platform.setStateFolder(root + "/state");
        w->platform.setCurrentFolder(root);
        w->open();
        return w;
    };
    {
        auto first = start();
        ASSERT_TRUE(openDesignAtStart(*first->form, root + "/sunset.dmd"));
        first->form->menuItem(Control::ShwooshItem)
            ->trigger(); // changed, not saved: kept when the program ends
    }
    auto next = start();
    ASSERT_TRUE(keepingLine(*next->form));
    const std::string said = keepingLine(*next->form)->text().toStdString();
    EXPECT_EQ(said.rfind("The unsaved design of ", 0), 0u) << said;
    EXPECT_NE(said.find(", \"sunset\", was kept."), std::string::npos) << said;
    EXPECT_EQ(lastAnnouncement(next->form.get()).toStdString(), said)
        << "the offer is spoken as it appears";
}

// The summary's width, length and picks-per-inch values, each its cell from the value to its
// caption, one line's pitch high; and the rug as it is drawn. In client pixels.
std::vector<QRect> figuresAndRug(const State& s) {
    const SummaryTarget t = screenSummaryTarget(s.layout);
    const double pitch = t.lengthY - t.widthY;
    std::vector<QRect> rects;
    for (const double y : {t.widthY, t.lengthY, t.picksY})
        rects.push_back(QRectF(t.valueX / t.scaleX, y / t.scaleY,
                               (t.captionX - t.valueX) / t.scaleX, pitch / t.scaleY)
                            .toAlignedRect());
    const RugBounds rug = RugImageBounds(s);
    rects.push_back(QRectF(rug.left, rug.top, rug.width, rug.height).toAlignedRect());
    return rects;
}

TEST(RestoreOffer, CoversNoFigureOfTheSummaryNorTheRug) {
    for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string state = QFile::encodeName(dir.path()).toStdString() + "/state";
        std::filesystem::create_directories(state);
        std::ofstream(state + "/recovery-99999990-1.dmd", std::ios::binary)
            << test::fixtureBytes("three_colour_diamond.dmd");
        // The main window maximized, below a title bar and a panel.
        const QSize window = screen - QSize(0, 60);
        test::Window offered(screen.width(), screen.height());
        offered.platform.setStateFolder(state);
        Form1& f = offered.open();
        f.resize(window);
        f.show();
        // The same window with nothing kept: what the summary and the rug look like uncovered.
        test::Window plain(screen.width(), screen.height());
        Form1& g = plain.open();
        g.resize(window);
        g.show();

        const QLabel* line = keepingLine(f);
        ASSERT_TRUE(line);
        ASSERT_FALSE(line->isHidden());
        EXPECT_EQ(line->text().toStdString().rfind("The unsaved design of ", 0), 0u);
        EXPECT_TRUE(f.label(Control::MessageLine)->isHidden()) << "the designed line is free";
        // Whole and in view, without scrolling.
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        const QWidget* viewport = f.scrollArea()->viewport();
        const QRect seen(f.clientWidget()->mapFrom(viewport, QPoint(0, 0)), viewport->size());
        EXPECT_TRUE(seen.contains(line->geometry()))
            << "line " << line->y() << "+" << line->height() << " in " << seen.height();

        const QImage shown = f.clientWidget()->grab().toImage();
        const QImage uncovered = g.clientWidget()->grab().toImage();
        for (const QRect& r : figuresAndRug(f.state())) {
            SCOPED_TRACE("at " + std::to_string(r.x()) + "," + std::to_string(r.y()));
            EXPECT_FALSE(line->geometry().intersects(r));
            // Drawn at all, and drawn as on the window that offers nothing.
            const QImage cell = uncovered.copy(r);
            QImage blank(cell.size(), cell.format());
            blank.fill(cell.pixel(0, 0));
            EXPECT_NE(cell, blank) << "nothing drawn there";
            EXPECT_EQ(shown.copy(r), cell);
        }
    }
}

} // namespace
} // namespace weftora
