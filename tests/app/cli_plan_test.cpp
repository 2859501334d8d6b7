// `weftora plan`: every figure of the JSON list against the numbers the fabric plan itself
// prints (on paper, where positions are plain twips), in inches and in centimetres; the Shwoosh
// as the rug on screen weaves it; the options, the shop lengths, CSV and refusals.
#include "cli_support.h"

#include "model/colour_names.h"
#include "model/cutting_list.h"
#include "model/fabric_figures.h"
#include "model/value.h"
#include "model/woven_strips.h"
#include "render/fabric_plan.h"
#include "render/recording_surface.h"

#include "app/cli_common.h"
#include "render/qt/cutting_sheet_picture.h"
#include "support/layout_check.h"

#include <QFile>
#include <QImage>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace weftora::cli_test {
namespace {

// The item the plan printed at exactly (x, y), or "" when nothing stands there.
std::string printedAt(const RecordingSurface& rec, double x, double y) {
    for (const RecordedOp& o : rec.texts())
        if (o.x1 == x && o.y1 == y)
            return o.text;
    return {};
}

double planNumber(const RecordingSurface& rec, double x, double y) {
    const std::string t = printedAt(rec, x, y);
    EXPECT_FALSE(t.empty()) << "nothing printed at " << x << ", " << y;
    return parseNumber(t).value_or(NAN);
}

struct PlanCase {
    const char* name;
    Pattern kind;
    std::function<void(DesignRecord&)> change;
    std::vector<const char*> banners;
};

std::ostream& operator<<(std::ostream& os, const PlanCase& c) {
    return os << c.name;
}

class Plan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(Plan, JsonFiguresAreThePlansOwn) {
    const PlanCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = writeDesign(dir, "design", c.kind, c.change);

    // The plan as Print would print it after opening the file.
    State s = startupState();
    s.design = readDesignFile(path).file->design;
    computeDerivedSettled(s.design, s.derived);
    RecordingSurface rec;
    drawFabricPlan(s, rec, paperPlanTarget());
    // The lengths beside the banners: the number after each "length =".
    std::vector<double> lengths;
    const std::vector<RecordedOp> texts = rec.texts();
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].text == "length =" || texts[i].text == "banner length =")
            lengths.push_back(parseNumber(texts[i + 1].text).value_or(NAN));

    for (const char* unit : {"in", "cm"}) {
        SCOPED_TRACE(unit);
        const double k = std::string(unit) == "cm" ? 2.54 : 1;
        const Ran r = runCli({"plan", path, "--format", "json", "--units", unit});
        ASSERT_EQ(r.status, cli::kOk) << r.err;
        QJsonParseError error{};
        const QJsonObject j =
            QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
        EXPECT_EQ(j.keys(), (QStringList{"banners", "extra", "fabric", "fabric_width", "join",
                                         "notes", "pattern", "seam", "selvedge", "step",
                                         "strip_width", "units", "usable_width"}));
        EXPECT_EQ(j["units"].toString().toStdString(), unit);
        EXPECT_EQ(j["pattern"].toString(), QString::fromLatin1(c.kind == kDiamond   ? "diamond"
                                                               : c.kind == kShwoosh ? "shwoosh"
                                                                                    : "zigzag"));
        EXPECT_DOUBLE_EQ(j["fabric_width"].toDouble(), k == 1 ? 44 : 112);
        EXPECT_DOUBLE_EQ(j["seam"].toDouble(), k == 1 ? 0.25 : 0.6);
        EXPECT_DOUBLE_EQ(j["join"].toDouble(), k == 1 ? 0.25 : 0.6);
        EXPECT_DOUBLE_EQ(j["selvedge"].toDouble(), k == 1 ? 0.5 : 1);
        EXPECT_DOUBLE_EQ(j["usable_width"].toDouble(), k == 1 ? 43 : 110);
        EXPECT_DOUBLE_EQ(j["step"].toDouble(), k == 1 ? 4.5 : 10);
        EXPECT_DOUBLE_EQ(j["extra"].toDouble(), 0);
        EXPECT_DOUBLE_EQ(j["strip_width"].toDouble(),
                         std::round(s.design.UnwovenWidth.number() * k * 100) / 100);

        const QJsonArray banners = j["banners"].toArray();
        ASSERT_EQ(banners.size(), static_cast<qsizetype>(c.banners.size()));
        const double seam = k == 1 ? 0.25 : 0.6;
        std::map<double, double> area;
        // A Shwoosh lists the strips the rug weaves: as many strips of the strip width, panel 1
        // tapering to the last of them.
        const WovenStrips woven = wovenStrips(s.design, s.derived);
        const bool shwoosh = c.kind == kShwoosh;
        const QJsonArray notes = j["notes"].toArray();
        // Beside it, panel 1 grown to 143 in at its top is wider than the fabric.
        ASSERT_EQ(notes.size(), shwoosh ? 2 : 0);
        if (shwoosh) {
            EXPECT_EQ(notes[0].toString().toStdString(),
                      "The Fabric plan counts " + roundedDecimal(s.derived.ShwooshRepeatCount) +
                          " strips; the rug on screen weaves " + std::to_string(woven.count) +
                          "; this list is for the rug on screen");
            EXPECT_EQ(notes[1].toString(), "panel 1 is wider than the fabric");
        }
        for (qsizetype b = 0; b < banners.size(); ++b) {
            const QJsonObject banner = banners[b].toObject();
            EXPECT_EQ(banner["name"].toString().toStdString(),
                      c.banners[static_cast<std::size_t>(b)]);
            const bool right = banner["name"].toString() == "right";
            // The table: widths at x 1000 (the right banner's at x 1800), the tapered panel's
            // top width at x 1800, row k at y 4000 + 300 k.
            const QJsonArray panels = banner["panels"].toArray();
            ASSERT_EQ(panels.size(), s.design.SegmentCount);
            // The length beside the banner, to one decimal; the repeats from the totals.
            const FabricFigures fig = fabricFigures(s.design, s.derived);
            const BannerFigure& planned = fig.banners[static_cast<std::size_t>(b)];
            ASSERT_GT(lengths.size(), static_cast<std::size_t>(b));
            EXPECT_EQ(lengths[static_cast<std::size_t>(b)], std::floor(planned.length * 10) / 10);
            const double strips =
                shwoosh ? static_cast<double>(woven.count) : static_cast<double>(planned.repeats);
            const double lengthIn =
                shwoosh ? strips * s.design.UnwovenWidth.number() : planned.length;
            EXPECT_NEAR(banner["length"].toDouble(), std::round(lengthIn * k * 100) / 100, 1e-9);
            EXPECT_EQ(banner["repeats"].toDouble(), strips);
            for (qsizetype p = 0; p < panels.size(); ++p) {
                const QJsonObject panel = panels[p].toObject();
                const int seg = static_cast<int>(p + 1);
                EXPECT_EQ(panel["segment"].toInt(), seg);
                EXPECT_EQ(panel["colour"].toDouble(), s.design.SegmentColors[seg].number());
                // Inches are the plan's own figures; centimetres come from the exact width.
                const double width = planNumber(rec, right ? 1800 : 1000, 4000 + 300 * seg);
                const double exact = s.design.SegmentSizes[seg].number() * planned.width / 100;
                EXPECT_DOUBLE_EQ(panel["width"].toDouble(),
                                 k == 1 ? width : std::round(exact * k * 100) / 100);
                double cut = exact * k;
                if (panel.contains("top_width")) {
                    ASSERT_TRUE(shwoosh);
                    const double top = exact + woven.last - woven.first;
                    EXPECT_DOUBLE_EQ(panel["top_width"].toDouble(),
                                     k == 1 ? std::floor(top * 100) / 100
                                            : std::round(top * k * 100) / 100);
                    cut = (exact + top) * k / 2;
                }
                area[s.design.SegmentColors[seg].number()] += (cut + 2 * seam) * lengthIn * k;
            }
        }
        const QJsonArray fabric = j["fabric"].toArray();
        ASSERT_EQ(fabric.size(), static_cast<qsizetype>(area.size()));
        for (const auto& f : fabric) {
            const QJsonObject o = f.toObject();
            const double colour = o["colour"].toDouble();
            const double a = area.at(colour);
            EXPECT_NEAR(o["area"].toDouble(), a, 0.005 + 1e-9);
            EXPECT_EQ(o["name"].toString().toStdString(),
                      nearestNamedColour(s.palette.colour(colour)).name);
            // No less than the area over the usable width; bought in whole steps, not less.
            const double needed = o["length_needed"].toDouble();
            const double toBuy = o["length_to_buy"].toDouble();
            const double step = k == 1 ? 4.5 : 10;
            EXPECT_GE(needed, a / (k == 1 ? 43 : 110) - 0.01);
            EXPECT_GE(toBuy, needed);
            EXPECT_NEAR(std::remainder(toBuy, step), 0, 1e-9);
            EXPECT_FALSE(o["pieces"].toArray().isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Plan,
    ::testing::Values(PlanCase{"StartupDiamond", kDiamond, {}, {"banner"}},
                      PlanCase{"Shwoosh",
                               kShwoosh,
                               [](DesignRecord& d) { d.ShwooshIncrement = Value::whole(2); },
                               {"banner"}},
                      PlanCase{"ZigZagWithReversals", kZigZag, {}, {"left", "right"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The start-up Diamond worked by hand: colour 46 is segment 1, 25 percent of 59.1 in, so
// 14.775 in (14.77 in the plan) and 15.275 with its two quarter-inch seams, over the 122-inch
// banner 1863.55 square inches. 43 in between the trims: 122 in and two joins of a quarter on
// each side is 43 + 43 + 37, three pieces across, 45.825 in; bought in eighths of a yard, 49.5.
TEST(CliPlan, StartupDiamondByHand) {
    const Ran r = runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--format", "csv"});
    ASSERT_EQ(r.status, cli::kOk) << r.err;
    EXPECT_NE(r.out.find("\r\npanel,banner,1,46,14.77,,122,122,,,in,,,,,\r\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\r\nfabric,,,46,,,,,1863.55,49.5,in,blue,45.83,,,\r\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\r\npiece,banner,1,46,37,,15.28,,,,in,blue,,0,30.55,0\r\n"),
              std::string::npos)
        << r.out;
    // RFC 4180: every line ends in CR LF.
    EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
    for (std::size_t at = r.out.find('\n'); at != std::string::npos; at = r.out.find('\n', at + 1))
        ASSERT_EQ(r.out[at - 1], '\r') << "line ending at " << at;

    // 60 in without trim or seams: two pieces of 60 across and the last 2 in along, 31.55 in;
    // 8 eighths.
    const Ran t = runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--fabric-width=60", "--seam",
                          "0", "--selvedge", "0"});
    ASSERT_EQ(t.status, cli::kOk) << t.err;
    EXPECT_NE(t.out.find("blue                    1.39 sq yd         31.55       36.00  1 yd\n"),
              std::string::npos)
        << t.out;
}

// Every option that shapes the list, in the JSON, worked by hand for the start-up colour 46.
TEST(CliPlan, OptionsShapeTheList) {
    const Ran r = runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--format", "json", "--units",
                          "cm", "--fabric-width", "150", "--selvedge", "2", "--seam", "1", "--join",
                          "0.5", "--extra", "10", "--step", "25"});
    ASSERT_EQ(r.status, cli::kOk) << r.err;
    const QJsonObject j = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_DOUBLE_EQ(j["usable_width"].toDouble(), 146);
    EXPECT_DOUBLE_EQ(j["join"].toDouble(), 0.5);
    const QJsonObject blue = j["fabric"].toArray()[0].toObject();
    // 14.775 in is 37.5285 cm, 39.5285 with seams; 122 in is 309.88 cm: two pieces of 146
    // across and the rest, 309.88 + 4 joined ends x 0.5 - 2 x 146 = 19.88, along.
    EXPECT_NEAR(blue["length_needed"].toDouble(), 2 * 39.5285 + 19.88, 0.006);
    // 98.94 x 1.1 = 108.8 cm, up to 125.
    EXPECT_DOUBLE_EQ(blue["length_to_buy"].toDouble(), 125);
    const QJsonArray pieces = blue["pieces"].toArray();
    ASSERT_EQ(pieces.size(), 3);
    const QJsonObject last = pieces[2].toObject();
    EXPECT_EQ(last["banner"].toString(), "banner");
    EXPECT_EQ(last["segment"].toInt(), 1);
    EXPECT_DOUBLE_EQ(last["width"].toDouble(), 39.53);
    EXPECT_DOUBLE_EQ(last["length"].toDouble(), 19.88);
    EXPECT_DOUBLE_EQ(last["x"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(last["y"].toDouble(), 79.06);
}

TEST(CliPlan, BadOptionsAreRefusedWithTheirReason) {
    const struct {
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{"--fabric-width", "0"}, "--fabric-width must be"},
        {{"--selvedge", "-1"}, "--selvedge must be"},
        {{"--join", "abc"}, "--join must be"},
        {{"--extra", "-5"}, "--extra must be"},
        {{"--step", "0"}, "--step must be"},
        {{"--fabric-width", "1.4", "--selvedge", "0.5"}, "leaves no room for a panel"},
        {{"--diagram", "out.pdf"}, "the diagram must end in .svg or .png"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"plan", WEFTORA_FIXTURES "/startup.dmd"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(c.says);
        const Ran r = runCli(args);
        EXPECT_EQ(r.status, cli::kUsage);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// A design whose figures run beyond any number is refused, never listed with nulls.
TEST(CliPlan, FiguresBeyondAnyNumberAreRefused) {
    for (const char* format : {"text", "csv", "json"}) {
        SCOPED_TRACE(format);
        const Ran r =
            runCli({"plan", WEFTORA_FIXTURES "/undrawable_width_huge.dmd", "--format", format});
        EXPECT_EQ(r.status, cli::kBadFile);
        EXPECT_NE(r.err.find("Cannot plan undrawable_width_huge"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

// A panel wider than the fabric is said so, and cut as pieces side by side.
TEST(CliPlan, PanelWiderThanTheFabricIsSaidSo) {
    const Ran r = runCli({"plan", WEFTORA_FIXTURES "/three_colour_diamond.dmd", "--format", "json",
                          "--fabric-width", "24"});
    ASSERT_EQ(r.status, cli::kOk) << r.err;
    const QJsonObject j = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    EXPECT_EQ(j["notes"].toArray(), QJsonArray{"panel 1 is wider than the fabric"});
}

} // namespace
} // namespace weftora::cli_test

namespace weftora::cli_test {
namespace {

// Every design of the fixtures that can be listed, on five fabrics: each colour's layout can be
// cut, and each length to buy is on the shop's step and no less than its layout.
TEST(CliPlan, EveryFixtureCutsOnEveryFabric) {
    const struct {
        Units units;
        double width;
    } fabrics[] = {{Units::Inches, 36},
                   {Units::Inches, 44},
                   {Units::Inches, 60},
                   {Units::Centimetres, 112},
                   {Units::Centimetres, 150}};
    int listed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(WEFTORA_FIXTURES)) {
        if (entry.path().extension() != ".dmd")
            continue;
        std::ostringstream ignored;
        const std::optional<State> s = cli::readDesignState(entry.path().string(), ignored);
        if (!s)
            continue;
        for (const auto& fabric : fabrics) {
            CuttingOptions o;
            o.units = fabric.units;
            o.fabricWidth = fabric.width;
            const CuttingList list = cuttingList(*s, o);
            if (!list.computable)
                continue;
            ++listed;
            SCOPED_TRACE(entry.path().filename().string() + " on " + std::to_string(fabric.width) +
                         " " + unitName(fabric.units));
            for (const FabricToBuy& f : list.fabric) {
                SCOPED_TRACE("colour " + std::to_string(f.colour));
                // Every panel of the colour in the list is one the layout cut.
                std::size_t panels = 0;
                for (const CutBanner& b : list.banners)
                    for (const CutPanel& p : b.panels)
                        panels += p.colour == f.colour;
                EXPECT_EQ(f.panels.size(), panels);
                const LayoutSettings settings{list.usableWidth, list.seam, list.join};
                test::expectCuttable(f.layout, f.panels, settings);
                test::expectNoWorseThanThePlainWays(f.layout, f.panels, settings);
                EXPECT_EQ(f.lengthNeeded, f.layout.length);
                EXPECT_GE(f.lengthToBuy, f.lengthNeeded * (1 + list.extra / 100) - 1e-9);
                EXPECT_NEAR(std::remainder(f.lengthToBuy, list.step), 0, 1e-9 * f.lengthToBuy);
            }
        }
    }
    EXPECT_GE(listed, 5 * 8);
}

} // namespace
} // namespace weftora::cli_test

namespace weftora::cli_test {
namespace {

// --diagram writes the cutting sheet as the window draws it, PNG or SVG, put in place whole; a
// place it cannot write is status 3 and no list.
TEST(CliPlan, DiagramIsTheCuttingSheet) {
    QTemporaryDir dir;
    const std::string png = dir.filePath("sheet.png").toStdString();
    const Ran r = runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--diagram", png});
    ASSERT_EQ(r.status, cli::kOk) << r.err;
    std::ostringstream ignored;
    const CuttingList list =
        cuttingList(*cli::readDesignState(WEFTORA_FIXTURES "/startup.dmd", ignored));
    const QImage written(QString::fromStdString(png));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
              cuttingSheetImage(list).convertToFormat(QImage::Format_RGB32));

    const std::string svg = dir.filePath("sheet.svg").toStdString();
    ASSERT_EQ(runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--diagram", svg}).status, cli::kOk);
    QFile file(QString::fromStdString(svg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("<svg")) << bytes.left(200).toStdString();
    EXPECT_TRUE(bytes.contains("Colour 46, blue: buy 49.50 in (1 3/8 yd)"));

    const std::string nowhere = dir.filePath("no/such/folder/sheet.png").toStdString();
    const Ran bad = runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--diagram", nowhere});
    EXPECT_EQ(bad.status, cli::kWriteFailed);
    EXPECT_NE(bad.err.find("could not write " + nowhere), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.out.empty());
}

} // namespace
} // namespace weftora::cli_test
