// `weftora plan`: every figure of the JSON list against the numbers the fabric plan itself
// prints (on paper, where positions are plain twips), in inches and in centimetres.
#include "cli_support.h"

#include "model/fabric_figures.h"
#include "model/value.h"
#include "render/fabric_plan.h"
#include "render/recording_surface.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <map>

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
        EXPECT_EQ(j.keys(), (QStringList{"banners", "fabric", "fabric_width", "pattern", "seam",
                                         "strip_width", "units"}));
        EXPECT_EQ(j["units"].toString().toStdString(), unit);
        EXPECT_EQ(j["pattern"].toString(), QString::fromLatin1(c.kind == kDiamond   ? "diamond"
                                                               : c.kind == kShwoosh ? "shwoosh"
                                                                                    : "zigzag"));
        EXPECT_DOUBLE_EQ(j["fabric_width"].toDouble(), k == 1 ? 44 : 112);
        EXPECT_DOUBLE_EQ(j["seam"].toDouble(), k == 1 ? 0.25 : 0.6);
        EXPECT_DOUBLE_EQ(j["strip_width"].toDouble(),
                         std::round(s.design.UnwovenWidth.number() * k * 100) / 100);

        const QJsonArray banners = j["banners"].toArray();
        ASSERT_EQ(banners.size(), static_cast<qsizetype>(c.banners.size()));
        const double seam = k == 1 ? 0.25 : 0.6;
        std::map<double, double> area;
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
            const double lengthIn = fig.banners[static_cast<std::size_t>(b)].length;
            EXPECT_NEAR(banner["length"].toDouble(), std::round(lengthIn * k * 100) / 100, 1e-9);
            ASSERT_GT(lengths.size(), static_cast<std::size_t>(b));
            EXPECT_EQ(lengths[static_cast<std::size_t>(b)], std::floor(lengthIn * 10) / 10);
            EXPECT_EQ(banner["repeats"].toDouble(),
                      fig.banners[static_cast<std::size_t>(b)].repeats);
            for (qsizetype p = 0; p < panels.size(); ++p) {
                const QJsonObject panel = panels[p].toObject();
                const int seg = static_cast<int>(p + 1);
                EXPECT_EQ(panel["segment"].toInt(), seg);
                EXPECT_EQ(panel["colour"].toDouble(), s.design.SegmentColors[seg].number());
                const double width = planNumber(rec, right ? 1800 : 1000, 4000 + 300 * seg);
                EXPECT_DOUBLE_EQ(panel["width"].toDouble(), std::round(width * k * 100) / 100);
                double cut = width * k;
                if (panel.contains("top_width")) {
                    const double top = planNumber(rec, 1800, 4000 + 300 * seg);
                    EXPECT_DOUBLE_EQ(panel["top_width"].toDouble(),
                                     std::round(top * k * 100) / 100);
                    cut = (width + top) * k / 2;
                }
                area[s.design.SegmentColors[seg].number()] += (cut + 2 * seam) * lengthIn * k;
            }
        }
        const QJsonArray fabric = j["fabric"].toArray();
        ASSERT_EQ(fabric.size(), static_cast<qsizetype>(area.size()));
        for (const auto& f : fabric) {
            const QJsonObject o = f.toObject();
            const double a = area.at(o["colour"].toDouble());
            EXPECT_NEAR(o["area"].toDouble(), a, 0.005 + 1e-9);
            EXPECT_NEAR(o["length_to_buy"].toDouble(), a / (k == 1 ? 44 : 112), 0.005 + 1e-9);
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

// The start-up Diamond worked by hand: colour 46 is segment 1, 14.77 in wide; with its two
// quarter-inch seams over the 122-inch banner it is 1862.94 square inches, 42.34 in of fabric.
TEST(CliPlan, StartupDiamondByHand) {
    const Ran r = runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--format", "csv"});
    ASSERT_EQ(r.status, cli::kOk) << r.err;
    EXPECT_NE(r.out.find("panel,banner,1,46,14.77,,122,122,,,in\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("fabric,,,46,,,,,1862.94,42.34,in\n"), std::string::npos) << r.out;
    const Ran t =
        runCli({"plan", WEFTORA_FIXTURES "/startup.dmd", "--fabric-width=60", "--seam", "0"});
    ASSERT_EQ(t.status, cli::kOk) << t.err;
    // 14.77 x 122 / 60
    EXPECT_NE(t.out.find("1801.94         30.03"), std::string::npos) << t.out;
}

} // namespace
} // namespace weftora::cli_test
