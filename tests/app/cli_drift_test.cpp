// `weftora drift` and `weftora explore`: the figures and the row of the windows for the same
// design, nulls for a side that holds, and the faults of their words and files.
#include "cli_support.h"
#include "model/drift.h"
#include "render/qt/canvas_surface.h"
#include "render/rug_views.h"

#include <QImage>

namespace weftora::cli {
namespace {

using cli_test::runCli;
using cli_test::writeDesign;

// The state a window holds after a redraw of the design in the file.
State redrawn(Pattern kind, const std::function<void(DesignRecord&)>& change = {}) {
    // The order matters: the derived figures are worked out from the design, so the pattern and
    // the test's change must be in place first. An empty change is skipped, as calling an empty
    // std::function throws.
    State s = startupState();
    s.design.PatternKind = kind;
    if (change)
        change(s.design);
    computeDerivedSettled(s.design, s.derived);
    return s;
}

// The same lambda changes both the design written to the file and the one held in memory, so the
// two sides can differ only by what the command does. Change one without the other and the
// comparison loses its meaning.
TEST(DriftCommand, JsonGivesTheWindowsFigures) {
    QTemporaryDir dir;
    const auto zigzag = [](DesignRecord& d) { d.RepeatRatio = Value::dbl(2.2); };
    const std::string path = writeDesign(dir, "zz", kZigZag, zigzag);
    const State s = redrawn(kZigZag, zigzag);
    for (const double percent : {0.5, 2.0, 10.0}) {
        SCOPED_TRACE(percent);
        const auto r =
            runCli({"drift", path, "--percent", roundedDecimal(percent), "--format", "json"});
        EXPECT_EQ(r.status, kOk) << r.err;
        EXPECT_EQ(r.out, driftJson(driftFigures(s.design, s.derived, percent), Units::Inches));
    }
    // With no --percent and no --units the command takes 2 percent and inches, which the expected
    // text spells out in full.
    const auto r = runCli({"drift", path, "--format=json"});
    EXPECT_EQ(r.out, "{\"percent\": 2, \"minus\": {\"pick\": 8, \"height\": 2}, \"plus\": "
                     "{\"pick\": 8, \"height\": 2}, \"units\": \"in\"}\n");
}

TEST(DriftCommand, TextAndUnitsAndASideThatHolds) {
    QTemporaryDir dir;
    // So short a rug ends before the colours stand away, so neither side has a pick to give: null
    // for both in JSON, and words in the text form further down.
    const std::string path = writeDesign(dir, "short", kDiamond, [](DesignRecord& d) {
        d.RugLength = Value::whole(3);
        d.PicksPerInch = Value::whole(2);
    });
    const auto json = runCli({"drift", path, "--percent", "0.5", "--format", "json"});
    EXPECT_EQ(json.out, "{\"percent\": 0.5, \"minus\": null, \"plus\": null, \"units\": \"in\"}\n");
    const std::string startup = writeDesign(dir, "startup", kDiamond);
    const auto text = runCli({"drift", startup, "--units", "cm"});
    EXPECT_EQ(text.status, kOk);
    // Pick 8 lies 2 inches up, and 2 x 2.54 = 5.08, which is shown as 5.1 cm.
    EXPECT_EQ(text.out, "Strip 2.0 percent short: the colours stand away at pick 8, 5.1 cm woven\n"
                        "Strip 2.0 percent long: the colours stand away at pick 8, 5.1 cm woven\n");
    const auto held = runCli({"drift", path});
    EXPECT_NE(held.out.find("hold to the end of the rug"), std::string::npos) << held.out;
}

TEST(DriftCommand, FaultsOfWordsAndFiles) {
    QTemporaryDir dir;
    const std::string path = writeDesign(dir, "d", kDiamond);
    struct Case {
        std::vector<std::string> words;
        int status;
        const char* errHas;
    };
    // The output names here are relative, so these cases count on the command refusing before it
    // writes; otherwise out.png or o.png would land in the folder the tests run in.
    for (const Case& c : {
             Case{{"drift", path, "--percent", "0"}, kUsage, "--percent"},
             Case{{"drift", path, "--percent", "x"}, kUsage, "--percent"},
             Case{{"drift", path, "--format", "csv"}, kUsage, "--format"},
             Case{{"drift", path, "--units", "mm"}, kUsage, "--units"},
             Case{{"drift"}, kUsage, "too few"},
             Case{{"drift", dir.filePath("none.dmd").toStdString()}, kBadFile, "none.dmd"},
             Case{{"explore", path}, kUsage, "too few"},
             Case{{"explore", path, "out.png", "--steps", "2.5"}, kUsage, "--steps"},
             Case{{"explore", path, "out.png", "--from", "x"}, kUsage, "--from"},
             Case{{"explore", std::string(WEFTORA_FIXTURES) + "/ends_early.dmd", "o.png"},
                  kBadFile,
                  "ends_early.dmd"},
         }) {
        SCOPED_TRACE(c.words.back());
        const auto r = runCli(c.words);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// The picture is the explorer's row: the same layout and the same drawing, pixel for pixel.
TEST(ExploreCommand, WritesTheExplorersRow) {
    QTemporaryDir dir;
    const std::string path = writeDesign(dir, "s", kShwoosh);
    const std::string png = dir.filePath("row.png").toStdString();
    const auto r = runCli({"explore", path, png, "--from", "1.5", "--to", "2.5", "--steps", "5"});
    // Without a written picture the comparison below has nothing to work on, so the test stops
    // here.
    ASSERT_EQ(r.status, kOk) << r.err;
    const QImage written(QString::fromStdString(png));
    ASSERT_FALSE(written.isNull());

    const State s = redrawn(kShwoosh);
    const auto rugs = explorerRugs(s.design, {1.5, 2.5, 5});
    ASSERT_EQ(rugs.size(), 5u);
    // The layout needs the line height of a real canvas before the size of the picture is known,
    // so the canvas starts at 1 x 1 and is resized to what the layout asks for. Drawing comes
    // last, after the clear.
    CanvasSurface canvas(1, 1, kViewBackground);
    const RatioRowLayout l = ratioRowLayout(s, 5, canvas.lineHeight());
    canvas.resize(static_cast<int>(l.width), static_cast<int>(l.height));
    canvas.clear();
    DrawRatioRow(l, rugs, canvas);
    // The size is checked on its own first, so that a wrong layout shows as two sizes and not
    // merely as two unequal pictures.
    EXPECT_EQ(written.size(), canvas.image().size());
    // QImage's comparison also looks at the pixel format, and a PNG read back may have another one
    // than the canvas, hence the conversion.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), canvas.image());
}

} // namespace
} // namespace weftora::cli
