// The page's way into the core: one design state, the window's commands as the desktop runs
// them, and the drawings on browser surfaces. The page shows what `controls()` says and passes on
// clicks, typed text and files; the prompts are flows that resume (the page asks, then answers
// here), so nothing blocks the page. The desktop's window/ layer can take this file's command
// logic over when it is free of Qt.
#include "io/design_file.h"
#include "model/calculations.h"
#include "model/colour_check.h"
#include "model/cutting_list.h"
#include "model/defaults.h"
#include "model/design_history.h"
#include "model/drift.h"
#include "model/list_reading.h"
#include "model/prompt_checks.h"
#include "model/screen_layout.h"
#include "render/cutting_diagram.h"
#include "render/fabric_plan.h"
#include "render/palette_chart.h"
#include "render/pick_card.h"
#include "render/rug_image.h"
#include "render/rug_views.h"
#include "render/summary.h"
#include "render/window_view.h"
#include "web/src/browser_surface.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace weftora::web {

namespace {

using emscripten::val;

constexpr double kTwipsPerPixel = 15;
constexpr const char* kTimesNewRoman = "Times New Roman";
constexpr Rgb kWindowColour{192, 255, 255};

struct PromptSpec {
    const char* title;
    Value DesignRecord::*field;
    PromptParameter kind;
};

const PromptSpec* promptOf(const std::string& button) {
    static const PromptSpec rugWidth{"RUG WIDTH (inches)", &DesignRecord::RugWidth,
                                     PromptParameter::RugWidth};
    static const PromptSpec rugLength{"RUG LENGTH (inches)", &DesignRecord::RugLength,
                                      PromptParameter::RugLength};
    static const PromptSpec picks{"PICKS PER INCH", &DesignRecord::PicksPerInch,
                                  PromptParameter::PicksPerInch};
    static const PromptSpec unwoven{"WIDTH OF UNWOVEN STRIPS (inches)", &DesignRecord::UnwovenWidth,
                                    PromptParameter::UnwovenWidth};
    static const PromptSpec ratio{"REPEAT/RUG WIDTH RATIO", &DesignRecord::RepeatRatio,
                                  PromptParameter::RepeatRatio};
    static const PromptSpec shwoosh{"SHWOOSH", &DesignRecord::ShwooshIncrement,
                                    PromptParameter::ShwooshIncrement};
    if (button == "Command1")
        return &rugWidth;
    if (button == "Command2")
        return &rugLength;
    if (button == "Command3")
        return &picks;
    if (button == "Command4")
        return &unwoven;
    if (button == "Command5")
        return &ratio;
    if (button == "Command7")
        return &shwoosh;
    return nullptr;
}

} // namespace

class WebWindow {
  public:
    // The page's size in CSS pixels stands for the screen; 15 twips to the pixel as the desktop.
    WebWindow(int screenWidth, int screenHeight, double devicePixelRatio, bool timesNewRoman)
        : state_(startupState()),
          canvas_(windowCanvasWidth(screenWidth), windowCanvasHeight(screenHeight),
                  devicePixelRatio, kWindowBackground),
          picture_(static_cast<int>(5895 / kTwipsPerPixel * screenWidth / 1024.0 + 0.5),
                   static_cast<int>(6375 / kTwipsPerPixel * screenWidth / 1024.0 + 0.5),
                   devicePixelRatio, kWindowColour) {
        state_.layout = startupLayout(kTwipsPerPixel, kTwipsPerPixel, screenWidth * kTwipsPerPixel,
                                      screenHeight * kTwipsPerPixel);
        setWindowDesignFont(canvas_);
        if (timesNewRoman)
            canvas_.setFontName(kTimesNewRoman);
        canvas_.setFontSize(windowFontSize(state_.layout.ScreenPixelsX));
        canvas_.setFontBold(false);
        setStartupValues(state_);
        redraw();
        history_ = std::make_unique<DesignHistory>(takeSnapshot(state_));
        editButtons_ = true;
        welcome_ = true;
    }

    // ---- drawing ----
    // The surfaces themselves, not copies: the page plays and empties them.
    BrowserSurface* canvas() { return &canvas_; }
    BrowserSurface* picture() { return &picture_; }
    int canvasDeviceWidth() const { return canvas_.deviceWidth(); }
    int canvasDeviceHeight() const { return canvas_.deviceHeight(); }
    double canvasFontSize() const { return canvas_.fontSize(); }
    double scaleX() const { return state_.layout.ScaleX; }
    double scaleY() const { return state_.layout.ScaleY; }

    // The redraw every change ends with: the figures settled, then the summary and the rug.
    void redraw() {
        state_.view.FabricShown = false;
        prepareRedraw(state_);
        drawWindowView(state_, canvas_, WindowView::Rug);
    }

    val rugBounds() const {
        const RugBounds b = RugImageBounds(state_);
        val o = val::object();
        o.set("left", b.left);
        o.set("top", b.top);
        o.set("width", b.width);
        o.set("height", b.height);
        return o;
    }

    // ---- what the page shows ----
    val controls() const {
        val o = val::object();
        const Pattern kind = state_.design.PatternKind;
        o.set("editButtons", editButtons_ && !state_.view.FabricShown);
        o.set("shwoosh", kind == kShwoosh);
        o.set("zigzag", kind == kZigZag);
        o.set("fabricEnabled", !state_.view.FabricShown);
        o.set("fabricShown", state_.view.FabricShown);
        o.set("message", message_);
        o.set("welcome", welcome_);
        o.set("editor", editor_);
        o.set("designName", state_.file.DesignName);
        return o;
    }

    // ---- the numeric prompts ----
    // The box's title and the text it offers; empty title for a button without a prompt.
    val promptFor(const std::string& button) {
        const PromptSpec* p = promptOf(button);
        val o = val::object();
        if (!p)
            return o;
        welcome_ = false;
        if (button != "Command7")
            message_.clear();
        o.set("title", std::string(p->title));
        o.set("prompt", std::string("HIT ENTER for no change"));
        o.set("text", (state_.design.*(p->field)).plain());
        return o;
    }

    // One answer to the box: {done} when the prompt ends, else the message shown and whether to
    // beep; the page asks again when it is not done.
    val answerPrompt(const std::string& button, const std::string& answer) {
        const PromptSpec* p = promptOf(button);
        val o = val::object();
        o.set("done", true);
        o.set("beep", false);
        if (!p)
            return o;
        const bool pixelChecked = p->kind == PromptParameter::RugWidth ||
                                  p->kind == PromptParameter::RugLength ||
                                  p->kind == PromptParameter::PicksPerInch;
        if (answer.empty()) {
            // Length redraws on no change; the ratio's prompt always ends with a redraw.
            if (p->kind == PromptParameter::RugLength || p->kind == PromptParameter::RepeatRatio) {
                redraw();
                message_.clear();
            }
            return o;
        }
        const AnswerVerdict verdict = checkAnswer(p->kind, answer);
        if (verdict != AnswerVerdict::Accepted) {
            message_ = refusalMessage(verdict);
            if (p->kind == PromptParameter::ShwooshIncrement)
                refusedShwoosh_ = true;
            o.set("done", false);
            o.set("beep", true);
            o.set("message", message_);
            return o;
        }
        Value& field = state_.design.*(p->field);
        const Value kept = field;
        field = Value::text(answer);
        if (pixelChecked) {
            ComputePixelsPerPick(state_);
            if (state_.PixelsPerPick < 1) {
                message_ = state_.messages.MsgScreenTooSmall;
                field = kept;
                ComputePixelsPerPick(state_);
                o.set("done", false);
                o.set("beep", true);
                o.set("message", message_);
                return o;
            }
        }
        changed();
        if (p->kind != PromptParameter::ShwooshIncrement || refusedShwoosh_)
            message_.clear();
        refusedShwoosh_ = false;
        return o;
    }

    // ---- the menu bar ----
    void choosePattern(int kind) {
        state_.view.FabricShown = false;
        welcome_ = false;
        message_.clear();
        state_.design.PatternKind = kPatterns.at(static_cast<std::size_t>(std::clamp(kind, 0, 2)));
        changed();
    }

    void showFabric() {
        state_.view.FabricShown = true;
        welcome_ = false;
        message_.clear();
        canvas_.clear();
        drawWindowView(state_, canvas_, WindowView::Plan);
    }

    // The .dmd bytes of the design, as the desktop's Save file writes them.
    val designBytes() {
        bytes_ = designFileText(state_.design, state_.labels);
        return val(emscripten::typed_memory_view(
            bytes_.size(), reinterpret_cast<const unsigned char*>(bytes_.data())));
    }

    // Reads a file's bytes as Get file does: the design changes only when the whole file is
    // sound and drawable; else the message, with a beep, and nothing else changes.
    val readDesign(const std::string& name, const std::string& bytes) {
        val o = val::object();
        welcome_ = false;
        message_.clear();
        DesignReadResult read = readDesignText(bytes);
        if (read.file) {
            if (const int line = tooFewPixelsLine(read.file->design)) {
                read.error = DesignFileError{DesignFileFault::TooFewPixels, line, {}};
                read.file.reset();
            }
        }
        if (!read.file) {
            message_ = readErrorMessage(name, read.error);
            state_.file.FileChosen = false;
            state_.file.DesignName.clear();
            o.set("ok", false);
            o.set("message", message_);
            return o;
        }
        cancelEditor();
        state_.design = read.file->design;
        state_.labels = read.file->labels;
        state_.file.FileChosen = true;
        state_.file.DesignPath = name;
        state_.file.DesignName = designNameOf(name);
        state_.view.FabricShown = false;
        canvas_.clear();
        changed("Get file");
        o.set("ok", true);
        return o;
    }

    // After a download: the design is named after the file, as after a save.
    void savedAs(const std::string& name) {
        state_.file.DesignPath = name;
        state_.file.DesignName = designNameOf(name);
        state_.file.FileChosen = true;
        message_.clear();
        welcome_ = false;
        if (!state_.view.FabricShown)
            redraw();
        else
            showFabric();
    }

    // The printed page on a surface of paper-sized pixels: the plan while shown, else the sheet.
    void printPage(BrowserSurface& paper) {
        // The rug sheet draws the rug on the window too: the figures settled as for a redraw.
        if (!state_.view.FabricShown)
            prepareRedraw(state_);
        weftora::printPage(state_, canvas_, paper);
    }

    // ---- the list editors ----
    // "sizes", "colours" or "reversals": the text the editor opens with.
    std::string openEditor(const std::string& which) {
        cancelEditor();
        welcome_ = false;
        message_.clear();
        editor_ = which;
        state_.view.InputRejected = false;
        const DesignRecord& d = state_.design;
        EditorCopies& c = state_.saved;
        const int n = std::clamp(d.SegmentCount, 0, kMaxSegments);
        if (which == "sizes") {
            for (int i = 1; i <= n; ++i)
                c.SavedSizes[i] = d.SegmentSizes[i];
            c.SavedSegmentCount = d.SegmentCount;
            editText("sizes", sizeListText(d));
            return sizeListText(d);
        }
        if (which == "colours") {
            for (int i = 1; i <= n; ++i)
                c.SavedColors[i] = d.SegmentColors[i];
            c.SavedSegmentCount = d.SegmentCount;
            picture_.clear();
            DrawPaletteChart(picture_, state_.palette, state_.layout);
            const std::string t = colorListText(d);
            editText("colours", t);
            return t;
        }
        const int r = std::clamp(d.ReversalCount, 0, kMaxReversals);
        for (int i = 1; i <= r; ++i)
            c.SavedReversalPoints[i] = d.ReversalPoints[i];
        c.SavedReversalCount = d.ReversalCount;
        const std::string t = reversalListText(d);
        editText("reversals", t);
        return t;
    }

    // Every change of the text reads the whole list again; true when a message wants a beep.
    bool editText(const std::string& which, const std::string& text) {
        const ListEditor editor = editorOf(which);
        message_.clear();
        state_.view.InputRejected = false;
        ListReading r;
        switch (editor) {
        case ListEditor::Sizes:
            r = readSizes(text);
            break;
        case ListEditor::Colors:
            r = readColors(text, state_.design, state_.saved);
            break;
        case ListEditor::Reversals:
            r = readReversals(text);
            break;
        }
        applyReading(editor, r, state_.design);
        message_ = readingMessage(editor, r.outcome, state_.messages);
        if (rejectsInput(r.outcome))
            state_.view.InputRejected = true;
        return !message_.empty();
    }

    // OK: true when it beeps. The editor closes unless the text is refused.
    bool editorOk() {
        State& s = state_;
        if (editor_ == "sizes") {
            if (s.view.InputRejected)
                return false;
            editor_.clear();
            if (sizesTotalHundred(s.design)) {
                changed();
                return false;
            }
            message_ = s.messages.MsgSegmentSum;
            restore("sizes");
            return true;
        }
        if (editor_ == "colours") {
            bool beep = false;
            if (!s.view.InputRejected) {
                editor_.clear();
                if (s.design.SegmentCount != s.saved.SavedSegmentCount) {
                    message_ = s.messages.MsgColorCount;
                    beep = true;
                    restore("colours");
                }
            }
            const std::string keep = message_;
            changed();
            message_ = keep;
            return beep;
        }
        if (editor_ == "reversals") {
            if (s.view.InputRejected)
                return false;
            editor_.clear();
            changed();
        }
        return false;
    }

    void cancelEditor() {
        if (!editor_.empty())
            restore(editor_);
        editor_.clear();
        message_.clear();
    }

    // ---- beyond the designed window ----
    val history() const {
        val o = val::object();
        o.set("canUndo", history_->canUndo());
        o.set("canRedo", history_->canRedo());
        o.set("undoName", history_->undoName());
        o.set("redoName", history_->redoName());
        return o;
    }

    void undo() {
        if (history_->canUndo())
            takeBack(history_->undo());
    }
    void redo() {
        if (history_->canRedo())
            takeBack(history_->redo());
    }

    std::string cuttingList(bool centimetres) {
        return cuttingListText(weftora::cuttingList(state_, cuttingOptions(centimetres)));
    }

    // The cutting diagrams of the list, drawn by the desktop's sheet on a surface of its size.
    std::unique_ptr<BrowserSurface> cuttingDiagram(bool centimetres, double width) {
        const CuttingList list = weftora::cuttingList(state_, cuttingOptions(centimetres));
        BrowserSurface metrics(1, 1, 1, {255, 255, 255});
        prepareCuttingSheetFont(metrics);
        const CuttingSheet sheet = cuttingSheet(list, metrics, width, 2000);
        auto s = std::make_unique<BrowserSurface>(
            static_cast<int>(std::ceil(std::max(sheet.width, 1.0))),
            static_cast<int>(std::ceil(std::clamp(sheet.height, 1.0, 16000.0))), canvas_.ratio(),
            Rgb{255, 255, 255});
        if (list.computable)
            drawCuttingSheet(list, sheet, *s);
        return s;
    }

    std::string drift(double percent, bool centimetres) {
        const Units units = centimetres ? Units::Centimetres : Units::Inches;
        const DriftFigures f = driftFigures(state_.design, state_.derived, percent);
        return driftSideText(percent, -1, f.minus, units) + "\n" +
               driftSideText(percent, 1, f.plus, units);
    }

    std::string colourCheck() const {
        std::string out;
        for (const std::string& line :
             colourCheckLines(checkColours(state_.design, state_.palette)))
            out += line + "\n";
        return out;
    }

    double picks() const { return static_cast<double>(rugPicks(state_.design)); }

    std::string pickCardText(double pick, bool centimetres) const {
        std::string out;
        for (const std::string& line :
             pickCardLines(pickCard(state_, static_cast<std::int64_t>(pick)),
                           centimetres ? Units::Centimetres : Units::Inches))
            out += line + "\n";
        return out;
    }

    // One of the drift preview's three rugs (0: the strip `percent` short, 1: as designed, 2:
    // long), drawn by the window's own DrawRug on a surface of the rug's size.
    std::unique_ptr<BrowserSurface> driftRug(int which, double percent) {
        const bool marks = drawsReversalMarks(state_.design);
        const RugBounds b = RugPixelBounds(state_, marks);
        auto s = std::make_unique<BrowserSurface>(std::max(1, static_cast<int>(b.width)),
                                                  std::max(1, static_cast<int>(b.height)),
                                                  canvas_.ratio(), kViewBackground);
        const double factor = 1 + (which - 1) * percent / 100;
        State drifted = driftedState(state_, factor);
        DrawRugAt(drifted, *s, 0, 0, marks);
        return s;
    }

    // The view drawn afresh on a surface of its own at one device pixel to the pixel: an
    // exported picture's drawing.
    std::unique_ptr<BrowserSurface> viewSurface() {
        auto s = std::make_unique<BrowserSurface>(
            static_cast<int>(canvas_.deviceWidth() / canvas_.ratio()),
            static_cast<int>(canvas_.deviceHeight() / canvas_.ratio()), 1.0, kWindowBackground);
        s->setFontName(canvas_.fontName());
        s->setFontSize(canvas_.fontSize());
        s->setFontBold(canvas_.fontBold());
        s->setFontItalic(canvas_.fontItalic());
        s->setForeColor(canvas_.foreColor());
        State copy = state_;
        drawWindowView(copy, *s, state_.view.FabricShown ? WindowView::Plan : WindowView::Rug);
        return s;
    }

  private:
    static CuttingOptions cuttingOptions(bool centimetres) {
        CuttingOptions options;
        options.units = centimetres ? Units::Centimetres : Units::Inches;
        return options;
    }

    void takeBack(const DesignSnapshot& snapshot) {
        cancelEditor();
        putSnapshot(state_, snapshot);
        welcome_ = false;
        message_.clear();
        if (state_.view.FabricShown) {
            canvas_.clear();
            drawWindowView(state_, canvas_, WindowView::Plan);
        } else {
            redraw();
        }
    }

    static ListEditor editorOf(const std::string& which) {
        return which == "sizes"     ? ListEditor::Sizes
               : which == "colours" ? ListEditor::Colors
                                    : ListEditor::Reversals;
    }

    void restore(const std::string& which) {
        State& s = state_;
        if (which == "reversals") {
            const int n = std::clamp(s.saved.SavedReversalCount, 0, kMaxReversals);
            for (int i = 1; i <= n; ++i)
                s.design.ReversalPoints[i] = s.saved.SavedReversalPoints[i];
            s.design.ReversalCount = s.saved.SavedReversalCount;
            return;
        }
        const int n = std::clamp(s.saved.SavedSegmentCount, 0, kMaxSegments);
        for (int i = 1; i <= n; ++i) {
            if (which == "sizes")
                s.design.SegmentSizes[i] = s.saved.SavedSizes[i];
            else
                s.design.SegmentColors[i] = s.saved.SavedColors[i];
        }
        s.design.SegmentCount = s.saved.SavedSegmentCount;
    }

    std::string refusalMessage(AnswerVerdict verdict) const {
        switch (verdict) {
        case AnswerVerdict::Zero:
            return std::string(kMsgZeroNotAllowed);
        case AnswerVerdict::RatioTooLow:
            return state_.messages.MsgRatioTooLow;
        default:
            return state_.messages.MsgNonNumeric;
        }
    }

    // A design change the window shows: the redraw every change ends with, and one undo step.
    void changed(const char* what = "Change") {
        redraw();
        const DesignSnapshot now = takeSnapshot(state_);
        if (!(history_->current() == now))
            history_->push(what, now);
    }

    static bool enoughPixels(State& trial) {
        ComputePixelsPerPick(trial);
        const double across = trial.design.RugWidth.number() * trial.design.PicksPerInch.number() *
                              static_cast<double>(trial.PixelsPerPick);
        return trial.PixelsPerPick >= 1 && across >= 1;
    }

    int tooFewPixelsLine(const DesignRecord& read) const {
        State trial = state_;
        trial.design = read;
        if (enoughPixels(trial))
            return 0;
        const DesignRecord start = startupDesign();
        const std::pair<Value DesignRecord::*, int> fields[] = {{&DesignRecord::RugWidth, 2},
                                                                {&DesignRecord::RugLength, 4},
                                                                {&DesignRecord::PicksPerInch, 6}};
        for (const auto& [field, line] : fields) {
            trial.design = read;
            trial.design.*field = start.*field;
            if (enoughPixels(trial))
                return line;
        }
        return 6;
    }

    static std::string designNameOf(const std::string& fileName) {
        std::string n = fileName.substr(fileName.find_last_of('/') + 1);
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".dmd") == 0)
            n.resize(n.size() - 4);
        return n;
    }

    State state_;
    BrowserSurface canvas_;
    BrowserSurface picture_;
    std::string message_;
    std::string editor_;
    std::string bytes_;
    bool editButtons_ = false;
    bool welcome_ = false;
    bool refusedShwoosh_ = false;
    std::unique_ptr<DesignHistory> history_;
};

namespace {

// The operations of a surface as a view on its list (valid until the next call into the core).
val surfaceOps(BrowserSurface& s) {
    return val(emscripten::typed_memory_view(s.ops().size(), s.ops().data()));
}
// Every text of the list in one string, each ended by a NUL: one crossing instead of one a text.
std::string surfaceTexts(BrowserSurface& s) {
    std::string all;
    for (const std::string& t : s.texts()) {
        // A NUL inside a text (a label can hold any byte) would split it: it shows as a blank.
        const std::size_t from = all.size();
        all.append(t);
        std::replace(all.begin() + static_cast<std::ptrdiff_t>(from), all.end(), '\0', ' ');
        all.push_back('\0');
    }
    return all;
}
std::string surfaceFont(BrowserSurface& s, int i) {
    return s.fonts().at(static_cast<std::size_t>(i));
}
void surfacePlayed(BrowserSurface& s) {
    s.dropTaken();
}
std::unique_ptr<BrowserSurface> makePaper(int width, int height, double ratio,
                                          const std::string& fontName, double fontSize) {
    auto paper = std::make_unique<BrowserSurface>(width, height, ratio, Rgb{255, 255, 255});
    paper->setUnitsPerPoint(20); // twips
    paper->setFontName(fontName);
    paper->setFontSize(fontSize);
    paper->setFontBold(false);
    return paper;
}

} // namespace

EMSCRIPTEN_BINDINGS(weftora) {
    using namespace emscripten;
    class_<BrowserSurface>("Surface")
        .function("deviceWidth", &BrowserSurface::deviceWidth)
        .function("deviceHeight", &BrowserSurface::deviceHeight)
        .function("ops", &surfaceOps)
        .function("texts", &surfaceTexts)
        .function("font", &surfaceFont)
        .function("played", &surfacePlayed);
    function("makePaper", &makePaper);
    class_<WebWindow>("Window")
        .constructor<int, int, double, bool>()
        .function("canvas", &WebWindow::canvas, allow_raw_pointers())
        .function("picture", &WebWindow::picture, allow_raw_pointers())
        .function("scaleX", &WebWindow::scaleX)
        .function("scaleY", &WebWindow::scaleY)
        .function("canvasFontSize", &WebWindow::canvasFontSize)
        .function("redraw", &WebWindow::redraw)
        .function("rugBounds", &WebWindow::rugBounds)
        .function("controls", &WebWindow::controls)
        .function("promptFor", &WebWindow::promptFor)
        .function("answerPrompt", &WebWindow::answerPrompt)
        .function("choosePattern", &WebWindow::choosePattern)
        .function("showFabric", &WebWindow::showFabric)
        .function("designBytes", &WebWindow::designBytes)
        .function("readDesign", &WebWindow::readDesign)
        .function("savedAs", &WebWindow::savedAs)
        .function("printPage", &WebWindow::printPage)
        .function("openEditor", &WebWindow::openEditor)
        .function("editText", &WebWindow::editText)
        .function("editorOk", &WebWindow::editorOk)
        .function("cancelEditor", &WebWindow::cancelEditor)
        .function("history", &WebWindow::history)
        .function("undo", &WebWindow::undo)
        .function("redo", &WebWindow::redo)
        .function("cuttingList", &WebWindow::cuttingList)
        .function("drift", &WebWindow::drift)
        .function("colourCheck", &WebWindow::colourCheck)
        .function("picks", &WebWindow::picks)
        .function("pickCardText", &WebWindow::pickCardText)
        .function("viewSurface", &WebWindow::viewSurface)
        .function("driftRug", &WebWindow::driftRug)
        .function("cuttingDiagram", &WebWindow::cuttingDiagram);
}

} // namespace weftora::web
