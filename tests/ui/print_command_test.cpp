// The Print command on the scripted platform, whose printer records every call: the set-up,
// the rug sheet with the rug on paper, the printed fabric plan of each pattern kind, and one
// document per Print.
#include "form1_test_support.h"
#include "render/recording_surface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace weftora {
namespace {

using test::Window;
using Kind = RecordedOp::Kind;
// The pen of the reversal arrows on the rug sheet, and of the title and the no-reversals line on
// the fabric plan.
constexpr Rgb kRed{255, 0, 0};

// Clears the record first, so the result holds the calls of this one Print. The tests that set a
// printer font beforehand rely on the reset leaving that font in place.
std::vector<RecordedOp> print(Form1& f, RecordingSurface& paper) {
    paper.reset();
    f.menuItem(Control::PrintItem)->trigger();
    return paper.ops();
}

// The ops of each document, split at the ends of document.
std::vector<std::vector<RecordedOp>> documents(const std::vector<RecordedOp>& ops) {
    // Starts with one open document, and each EndDoc opens the next. The calls A, EndDoc, B,
    // EndDoc give {A}, {B} and an empty rest, which is dropped. Calls without a closing EndDoc are
    // dropped as well, so a Print that never ends its document gives an empty list, and at(0) in
    // the tests throws.
    std::vector<std::vector<RecordedOp>> docs(1);
    for (const RecordedOp& o : ops) {
        if (o.kind == Kind::EndDoc)
            docs.emplace_back();
        else
            docs.back().push_back(o);
    }
    docs.pop_back(); // what follows the last end belongs to no document
    return docs;
}

// Coordinates are compared exactly, with no tolerance: the same design printed twice must take the
// same arithmetic path.
bool sameOp(const RecordedOp& a, const RecordedOp& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.colour == b.colour && a.text == b.text && a.width == b.width &&
           a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic;
}

int countKind(const std::vector<RecordedOp>& ops, Kind kind) {
    return static_cast<int>(
        std::count_if(ops.begin(), ops.end(), [&](const RecordedOp& o) { return o.kind == kind; }));
}

// Matches the whole text, spaces included, and gives the first hit or null. The pointer leads into
// the given vector, so that vector must be a named one that outlives it, not a temporary.
const RecordedOp* findText(const std::vector<RecordedOp>& ops, const std::string& text) {
    for (const RecordedOp& o : ops)
        if (o.kind == Kind::Text && o.text == text)
            return &o;
    return nullptr;
}

TEST(PrintCommand, SetUpThenOneDocumentEndedLast) {
    Window w;
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    // Both surfaces start in another font, so finding Times New Roman afterwards proves that Print
    // changed it.
    paper.setFontName("Arial");
    f.canvas().setFontName("Arial");
    // The message line is made visible first; otherwise the check that Print hides it would prove
    // nothing.
    f.window().show(Control::MessageLine);
    ASSERT_TRUE(f.label(Control::WelcomeLine)->isVisible() ||
                !f.label(Control::WelcomeLine)->isHidden());

    const auto ops = print(f, paper);
    EXPECT_TRUE(f.label(Control::WelcomeLine)->isHidden());
    EXPECT_TRUE(f.label(Control::MessageLine)->isHidden())
        << "a printer takes the page: no message";
    EXPECT_FALSE(f.state().view.ToPrinter);

    // Fonts are set before anything is drawn: Times New Roman at 8 points, bold as it was.
    const auto firstDrawing = std::find_if(ops.begin(), ops.end(), [](const RecordedOp& o) {
        // Font settings are recorded as calls too. Skipping to the first real drawing shows which
        // font was in force by then.
        return o.kind == Kind::Text || o.kind == Kind::FilledBox || o.kind == Kind::Line;
    });
    ASSERT_NE(firstDrawing, ops.end());
    EXPECT_EQ(firstDrawing->fontSize, 8);
    ASSERT_EQ(firstDrawing->kind, Kind::FilledBox) << "the rug comes first";
    EXPECT_EQ(firstDrawing->text, "Times New Roman") << "the font in force when drawn";
    EXPECT_TRUE(firstDrawing->bold) << "the printer's bold setting is not changed";
    EXPECT_EQ(paper.fontName(), "Times New Roman");
    EXPECT_EQ(f.canvas().fontName(), "Times New Roman");
    // The window gets a size of its own, 12 against the 8 points on paper.
    EXPECT_EQ(f.canvas().fontSize(), 12);
    EXPECT_FALSE(f.canvas().fontBold());

    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.back().kind, Kind::EndDoc) << "the document ends last";
    const auto docs = documents(ops);
    ASSERT_EQ(docs.size(), 1u) << "one document per Print";
    for (const RecordedOp& o : docs[0]) {
        if (o.kind == Kind::Text) {
            EXPECT_EQ(o.fontSize, 8) << o.text;
        }
    }
}

TEST(PrintCommand, FontsFoundOnlyByTheirExactName) {
    Window w;
    // Two near misses, one differing only in case and one with a word added. Neither may count as
    // a match.
    w.platform.setPrinterFonts({"times new roman", "Times New Roman Bold"});
    w.platform.setScreenFonts({"Arial"});
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    paper.setFontName("Courier New");
    const std::string windowFont = f.canvas().fontName();
    print(f, paper);
    EXPECT_EQ(paper.fontName(), "Courier New") << "keeps its font without a match";
    EXPECT_EQ(f.canvas().fontName(), windowFont);
    // The size is set even when no font name matches.
    EXPECT_EQ(paper.fontSize(), 8);
}

TEST(PrintCommand, RugSheetPutsTheRugAboveTheSummary) {
    Window w;
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    const auto doc = documents(print(f, paper)).at(0);

    // The summary starts at y 8700, so filled boxes that start above that line belong to the rug.
    std::vector<RecordedOp> rugBoxes;
    for (const RecordedOp& o : doc)
        if (o.kind == Kind::FilledBox && o.y1 < 8700)
            rugBoxes.push_back(o);
    ASSERT_GT(rugBoxes.size(), 240u) << "at least one run per pick";
    // Pick 1 starts at the rug's left edge, 1000 twips in, its lower edge at the image bottom
    // (566 screen rows at 15 twips each).
    EXPECT_NEAR(rugBoxes.front().x1, 1000, 0.01) << "from a single-precision window point";
    // 566 rows at 15 twips make y 8490, where the rug stands; it grows upwards from there.
    EXPECT_NEAR(rugBoxes.front().y1, 566 * 15, 1e-6);
    EXPECT_EQ(rugBoxes.front().colour, f.state().palette.entries[46]);
    double top = 1e9, right = 0;
    for (const RecordedOp& o : rugBoxes) {
        // Both corners are looked at, since a box may be given from either end.
        top = std::min({top, o.y1, o.y2});
        right = std::max({right, o.x1, o.x2});
    }
    // A tall rug is 5.8 inches high on paper; 30 of its 60 inches are as wide.
    EXPECT_NEAR(566 * 15 - top, 5.8 * 1440, 1);
    // 5.8 inches are 8352 twips, so the rug's top lies near y 138. Half of that is 4176, which
    // puts the right edge near x 5176.
    EXPECT_NEAR(right - 1000, 5.8 * 1440 / 2, 1);

    // The summary follows the rug.
    const RecordedOp* title = findText(doc, "DIAMOND rug:");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 200);
    EXPECT_EQ(title->y1, 8700);
    EXPECT_GT(title - &doc[0], &rugBoxes.back() - &rugBoxes[0]);
    // The repeat count, written with a space on either side.
    EXPECT_NE(findText(doc, " 122 "), nullptr);
}

TEST(PrintCommand, ZigZagMarksReversalsOnPaperAndHidesTheButtonWithoutThem) {
    Window w;
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    f.menuItem(Control::ZigZagItem)->trigger();
    // The button must be visible at the start, or its hiding further down would show nothing.
    ASSERT_FALSE(f.button(Control::ReversalsButton)->isHidden());

    auto doc = documents(print(f, paper)).at(0);
    int marks = 0;
    for (const RecordedOp& o : doc)
        if (o.kind == Kind::Line && o.colour == kRed && o.width == 4)
            ++marks;
    // The start-up design has five reversals, so 15 red lines of width 4 are expected.
    EXPECT_EQ(marks, 3 * 5) << "an arrow of three lines per reversal";
    EXPECT_FALSE(f.button(Control::ReversalsButton)->isHidden());
    EXPECT_NE(findText(doc, "Reversals at: "), nullptr);

    // The state is changed directly, without an editor, so the redraw has to be called by hand
    // before printing.
    f.state().design.ReversalCount = 0;
    f.RedrawDesign();
    doc = documents(print(f, paper)).at(0);
    EXPECT_TRUE(f.button(Control::ReversalsButton)->isHidden());
    const RecordedOp* none = findText(doc, "No reversals requested");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->x1, 600);
    EXPECT_EQ(none->y1, 11900);
}

TEST(PrintCommand, TwoPrintsInARowGiveTwoIdenticalDocuments) {
    // Three kinds, each as rug and as plan, make six runs, each in a fresh window so that nothing
    // carries over.
    for (std::size_t k = 0; k < kPatterns.size(); ++k) {
        const Pattern kind = kPatterns[k];
        for (bool fabric : {false, true}) {
            SCOPED_TRACE("kind " + std::string(patternKindName(kind)) +
                         (fabric ? ", fabric plan" : ", rug"));
            Window w;
            Form1& f = w.open();
            RecordingSurface& paper = w.platform.recordingPrinter();
            // Indexed by k, so the items must stand in the order of kPatterns.
            QAction* menu[] = {f.menuItem(Control::DiamondItem), f.menuItem(Control::ShwooshItem),
                               f.menuItem(Control::ZigZagItem)};
            menu[k]->trigger();
            if (fabric)
                f.menuItem(Control::FabricItem)->trigger();
            // One reset for both prints. The print() helper would clear the record in between and
            // leave only the second document.
            paper.reset();
            f.menuItem(Control::PrintItem)->trigger();
            f.menuItem(Control::PrintItem)->trigger();
            // What reaches the paper: the drawing, each item with its pen, pen width and font.
            auto docs = documents(paper.ops());
            ASSERT_EQ(docs.size(), 2u);
            for (auto& doc : docs)
                std::erase_if(doc, [](const RecordedOp& o) {
                    // Set-up calls are left out of the comparison, because the first Print may
                    // change settings that the second already finds in place. What they lead to is
                    // still compared, as each drawing carries its own font and pen.
                    return o.kind != Kind::Text && o.kind != Kind::Line && o.kind != Kind::Box &&
                           o.kind != Kind::FilledBox;
                });
            // Keeps two nearly empty documents from passing as identical.
            ASSERT_GT(docs[0].size(), 10u);
            // Must hold before the loop, which uses one index for both documents.
            ASSERT_EQ(docs[0].size(), docs[1].size());
            for (std::size_t i = 0; i < docs[0].size(); ++i)
                ASSERT_TRUE(sameOp(docs[0][i], docs[1][i])) << "op " << i << " differs";
            // Printing leaves the window in the view it was in.
            EXPECT_EQ(f.state().view.FabricShown, fabric);
        }
    }
}

// The printed plan's frame: the extent of its filled boxes.
struct Extent {
    // The limits start inside out, so the first box replaces all four. With no boxes they keep
    // these values, and the checks on the edges fail.
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
};
Extent boxExtent(const std::vector<RecordedOp>& doc) {
    Extent e;
    for (const RecordedOp& o : doc)
        if (o.kind == Kind::FilledBox) {
            e.left = std::min({e.left, o.x1, o.x2});
            e.right = std::max({e.right, o.x1, o.x2});
            e.top = std::min({e.top, o.y1, o.y2});
            e.bottom = std::max({e.bottom, o.y1, o.y2});
        }
    return e;
}

TEST(PrintCommand, FabricPlanOfTheStartUpDiamondFillsThePrintedHeight) {
    Window w;
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    f.menuItem(Control::FabricItem)->trigger();
    const auto ops = print(f, paper);
    ASSERT_EQ(countKind(ops, Kind::EndDoc), 1);
    EXPECT_EQ(ops.back().kind, Kind::EndDoc);
    EXPECT_FALSE(f.state().view.ToPrinter);
    const auto doc = documents(ops).at(0);

    const RecordedOp* title = findText(doc, "DIAMOND rug:");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 200);
    // The plan has its title at the top of the page, while the rug sheet puts it at y 8700, under
    // the rug.
    EXPECT_EQ(title->y1, 30);
    EXPECT_EQ(title->colour, kRed);

    const Extent e = boxExtent(doc);
    EXPECT_DOUBLE_EQ(e.left, 4000);
    EXPECT_DOUBLE_EQ(e.top, 1000);
    EXPECT_DOUBLE_EQ(e.bottom, 8500);
    // The height is 8500 - 1000 = 7500 twips for 122 units of length. At the same scale a width of
    // 59.1 gives 7500 * 59.1 / 122, about 3633.
    EXPECT_NEAR(e.right, 4000 + 7500 * 59.1 / 122, 1e-6) << "about 3633 twips wide";

    // The panel table: one row per segment from y 4300, the total at y 5650.
    std::vector<double> rows;
    for (const RecordedOp& o : doc)
        if (o.kind == Kind::Text && o.x1 == 500 && o.y1 > 4000 && o.y1 < 5500)
            rows.push_back(o.y1);
    // Four rows 300 twips apart, the last at 4300 + 3 * 300 = 5200. The filter above stops at y
    // 5500, which keeps the total out.
    EXPECT_EQ(rows, (std::vector<double>{4300, 4600, 4900, 5200}));
    // Only the number is looked for within the text, so the wording around it is free to change.
    bool total = false;
    for (const RecordedOp& o : doc)
        total = total || (o.kind == Kind::Text && o.x1 == 1000 && o.y1 == 5650 &&
                          o.text.find("59.1") != std::string::npos);
    EXPECT_TRUE(total) << "the total width at (1000, 5650)";
}

TEST(PrintCommand, FabricPlanOfAZigZagWithoutReversals) {
    Window w;
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    f.menuItem(Control::ZigZagItem)->trigger();
    f.state().design.ReversalCount = 0;
    // The redraw comes before the Fabric command, so that the plan is built from the design
    // without reversals.
    f.RedrawDesign();
    f.menuItem(Control::FabricItem)->trigger();
    const auto ops = print(f, paper);
    ASSERT_EQ(countKind(ops, Kind::EndDoc), 1) << "the document ends on this path too";
    const auto doc = documents(ops).at(0);
    const RecordedOp* none = findText(doc, "No reversals requested");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->x1, 500);
    // Below the plan, whose lower edge is at y 8500. The rug sheet prints the same words at (600,
    // 11900).
    EXPECT_EQ(none->y1, 9500);
    EXPECT_EQ(none->colour, kRed);
    EXPECT_NE(findText(doc, "ZIGZAG rug:"), nullptr);
    const Extent e = boxExtent(doc);
    EXPECT_DOUBLE_EQ(e.left, 4000) << "the uniform banner on paper";
    EXPECT_DOUBLE_EQ(e.bottom, 8500);
}

TEST(PrintCommand, ZigZagPairFillsThePrintedWidthFromARatioOf08) {
    Window w;
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    f.menuItem(Control::ZigZagItem)->trigger();
    // Longer banners: the pair's width over its length falls between 0.8 and 1.2.
    f.state().design.UnwovenWidth = Value::dbl(1.6);
    // Brings the derived sizes up to date. The ratio below is read from them and would otherwise
    // still describe the shorter banners.
    f.RedrawDesign();
    const Derived& r = f.state().derived;
    // The joint width with a tenth added, over the longer banner. The printed area is 6000 twips
    // wide and 7500 high, and 6000 / 7500 = 0.8, so from that ratio on the width sets the scale.
    // The two assertions stop the test if changed defaults move the design out of this range.
    const double ratio = 1.1 * (r.LeftBannerWidth + r.RightBannerWidth) /
                         std::max(r.LeftBannerLength, r.RightBannerLength);
    ASSERT_GT(ratio, 0.8);
    ASSERT_LT(ratio, 1.2);
    f.menuItem(Control::FabricItem)->trigger();
    const auto doc = documents(print(f, paper)).at(0);
    const Extent e = boxExtent(doc);
    EXPECT_DOUBLE_EQ(e.left, 4000);
    EXPECT_DOUBLE_EQ(e.right, 10000) << "fills the width and never reaches beyond x 10000";
    EXPECT_DOUBLE_EQ(e.bottom, 8500);
    // With the width as the limit, the plan no longer reaches the full height. At a ratio of 1.0,
    // for example, 6000 twips of width go with 6000 of height, and the top would be at y 2500.
    EXPECT_GT(e.top, 1000);
}

TEST(PrintCommand, ShwooshPlanIsPrintedAndEnded) {
    Window w;
    Form1& f = w.open();
    RecordingSurface& paper = w.platform.recordingPrinter();
    f.menuItem(Control::ShwooshItem)->trigger();
    f.menuItem(Control::FabricItem)->trigger();
    const auto ops = print(f, paper);
    ASSERT_EQ(countKind(ops, Kind::EndDoc), 1);
    const auto doc = documents(ops).at(0);
    const RecordedOp* title = findText(doc, "SHWOOSH rug:");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y1, 30);
    const Extent e = boxExtent(doc);
    EXPECT_DOUBLE_EQ(e.left, 4000);
    EXPECT_DOUBLE_EQ(e.bottom, 8500);
    // Left and bottom are fixed, while right and top are only bounded: the plan must stay inside
    // the area from x 4000 to 10000 and y 1000 to 8500, whichever side limits its scale.
    EXPECT_LE(e.right, 10000);
    EXPECT_GE(e.top, 1000);
}

// The command asks the platform where a refused page goes and says what became of it; it knows
// no concrete printer.
TEST(PrintOutcome, EachOutcomeHasItsMessage) {
    using K = PrintOutcome::Kind;
    const struct {
        const char* name;
        PrintOutcome outcome;
        const char* message; // empty: Label2 stays hidden
    } cases[] = {
        {"printed", {K::Printed, "Office"}, ""},
        {"no printer",
         {K::SavedNoPrinter, "/d/RUG1-rug.pdf"},
         "No printer found. The page was saved as /d/RUG1-rug.pdf"},
        {"refused",
         {K::SavedRefused, "/d/RUG1-rug.pdf"},
         "The printer did not take the page. It was saved as /d/RUG1-rug.pdf"},
        {"not saved",
         {K::NotSaved, "/d/RUG1-rug.pdf"},
         "No printer took the page, and it could not be saved as /d/RUG1-rug.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that a message from the case before cannot still be
        // showing.
        Window w;
        Form1& f = w.open();
        // The fallback path is made from these: RUG1.dmd in /d gives /d/RUG1-rug.pdf, beside the
        // design.
        f.state().file.DesignPath = "/d/RUG1.dmd";
        f.state().file.DesignName = "RUG1";
        // The outcome is scripted before the command runs, since the command reads it during the
        // Print.
        w.platform.setPrintOutcome(c.outcome);
        f.menuItem(Control::PrintItem)->trigger();
        // The fallback path is handed over on every Print, also when the printer takes the page.
        EXPECT_EQ(w.platform.printFallbackPdf(), "/d/RUG1-rug.pdf");
        EXPECT_EQ(f.label(Control::MessageLine)->isHidden(), std::string(c.message).empty());
        // The text is compared only when the line is visible; a hidden label may hold any text.
        if (!f.label(Control::MessageLine)->isHidden()) {
            EXPECT_EQ(f.label(Control::MessageLine)->text().toStdString(), c.message);
        }
    }
}

} // namespace
} // namespace weftora
