/*
 * Turns five typed fields into a cutting list for the design on show and carries out copying,
 * printing and CSV saving of it. Every edit or change of units ends in refresh(), which parses the
 * fields through options(), computes the list, and rebuilds the message and the text before
 * telling the view. The commands work from the list stored by that last refresh, so they have
 * nothing to act on while a field is unusable. Print and save outcomes are laid over the refreshed
 * state and last until the next refresh.
 */
#include "window/cutting_list_window.h"

#include "io/atomic_save.h"
#include "model/number.h"
#include "model/translation.h"
#include "render/cutting_diagram.h"
#include "window/main_window.h"
#include "window/output_names.h"
#include "window/tool_figures.h"

namespace weftora {

namespace {

// The printable part of a letter page less half-inch margins, in twips.
constexpr double kPageWidth = 7.5 * 1440;
// At 1440 twips to the inch the page is 10800 wide by 14400 high.
constexpr double kPageHeight = 10 * 1440;

// Keeps the trailing slash, so "/a/b/rug" gives "/a/b/" and a file name can be appended directly.
// A path without a slash gives an empty string, which print() takes as a cue to use the start
// folder.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// What each field's figure is to the list, and the words for a figure that is none.
struct FieldRule {
    CuttingField field;
    // A pointer to member, so that one loop in options() can fill a different option for each row.
    std::optional<double> CuttingOptions::*option;
    const char* notANumber;
};
// Row order is checking order: with several bad fields, the first one here is reported. A field
// without a row would never be read into the options.
const FieldRule kFieldRules[] = {
    {CuttingField::FabricWidth, &CuttingOptions::fabricWidth,
     WEFTORA_TRANSLATE_NOOP("CuttingList", "The fabric width must be a number, not '%1'.")},
    {CuttingField::Selvedge, &CuttingOptions::selvedge,
     WEFTORA_TRANSLATE_NOOP("CuttingList", "The selvedge trim must be a number, not '%1'.")},
    {CuttingField::Seam, &CuttingOptions::seam,
     WEFTORA_TRANSLATE_NOOP("CuttingList", "The seam allowance must be a number, not '%1'.")},
    {CuttingField::Join, &CuttingOptions::join,
     WEFTORA_TRANSLATE_NOOP("CuttingList", "The join allowance must be a number, not '%1'.")},
    {CuttingField::Extra, &CuttingOptions::extra,
     WEFTORA_TRANSLATE_NOOP("CuttingList", "The extra must be a number, not '%1'.")}};

} // namespace

// The fields are written with decimalPoint_ and units_, so both are set before the body runs. No
// listener can be registered yet, so the closing refresh() notifies nobody.
CuttingListState::CuttingListState(MainWindow& window, Units localeUnits, std::string decimalPoint)
    : window_(window), decimalPoint_(std::move(decimalPoint)),
      units_(startingUnits(window.platform(), localeUnits)) {
    fields_[index(CuttingField::FabricWidth)] = figure(defaultFabricWidth(units_));
    fields_[index(CuttingField::Selvedge)] = figure(defaultSelvedge(units_));
    fields_[index(CuttingField::Seam)] = figure(defaultSeam(units_));
    fields_[index(CuttingField::Join)] = figure(defaultSeam(units_));
    fields_[index(CuttingField::Extra)] = figure(0);
    refresh();
}

// Rounds to two decimals, so a figure converted to another unit and back may differ slightly from
// what was typed.
std::string CuttingListState::figure(double x) const {
    return shownFigure(roundedDecimal(x, 2), decimalPoint_);
}

void CuttingListState::type(CuttingField f, std::string text) {
    fields_[index(f)] = std::move(text);
    refresh();
}

void CuttingListState::chooseUnits(Units to) {
    // Choosing the current unit again leaves the typed text as it is, without rounding or
    // reformatting.
    if (to == units_)
        return;
    rememberUnits(window_.platform(), to);
    // The extra is a percentage: it has no unit.
    for (CuttingField f : kCuttingFields)
        if (f != CuttingField::Extra)
            if (const std::optional<double> v = typedFigure(field(f), decimalPoint_))
                fields_[index(f)] = figure(inUnits(inchesFrom(*v, units_), to));
    // Changed only after the loop, which needs the old unit to read the figures, and before
    // refresh(), whose options() takes the new one.
    units_ = to;
    refresh();
}

CuttingListState::Options CuttingListState::options() const {
    CuttingOptions o;
    o.units = units_;
    for (const FieldRule& rule : kFieldRules) {
        const std::optional<double> v = typedFigure(field(rule.field), decimalPoint_);
        if (!v)
            return {std::nullopt,
                    withArgs(translate("CuttingList", rule.notANumber), {field(rule.field)})};
        o.*rule.option = v;
    }
    // Checked only once every field has parsed, so this test sees a complete set of options.
    if (std::string problem = cuttingOptionsProblem(o); !problem.empty())
        return {std::nullopt, std::move(problem)};
    return {o, {}};
}

void CuttingListState::refresh() {
    const Options o = options();
    // Dropped before anything can fail, so that a bad field or an uncomputable length never leaves
    // an earlier list to be copied, printed or saved.
    list_.reset();
    std::string problem = o.problem;
    if (o.options) {
        CuttingList l = cuttingList(window_.state(), *o.options);
        if (l.computable)
            list_ = std::move(l);
        else
            problem =
                translate("CuttingList", "A length of the design is too large to cut from fabric.");
    }
    message_ = problem;
    text_ = list_ ? cuttingListText(*list_) : problem;
    tell();
}

// Built afresh from the list, since text_ may also hold the notice of a failed save.
std::string CuttingListState::copyText() const {
    return list_ ? cuttingListText(*list_) : std::string();
}

void CuttingListState::print() {
    if (!list_)
        return;
    const State& s = window_.state();
    Platform& platform = window_.platform();
    std::string folder = folderOf(s.file.DesignPath);
    if (folder.empty())
        folder = s.file.StartFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string name = s.file.DesignName.empty() ? "weftora" : s.file.DesignName;
    // The fallback path and job title are set before printing starts, and the outcome is read
    // after it.
    platform.setPrintFallbackPdf(folder + name + "-cutting.pdf");
    platform.setPrintJobTitle(name + " - cutting list");
    printCuttingList(*list_, platform.printer(), kPageWidth, kPageHeight);
    const PrintOutcome outcome = platform.lastPrintOutcome();
    std::string said;
    switch (outcome.kind) {
    case PrintOutcome::Kind::Printed:
        said = translate("CuttingList", "The cutting list was printed.");
        break;
    case PrintOutcome::Kind::SavedNoPrinter:
        said =
            withArgs(translate("CuttingList", "No printer found. The cutting list was saved as %1"),
                     {outcome.destination});
        break;
    case PrintOutcome::Kind::SavedRefused:
        said = withArgs(translate("CuttingList",
                                  "The printer did not take the cutting list. It was saved as %1"),
                        {outcome.destination});
        break;
    case PrintOutcome::Kind::NotSaved:
        said =
            withArgs(translate("CuttingList",
                               "No printer took the cutting list, and it could not be saved as %1"),
                     {outcome.destination});
        break;
    case PrintOutcome::Kind::OutOfMemory:
        said = withArgs(
            translate(
                "CuttingList",
                "There was not enough memory for the whole cutting list. It is incomplete: %1"),
            {outcome.destination});
        break;
    }
    // Beeps even when a PDF was saved, because the list did not reach a printer.
    if (outcome.kind != PrintOutcome::Kind::Printed)
        platform.beep();
    message_ = said;
    tell();
}

// False covers no list, a dismissed dialog and a failed save; only the last beeps and adds a
// notice.
bool CuttingListState::saveCsv() {
    if (!list_)
        return false;
    const State& s = window_.state();
    Platform& platform = window_.platform();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the folder comes out empty.
    std::string folder = s.file.DesignPath.substr(0, s.file.DesignPath.rfind('/') + 1);
    if (folder.empty())
        folder = s.file.StartFolder;
    const std::string name = s.file.DesignName.empty() ? "weftora" : s.file.DesignName;
    const std::string answer = platform
                                   .saveFileDialog("Save cutting list as CSV",
                                                   folder + name + "-cutting.csv", {"CSV (*.csv)"})
                                   .path;
    if (answer.empty())
        return false;
    const std::string path = withExtension(answer, ".csv");
    // Put in place as a design is saved: whole or not at all, and never over a file the dialog
    // did not ask about.
    std::string why = replacesUnasked(answer, path);
    // A reason already found skips the write and goes straight to the notice below.
    if (why.empty()) {
        // If the state folder cannot be made, an empty string is passed and the save is still
        // tried.
        const std::string keep =
            platform.makeStateFolder() ? platform.stateFolder() : std::string();
        const SaveResult saved = saveFileAtomically(path, cuttingListCsv(*list_), keep);
        if (saved.ok)
            return true;
        why = saved.reason;
    }
    platform.beep();
    // A paragraph of its own below the list, the line before it left blank.
    text_ +=
        '\n' + translate("CuttingList", "\nThe list could not be saved as ") + path + ": " + why;
    tell();
    return false;
}

} // namespace weftora
