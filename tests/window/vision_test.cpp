// "View as" on the window layer: the rug, the plan and the printed page are drawn through the
// simulation, every segment colour as the simulation gives it and everything else as it was, while
// the design, its labels and the palette in the state stay exactly as they were; normal vision
// gives the same drawing back.
#include "window_test_support.h"

#include "model/defaults.h"
#include "render/window_view.h"
#include "window/fabric_command.h"
#include "window/pattern_menu.h"
#include "window/print_command.h"
#include "window/vision.h"

#include <algorithm>
#include <optional>

namespace weftora::test {
namespace {

bool sameOp(const RecordedOp& a, const RecordedOp& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.colour == b.colour && a.text == b.text && a.width == b.width &&
           a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic;
}

bool sameOps(const std::vector<RecordedOp>& a, const std::vector<RecordedOp>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameOp);
}

class ViewAs : public WindowTest {
  protected:
    // What one drawing of the window puts on the canvas.
    std::vector<RecordedOp> drawnBy(const std::function<void()>& draw) {
        canvas.reset();
        draw();
        return canvas.ops();
    }
    std::vector<Rgb> segmentColours() {
        std::vector<Rgb> colours;
        for (int i = 1; i <= s().design.SegmentCount; ++i)
            colours.push_back(s().palette.colour(s().design.SegmentColors[i].number()));
        return colours;
    }
    void redrawn() override {
        WindowTest::redrawn();
        told = s().palette;
    }
    std::optional<Palette> told;
};

TEST_F(ViewAs, RedrawsTheRugThroughTheSimulationAndLeavesTheDesign) {
    const State before = s();
    const std::vector<Rgb> colours = segmentColours();
    const std::vector<RecordedOp> normal = drawnBy([&] { w().RedrawDesign(); });

    const std::vector<RecordedOp> deutan = drawnBy([&] { viewAs(w(), Vision::Deutan); });
    EXPECT_EQ(w().seenAs, Vision::Deutan);
    // The same drawing, each segment colour as a deuteranope sees it.
    ASSERT_EQ(deutan.size(), normal.size());
    int simulated = 0;
    for (std::size_t i = 0; i < normal.size(); ++i) {
        RecordedOp want = normal[i];
        if (want.kind == RecordedOp::Kind::FilledBox &&
            std::find(colours.begin(), colours.end(), want.colour) != colours.end()) {
            want.colour = simulateVision(want.colour, Vision::Deutan);
            ++simulated;
        }
        EXPECT_TRUE(sameOp(deutan[i], want)) << "op " << i;
    }
    EXPECT_GT(simulated, 100);

    EXPECT_EQ(s().design, before.design);
    EXPECT_EQ(s().labels, before.labels);
    EXPECT_EQ(s().file.DesignName, before.file.DesignName);
    EXPECT_EQ(s().palette.entries, startupPalette().entries);
    // Whoever is told of a redraw (a preview window, the undo history) finds the true palette.
    ASSERT_TRUE(told);
    EXPECT_EQ(told->entries, startupPalette().entries);

    // A command that redraws keeps the view; normal vision brings the same drawing back.
    EXPECT_TRUE(sameOps(drawnBy([&] { onDiamondClicked(w()); }), deutan));
    EXPECT_TRUE(sameOps(drawnBy([&] { viewAs(w(), Vision::Normal); }), normal));
    EXPECT_EQ(s().design, before.design);
}

TEST_F(ViewAs, ThePlanStaysThePlan) {
    const std::vector<RecordedOp> plan = drawnBy([&] { onFabricClicked(w()); });
    const State before = s();
    const std::vector<RecordedOp> tritan = drawnBy([&] { viewAs(w(), Vision::Tritan); });
    EXPECT_TRUE(s().view.FabricShown);
    EXPECT_FALSE(w().control(Control::FabricItem).enabled);
    EXPECT_FALSE(w().shown(Control::RugWidthButton));

    // The panels are the plan's own drawing with the simulated palette (the font is the
    // window's, not the bare surface's).
    State seen = before;
    seen.palette = simulatePalette(before.palette, Vision::Tritan);
    RecordingSurface expected;
    drawWindowView(seen, expected, WindowView::Plan);
    const auto place = [](const RecordedOp& a, const RecordedOp& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour;
    };
    const std::vector<RecordedOp> boxes = canvas.filledBoxes(), want = expected.filledBoxes();
    ASSERT_EQ(boxes.size(), want.size());
    EXPECT_TRUE(std::equal(boxes.begin(), boxes.end(), want.begin(), place));
    EXPECT_FALSE(sameOps(tritan, plan));
    EXPECT_EQ(s().design, before.design);
    EXPECT_EQ(s().palette.entries, before.palette.entries);

    // The plan drawn by the Fabric command itself under the view is the same drawing.
    onDiamondClicked(w());
    EXPECT_TRUE(sameOps(drawnBy([&] { onFabricClicked(w()); }), tritan));
    EXPECT_TRUE(sameOps(drawnBy([&] { viewAs(w(), Vision::Normal); }), plan));
}

// The printed page is drawn with the window's view, and its message says so, only then.
TEST_F(ViewAs, PrintPrintsWhatTheWindowShowsAndSaysSo) {
    RecordingSurface& paper = platform.recordingPrinter();
    platform.setPrintOutcome({PrintOutcome::Kind::SavedNoPrinter, "/tmp/rug.pdf"});
    onPrintClicked(w());
    EXPECT_EQ(message().find("simulated"), std::string::npos) << message();

    viewAs(w(), Vision::Protan);
    paper.reset();
    onPrintClicked(w());
    int seenRed = 0, trueRed = 0;
    for (const RecordedOp& o : paper.filledBoxes()) {
        seenRed += o.colour == simulateVision({255, 0, 0}, Vision::Protan);
        trueRed += o.colour == Rgb{255, 0, 0};
    }
    EXPECT_GT(seenRed, 0);
    EXPECT_EQ(trueRed, 0);
    EXPECT_EQ(s().palette.entries, startupPalette().entries);
    EXPECT_NE(message().find(simulatedColoursNote(Vision::Protan)), std::string::npos) << message();
}

TEST(SeenAsWords, TheWholeLineAndItsFirstWords) {
    const struct {
        Vision vision;
        const char* whole;
        const char* shortened;
    } cases[] = {
        {Vision::Normal, "", ""},
        {Vision::Protan, "Seen as protanopia: Ctrl+Alt+0 for normal vision", "Seen as protanopia"},
        {Vision::Deutan, "Seen as deuteranopia: Ctrl+Alt+0 for normal vision",
         "Seen as deuteranopia"},
        {Vision::Tritan, "Seen as tritanopia: Ctrl+Alt+0 for normal vision", "Seen as tritanopia"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        const SeenAsWords words = seenAsWords(c.vision);
        EXPECT_EQ(words.whole, c.whole);
        EXPECT_EQ(words.shortened, c.shortened);
    }
}

} // namespace
} // namespace weftora::test
