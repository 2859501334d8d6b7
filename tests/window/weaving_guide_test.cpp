// The weaving guide's rules with no widgets: the pick and its card, the fields' entries, the
// measurements and the re-planning, adopting the correction as one undoable step, the units
// kept, and the progress kept in the state folder from one run to the next.
#include "window_test_support.h"

#include "io/weaving_progress_file.h"
#include "render/pick_card.h"
#include "window/design_keeper.h"
#include "window/weaving_guide.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace weftora::test {
namespace {

namespace fs = std::filesystem;

class Guide : public WindowTest {
  protected:
    void SetUp() override {
        platform.setStateFolder(folder);
        WindowTest::SetUp();
    }
    void TearDown() override {
        guide.reset();
        keeper.reset();
    }
    GuideWindow& open(Units units = Units::Inches) {
        guide = std::make_unique<GuideWindow>(w(), units);
        guide->onChanged = [this](GuideWindow::Part part) { told.push_back(part); };
        return *guide;
    }
    // With the window's undo history, as the desktop gives it.
    GuideWindow& openWithUndo() {
        keeper = std::make_unique<DesignKeeper>(w());
        GuideWindow& g = open();
        g.onDesignStep = [this](const std::string& what) { keeper->record(what); };
        return g;
    }
    // Where change 1 of `pick` lands with a strip `factor` times as long as designed, measured
    // from its selvedge: (pick - 1) rug widths of 30 inches woven before it.
    double landing(std::int64_t pick, double factor) {
        const double before = static_cast<double>(pick - 1) * 30;
        return factor * (before + pickCard(s(), pick).changes[1].at) - before;
    }

    ScratchFolder scratch{"guide"};
    const std::string folder = scratch.path();
    std::unique_ptr<DesignKeeper> keeper;
    std::unique_ptr<GuideWindow> guide;
    std::vector<GuideWindow::Part> told;
};

TEST_F(Guide, ShowsThePickItsHeightAndItsCardInEitherUnit) {
    GuideWindow& g = open();
    EXPECT_EQ(g.pick(), 1);
    EXPECT_EQ(g.pickText(), "pick 1 of 240");
    EXPECT_EQ(g.heightText(), "0.25 in woven");
    // The changes numbered as the Change box counts them; the selvedge's colour is no change.
    EXPECT_EQ(g.cardText(), "from the left selvedge\n    colour 46 at 0.00 in\n"
                            " 1  colour 39 at 14.78 in");
    EXPECT_EQ(g.changeCount(), 1);
    EXPECT_EQ(g.spokenPick(), "Pick 1 of 240, from the left selvedge, colour 46 at 0.00 in.");
    EXPECT_EQ(g.measuredText(), "really lands at (inches from the selvedge)");
    g.setUnits(Units::Centimetres);
    EXPECT_EQ(g.heightText(), "0.6 cm woven");
    EXPECT_EQ(g.cardText(), "from the left selvedge\n    colour 46 at 0.0 cm\n"
                            " 1  colour 39 at 37.5 cm");
    EXPECT_EQ(g.measuredText(), "really lands at (cm from the selvedge)");
}

TEST_F(Guide, ThePickIsHeldToTheRugAndGoToTakesOnlyAPick) {
    GuideWindow& g = open();
    struct Case {
        std::optional<double> typed;
        std::int64_t pick; // after the entry
        bool refused;
    };
    for (const Case& c : {Case{240, 240, false}, Case{12, 12, false}, Case{0, 12, true},
                          Case{241, 12, true}, Case{2.5, 12, true}, Case{std::nullopt, 12, true}}) {
        SCOPED_TRACE(c.typed ? std::to_string(*c.typed) : std::string("no figure"));
        g.goTo(c.typed);
        EXPECT_EQ(g.pick(), c.pick);
        if (c.refused)
            EXPECT_EQ(g.message(), "The pick to go to is a whole number from 1 to 240.");
        else
            EXPECT_EQ(g.message(), "");
    }
    g.goTo(240.0);
    EXPECT_EQ(g.heightText(), "60.00 in woven");
    g.setPick(241);
    EXPECT_EQ(g.pick(), 240);
    g.setPick(0);
    EXPECT_EQ(g.pick(), 1);
    g.setPick(-5);
    EXPECT_EQ(g.pick(), 1);
}

// The strip 1.8 percent long, measured on pick 9: the drift, the prediction and the
// correction follow from it, and the rug the band is cut from is the drifted one.
TEST_F(Guide, AMeasurementReplansThePicks) {
    GuideWindow& g = open();
    g.setPick(9);
    EXPECT_EQ(g.driftText(), "No measurement yet: the picks come out as designed.");
    EXPECT_EQ(g.correctionText(), "");
    told.clear();
    ASSERT_TRUE(g.measure(1, landing(9, 1.018)));
    ASSERT_TRUE(g.factor());
    EXPECT_NEAR(*g.factor(), 1.018, 1e-12);
    EXPECT_EQ(g.driftText().rfind("the strip runs 1.8 percent long (measured on pick 9)", 0), 0u)
        << g.driftText();
    EXPECT_NE(g.cardText().find("\n\nas it will come out:\n"), std::string::npos);
    // Nine picks of 30 inches with 1.8 percent more strip: 4.86 inches to take up.
    EXPECT_EQ(g.correctionText(), "take up 4.86 in of strip at the end of this pick");
    EXPECT_NEAR(g.rugState().derived.RepeatLength, 1.018 * s().derived.RepeatLength, 1e-9);
    for (GuideWindow::Part p :
         {GuideWindow::Part::Rug, GuideWindow::Part::Plan, GuideWindow::Part::Measurements})
        EXPECT_NE(std::find(told.begin(), told.end(), p), told.end());
    // A measurement that does not fit changes nothing and says why.
    EXPECT_FALSE(g.measure(7, 3));
    EXPECT_EQ(g.message(), "That measurement does not fit change 7 of this pick.");
    EXPECT_NEAR(*g.factor(), 1.018, 1e-12);
    ASSERT_EQ(g.progress().measurements.size(), 1u);
}

// What the measured field's Enter takes: a figure in the guide's units across the rug.
TEST_F(Guide, TheMeasuredEntryIsAFigureAcrossTheRug) {
    GuideWindow& g = open(Units::Centimetres);
    g.setPick(9);
    const std::string range = "A measurement is the distance from the selvedge, from 0 to 76.2 cm.";
    for (const std::optional<double>& typed :
         {std::optional<double>{}, std::optional<double>{-1}, std::optional<double>{76.3},
          std::optional<double>{std::numeric_limits<double>::infinity()},
          std::optional<double>{std::numeric_limits<double>::quiet_NaN()}}) {
        EXPECT_FALSE(g.measureTyped(1, typed));
        EXPECT_EQ(g.message(), range);
    }
    EXPECT_TRUE(g.progress().measurements.empty());
    // Typed in centimetres, kept in inches.
    ASSERT_TRUE(g.measureTyped(1, landing(9, 1.018) * 2.54));
    EXPECT_EQ(g.message(), "");
    EXPECT_NEAR(g.progress().measurements[0].at, landing(9, 1.018), 1e-9);
    EXPECT_NEAR(*g.factor(), 1.018, 1e-12);
}

TEST_F(Guide, MeasurementsAreListedAndCanBeForgotten) {
    GuideWindow& g = open();
    EXPECT_FALSE(g.canClear());
    g.setPick(9);
    ASSERT_TRUE(g.measure(1, landing(9, 1.018)));
    ASSERT_TRUE(g.measure(1, landing(9, 0.99)));
    ASSERT_EQ(g.measurementTexts().size(), 2u);
    EXPECT_EQ(g.measurementTexts()[0].rfind("pick 9, change 1 at ", 0), 0u);
    EXPECT_NEAR(*g.factor(), 0.99, 1e-12);
    g.removeMeasurement(5); // none such: nothing happens
    g.removeMeasurement(-1);
    EXPECT_EQ(g.measurementTexts().size(), 2u);
    // The drift follows the last one left.
    g.removeMeasurement(1);
    ASSERT_EQ(g.measurementTexts().size(), 1u);
    EXPECT_NEAR(*g.factor(), 1.018, 1e-12);
    EXPECT_TRUE(g.canClear());
    g.clearMeasurements();
    EXPECT_TRUE(g.measurementTexts().empty());
    EXPECT_FALSE(g.factor());
    EXPECT_TRUE(g.progress().measurements.empty());
    EXPECT_EQ(g.driftText(), "No measurement yet: the picks come out as designed.");
    EXPECT_FALSE(g.canAdopt());
    EXPECT_FALSE(g.canClear());
}

TEST_F(Guide, TheCorrectionEntersTheDesignOnlyWhenAdoptedAndUndoes) {
    GuideWindow& g = openWithUndo();
    g.setPick(9);
    ASSERT_TRUE(g.measure(1, landing(9, 1.018)));
    const DesignRecord before = s().design;
    const std::string card = g.cardText();
    g.setCorrectionKind(CorrectionKind::PerRepeat);
    EXPECT_EQ(g.correctionText(), "cut each repeat 1.04 in shorter: ratio 1.94");
    EXPECT_EQ(s().design, before);
    ASSERT_TRUE(g.adoptCorrection());
    EXPECT_EQ(s().design.RepeatRatio, Value::text("1.94"));
    EXPECT_EQ(g.message(), "The ratio is now 1.94. Ctrl+Z undoes it.");
    EXPECT_EQ(keeper->undoText(), "Undo strip correction");
    EXPECT_NE(g.cardText(), card);
    keeper->undo();
    EXPECT_EQ(s().design, before);
    // The guide follows the design back.
    g.refresh();
    EXPECT_EQ(g.cardText(), card);
}

// Adopting is open only when it would change the design, and once for the same measurements.
TEST_F(Guide, AdoptingIsOpenOnlyWhenItChangesTheDesign) {
    GuideWindow& g = openWithUndo();
    g.setPick(9);
    // As designed to the hundredth of the ratio: nothing to adopt in either kind.
    ASSERT_TRUE(g.measure(1, landing(9, 1.0001)));
    for (CorrectionKind kind : {CorrectionKind::AtSelvedge, CorrectionKind::PerRepeat}) {
        g.setCorrectionKind(kind);
        EXPECT_FALSE(g.canAdopt());
        EXPECT_FALSE(g.adoptCorrection());
    }
    ASSERT_TRUE(g.measure(1, landing(9, 1.018)));
    g.setCorrectionKind(CorrectionKind::AtSelvedge);
    EXPECT_FALSE(g.canAdopt()); // the selvedge's correction writes no ratio
    g.setCorrectionKind(CorrectionKind::PerRepeat);
    ASSERT_TRUE(g.canAdopt());
    ASSERT_TRUE(g.adoptCorrection());
    // Taken: the same measurement does not correct the corrected ratio again.
    EXPECT_FALSE(g.canAdopt());
    EXPECT_FALSE(g.adoptCorrection());
    keeper->undo();
    EXPECT_EQ(s().design.RepeatRatio.number(), 1.97);
    EXPECT_TRUE(g.canAdopt());
}

TEST_F(Guide, RemembersItsUnits) {
    open().setUnits(Units::Centimetres);
    EXPECT_EQ(platform.setting("units"), "cm");
    guide->setUnits(Units::Inches);
    EXPECT_EQ(platform.setting("units"), "in");
}

// The next day: the same design, the same pick, the same measurement; another design starts at
// its first pick, and the first design's progress stays kept.
TEST_F(Guide, TheProgressOutlivesTheProgram) {
    s().file.DesignPath = folder + "/rug.dmd";
    {
        GuideWindow& g = open();
        for (int i = 0; i < 5; ++i)
            g.setPick(g.pick() + 1);
        ASSERT_TRUE(g.measure(1, 14.5));
        guide.reset();
    }
    // A new window on the same design and state folder.
    MainWindow again(platform, canvas, chart);
    again.loadSequence();
    again.state().file.DesignPath = folder + "/rug.dmd";
    GuideWindow g(again, Units::Inches);
    EXPECT_EQ(g.pick(), 6);
    EXPECT_EQ(g.pickText(), "pick 6 of 240");
    ASSERT_EQ(g.progress().measurements.size(), 1u);
    EXPECT_EQ(g.progress().measurements[0], (Measurement{6, 1, 14.5}));
    ASSERT_TRUE(g.factor());
    const double designed = 5 * 30 + pickCard(again.state(), 6).changes[1].at;
    EXPECT_NEAR(*g.factor(), (5 * 30 + 14.5) / designed, 1e-12);
    again.state().file.DesignPath = folder + "/other.dmd";
    g.refresh();
    EXPECT_EQ(g.pick(), 1);
    EXPECT_TRUE(g.progress().measurements.empty());
    EXPECT_EQ(readProgressFile(folder + "/" + kProgressFileName).count(folder + "/rug.dmd"), 1u);
}

// A state folder the guide cannot use leaves it working, and says what is not kept.
TEST_F(Guide, AProgressFileItCannotUseIsSaid) {
    platform.setStateFolder(folder + "/not-a-folder");
    std::FILE* file = std::fopen((folder + "/not-a-folder").c_str(), "w");
    ASSERT_TRUE(file);
    std::fclose(file);
    GuideWindow& g = open();
    const std::string said = "The weaving progress file " + folder + "/not-a-folder/" +
                             kProgressFileName + " cannot be read: ";
    EXPECT_EQ(g.message().rfind(said, 0), 0u) << g.message();
    told.clear();
    g.setPick(2);
    EXPECT_EQ(g.pick(), 2);
    EXPECT_EQ(g.message().rfind(said, 0), 0u) << g.message();
    EXPECT_NE(std::find(told.begin(), told.end(), GuideWindow::Part::Message), told.end());
}

} // namespace
} // namespace weftora::test
