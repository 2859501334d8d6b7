// The page's way into the core: one design state, the window's commands as the desktop runs
// them, and the drawings on browser surfaces. The page shows what `controls()` says and passes on
// clicks, typed text and files; the prompts are flows that resume (the page asks, then answers
// here), so nothing blocks the page. The main window's behaviour is the desktop's own window/
// layer (its controls' state, the prompts, the pattern menu, the Fabric command, Get file and
// Save file, undo and the keeping of the unsaved design, the recent designs) behind a platform
// of the page's, whose storage is the browser's (web/src/storage.h).
#include "io/design_file.h"
#include "model/calculations.h"
#include "model/cutting_list.h"
#include "model/defaults.h"
#include "model/drift.h"
#include "model/list_reading.h"
#include "model/prompt_checks.h"
#include "model/screen_layout.h"
#include "render/cutting_diagram.h"
#include "render/fabric_plan.h"
#include "render/guide_band.h"
#include "render/palette_chart.h"
#include "render/rug_image.h"
#include "render/rug_views.h"
#include "render/summary.h"
#include "render/window_view.h"
#include "web/src/browser_surface.h"
#include "web/src/export_svg.h"
#include "web/src/storage.h"
#include "window/design_keeper.h"
#include "window/fabric_command.h"
#include "window/file_commands.h"
#include "window/list_editors.h"
#include "window/main_window.h"
#include "window/pattern_menu.h"
#include "window/platform.h"
#include "window/prompts.h"
#include "window/recent_designs.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace weftora::web {

namespace {

using emscripten::val;

constexpr double kTwipsPerPixel = 15;
constexpr const char* kTimesNewRoman = "Times New Roman";
constexpr Rgb kWindowColour{192, 255, 255};

using PromptCommand = void (*)(MainWindow&);

// The page's names are the browser's strings, always UTF-8: shown as they are.
void saveFileOfPage(MainWindow& w) {
    saveFile(w, [](const std::string& name) { return name; });
}

// The commands that ask through the input box: the parameter buttons' numeric prompts and Save
// file, each with the name of its undo step as the desktop's menu gives it.
struct AskingCommand {
    PromptCommand run;
    const char* step;
};
const AskingCommand* promptOf(const std::string& button) {
    static const std::map<std::string, AskingCommand> commands{
        {"Command1", {&onRugWidthClicked, "rug width"}},
        {"Command2", {&onRugLengthClicked, "rug length"}},
        {"Command3", {&onPicksPerInchClicked, "picks per inch"}},
        {"Command4", {&onUnwovenWidthClicked, "unwoven width"}},
        {"Command5", {&onRepeatRatioClicked, "repeat ratio"}},
        {"Command7", {&onShwooshIncrementClicked, "Shwoosh increment"}},
        {"menu13", {&saveFileOfPage, "Save file"}}};
    const auto it = commands.find(button);
    return it == commands.end() ? nullptr : &it->second;
}

// A key no earlier visit has used for its kept design: the time and a random figure.
std::string visitKey() {
    // Called as plain functions: embind's method calls need thread-local storage.
    const auto figure = [](const char* object, const char* method, double scale) {
        return std::to_string(
            static_cast<long long>(val::global(object)[method]().as<double>() * scale));
    };
    return figure("Date", "now", 1) + "-" + figure("Math", "random", 1e9);
}

// The page as the window layer's platform. The input box cannot wait for the page inside a
// call, so a prompt runs again from its start with the answers given so far (a prompt's refused
// answers change nothing but the message): the box asked for past the last answer is the one the
// page shows next, and that run is cancelled there and its effects set aside by the caller.
class PagePlatform final : public Platform {
  public:
    struct Box {
        std::string prompt, title, text;
        int left = 0, top = 0;
        bool path = false; // a path to complete: the cursor at its end
    };

    PagePlatform(int screenWidth, int screenHeight)
        : width_(screenWidth), height_(screenHeight), printer_(1, 1, 1, {255, 255, 255}),
          storage_(visitKey()) {}

    PageStorage& storage() { return storage_; }
    const PageStorage& storage() const { return storage_; }

    // The answers of the next run, and what it does when it asks for one more.
    void script(const std::vector<std::string>& answers, std::function<void()> onAsked) {
        answers_ = &answers;
        next_ = 0;
        beepsSinceAnswer_ = 0;
        asked_.reset();
        onAsked_ = std::move(onAsked);
    }
    const std::optional<Box>& asked() const { return asked_; }
    int beepsSinceAnswer() const { return beepsSinceAnswer_; }
    // The beeps since the last take.
    int takeBeeps() { return std::exchange(beepsSinceAnswer_, 0); }

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText, int leftTwips, int topTwips) override {
        if (answers_ && next_ < answers_->size()) {
            beepsSinceAnswer_ = 0;
            return (*answers_)[next_++];
        }
        if (!asked_) {
            asked_ = Box{prompt, title, defaultText, leftTwips, topTwips};
            if (onAsked_)
                onAsked_();
        }
        return {}; // the run ends as on Cancel
    }
    std::string pathBox(const std::string& prompt, const std::string& title,
                        const std::string& proposed, int leftTwips, int topTwips) override {
        const bool wasAsked = asked_.has_value();
        std::string answer = inputBox(prompt, title, proposed, leftTwips, topTwips);
        if (!wasAsked && asked_)
            asked_->path = true;
        return answer;
    }
    void beep() override { ++beepsSinceAnswer_; }

    double twipsPerPixelX() const override { return kTwipsPerPixel; }
    double twipsPerPixelY() const override { return kTwipsPerPixel; }
    double screenWidthTwips() const override { return width_ * kTwipsPerPixel; }
    double screenHeightTwips() const override { return height_ * kTwipsPerPixel; }
    // The page knows of one font of the design's: whether the browser has Times New Roman.
    void setTimesNewRoman(bool has) { timesNewRoman_ = has; }
    std::vector<std::string> screenFonts() const override {
        return timesNewRoman_ ? std::vector<std::string>{kTimesNewRoman}
                              : std::vector<std::string>{};
    }
    std::vector<std::string> printerFonts() const override { return {}; }
    std::string currentFolder() const override { return {}; }
    std::string homeFolder() const override { return "/"; }
    std::vector<std::string> mountedVolumes() const override { return {"/"}; }
    // The page keeps its designs and the unsaved one in the browser's storage, not in folders.
    std::string stateFolder() const override { return "the browser's storage"; }
    bool makeStateFolder() override { return true; }
    DesignFiles& designFiles() override { return storage_; }
    std::unique_ptr<KeptDesigns> keptDesigns() override { return storage_.keptDesigns(); }
    Surface& printer() override { return printer_; }
    void setPrintFallbackPdf(const std::string&) override {}
    void setPrintJobTitle(const std::string&) override {}
    PrintOutcome lastPrintOutcome() const override { return {}; }
    std::string openFileDialog(const std::string&, const std::string&,
                               const std::vector<std::string>&) override {
        return {};
    }
    FileAnswer saveFileDialog(const std::string&, const std::string&,
                              const std::vector<std::string>&) override {
        return {};
    }
    std::string setting(const std::string& key) const override { return storage_.setting(key); }
    void setSetting(const std::string& key, const std::string& value) override {
        storage_.setSetting(key, value);
        // A design read or saved stays in the browser's storage while it is a recent one.
        storage_.keepFilesNamed(recentDesigns(*this));
    }

  private:
    int width_, height_;
    bool timesNewRoman_ = false;
    BrowserSurface printer_;
    const std::vector<std::string>* answers_ = nullptr;
    std::size_t next_ = 0;
    int beepsSinceAnswer_ = 0;
    std::optional<Box> asked_;
    std::function<void()> onAsked_;
    PageStorage storage_;
};

// What a prompt's run may change in the window, to be put back.
struct WindowSnapshot {
    State state;
    std::array<ControlState, kControlCount> controls;
    std::optional<State> shown;
};

WindowSnapshot snapshotOf(const MainWindow& w) {
    WindowSnapshot s{w.state(), {}, w.shownState()};
    for (std::size_t i = 0; i < kControlCount; ++i)
        s.controls[i] = w.control(static_cast<Control>(i));
    return s;
}

void putBack(MainWindow& w, const WindowSnapshot& s) {
    w.state() = s.state;
    w.shownState() = s.shown;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const Control role = static_cast<Control>(i);
        const ControlState& c = s.controls[i];
        w.setText(role, c.text);
        w.setShown(role, c.visible);
        w.setEnabled(role, c.enabled);
        w.setGeometry(role, c.geometry);
        w.setFontPoints(role, c.fontPoints);
    }
}

} // namespace

class WebWindow : private WindowObserver {
  public:
    // The page's size in CSS pixels stands for the screen; 15 twips to the pixel as the desktop.
    WebWindow(int screenWidth, int screenHeight, double devicePixelRatio, bool timesNewRoman)
        : platform_(screenWidth, screenHeight),
          canvas_(windowCanvasWidth(screenWidth), windowCanvasHeight(screenHeight),
                  devicePixelRatio, kWindowBackground),
          picture_(static_cast<int>(5895 / kTwipsPerPixel * screenWidth / 1024.0 + 0.5),
                   static_cast<int>(6375 / kTwipsPerPixel * screenWidth / 1024.0 + 0.5),
                   devicePixelRatio, kWindowColour),
          window_(platform_, canvas_, picture_), state_(window_.state()) {
        window_.setObserver(this);
        state_ = startupState();
        platform_.setTimesNewRoman(timesNewRoman);
        setWindowDesignFont(canvas_);
        // The desktop's load sequence: the layout of this screen, the font, the controls'
        // places, the start-up design drawn and the welcome.
        window_.loadSequence();
        keeper_ = std::make_unique<DesignKeeper>(window_);
    }

    // The window layer itself, for the page's tool windows (web/src/colour_check.h, guide.h).
    MainWindow* core() { return &window_; }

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
        window_.RedrawDesign();
        window_.showButtonsForPatternKind();
        window_.setEnabled(Control::FabricItem, true);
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
        o.set("editButtons", window_.shown(Control::RugWidthButton));
        o.set("shwoosh", window_.shown(Control::ShwooshButton));
        o.set("zigzag", window_.shown(Control::ReversalsButton));
        o.set("fabricEnabled", window_.control(Control::FabricItem).enabled);
        o.set("fabricShown", state_.view.FabricShown);
        o.set("message", message());
        o.set("welcome", window_.shown(Control::WelcomeLine));
        o.set("editor", editor());
        o.set("designName", state_.file.DesignName);
        return o;
    }

    // The designed controls as the window layer has them now: name, kind, text, whether shown
    // and enabled, place in pixels, font size, colours and frame. Menu items and the image are
    // the page's own; the desktop's file picker is the browser's.
    val controlTable() const {
        val rows = val::array();
        int n = 0;
        for (const ControlDesign& d : controlDesigns()) {
            if (d.kind == ControlKind::MenuItem || d.kind == ControlKind::Image ||
                d.role == Control::DisplayFileButton)
                continue;
            const ControlState& c = window_.control(d.role);
            val o = val::object();
            o.set("name", std::string(d.objectName));
            o.set("kind", std::string(kindName(d.kind)));
            o.set("text", c.text);
            o.set("visible", c.visible);
            o.set("enabled", c.enabled);
            o.set("x", c.geometry.x);
            o.set("y", c.geometry.y);
            o.set("width", c.geometry.width);
            o.set("height", c.geometry.height);
            o.set("fontPoints", c.fontPoints);
            if (d.background)
                o.set("background", cssColour(*d.background));
            if (d.foreground)
                o.set("foreground", cssColour(*d.foreground));
            o.set("bordered", d.bordered);
            rows.set(n++, o);
        }
        return rows;
    }

    // Counts the changes of the controls, so that the page reads the table only after one.
    int controlsVersion() const { return controlsVersion_; }

    // ---- the numeric prompts ----
    // The window layer's prompt of the button: the box it asks with first ({} for a button
    // without a prompt).
    val promptFor(const std::string& button) {
        promptCommand_ = promptOf(button);
        if (!promptCommand_)
            return val::object();
        platform_.takeBeeps();
        before_ = snapshotOf(window_);
        answers_.clear();
        return runPrompt()["box"];
    }

    // One answer to the box: {done} when the prompt ends, else the next box; whether to beep and
    // the message either way. The page asks again when it is not done.
    val answerPrompt(const std::string& button, const std::string& answer) {
        if (!promptCommand_ || promptOf(button) != promptCommand_) {
            val o = val::object();
            o.set("done", true);
            o.set("beep", false);
            return o;
        }
        answers_.push_back(answer);
        return runPrompt();
    }

    // ---- the menu bar ----
    void choosePattern(int kind) {
        switch (std::clamp(kind, 0, 2)) {
        case 0:
            onDiamondClicked(window_);
            break;
        case 1:
            onShwooshClicked(window_);
            break;
        default:
            onZigZagClicked(window_);
            break;
        }
        static const char* const kSteps[] = {"Diamond", "Shwoosh", "ZigZag"};
        keeper_->afterCommand(kSteps[std::clamp(kind, 0, 2)], false);
    }

    void showFabric() {
        onFabricClicked(window_);
        keeper_->afterCommand("Fabric", false);
    }

    // The .dmd bytes of the design, as the desktop's Save file writes them.
    val designBytes() {
        bytes_ = designFileText(state_.design, state_.labels);
        return val(emscripten::typed_memory_view(
            bytes_.size(), reinterpret_cast<const unsigned char*>(bytes_.data())));
    }

    // Reads a file given to the page as Get file and Display read a picked one: the design
    // changes only when the whole file is sound and drawable; else the message, with a beep.
    val readDesign(const std::string& name, const std::string& bytes) {
        const std::string path = "/" + name;
        platform_.storage().putFile(path, bytes);
        return opened(path);
    }

    // ---- the browser's storage ----
    // The storage's sink and what it held at the start (web/app/storage.js); the keeping then
    // starts, offering what an earlier visit kept.
    void startStorage(val sink, val entries, val openVisits) {
        platform_.storage().attach(std::move(sink), std::move(entries), std::move(openVisits));
        // A design read or saved before the storage was there is kept as a recent one now.
        platform_.storage().keepFilesNamed(recentDesigns(platform_));
        keeper_->start();
    }

    // The key this visit keeps its unsaved design by (the page holds a lock of that name).
    std::string visitKey() const { return platform_.storage().visitKey(); }

    // The recent designs, most recent first, by the names they are opened with.
    val recent() const {
        val list = val::array();
        int n = 0;
        for (const std::string& path : recentDesigns(platform_))
            list.set(n++, path);
        return list;
    }
    val openRecent(const std::string& path) { return opened(path); }

    // A save the page could not put on disk (the picker cancelled, the file refused): the design
    // is in the page's storage only, and the weaver is told so.
    void notWritten(const std::string& path, const std::string& reason) {
        platform_.takeBeeps();
        window_.showMessage(withArgs(translate("Files", "The design was not saved: %1"),
                                     {path.substr(path.rfind('/') + 1) + ": " + reason}));
    }

    // The printed page on a surface of paper-sized pixels: the plan while shown, else the sheet.
    void printPage(BrowserSurface& paper) {
        // The rug sheet draws the rug on the window too: the figures settled as for a redraw.
        if (!state_.view.FabricShown)
            prepareRedraw(state_);
        weftora::printPage(state_, canvas_, paper);
    }

    // ---- the list editors ----
    // The window layer's editors: "sizes", "colours" or "reversals". Gives the text the editor
    // opens with.
    std::string openEditor(const std::string& which) {
        cancelEditor();
        platform_.takeBeeps();
        const EditorControls& e = editorControls(which);
        if (e.box == Control::ColourBox)
            picture_.clear();
        e.open(window_);
        keeper_->afterCommand(e.step, false);
        return window_.control(e.box).text;
    }

    // Every change of the text reads the whole list again; true when it beeps.
    bool editText(const std::string& which, const std::string& text) {
        platform_.takeBeeps();
        window_.typed(editorControls(which).box, text);
        return platform_.takeBeeps() > 0;
    }

    // OK: true when it beeps. The editor closes unless the text is refused.
    bool editorOk() {
        const std::string which = editor();
        if (which.empty())
            return false;
        platform_.takeBeeps();
        editorControls(which).ok(window_);
        keeper_->afterCommand(editorControls(which).step, false);
        return platform_.takeBeeps() > 0;
    }

    void cancelEditor() {
        const std::string which = editor();
        cancelOpenEditors(window_);
        if (!which.empty())
            keeper_->afterCommand(editorControls(which).step, false);
    }

    // ---- beyond the designed window ----
    // The undo entries' texts and states, and the keeping's note (the offer of a kept design).
    val history() const {
        val o = val::object();
        o.set("canUndo", keeper_->canUndo());
        o.set("canRedo", keeper_->canRedo());
        o.set("undoText", keeper_->undoText());
        o.set("redoText", keeper_->redoText());
        o.set("canRestore", keeper_->canRestore());
        o.set("note", keeper_->note());
        return o;
    }

    // A change made by a tool window (the guide's corrected ratio): one step to undo.
    void designStep(const std::string& what) { keeper_->afterCommand(what, false); }
    void undo() { keeper_->undo(); }
    void redo() { keeper_->redo(); }
    void restore() { keeper_->restore(); }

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

    // The band around the pick on that rug: {shown, rowTop, rowBottom, width, height, doneTop,
    // currentTop}.
    val guideBand(double pick, int imageWidth, int imageHeight, int bandWidth,
                  int bandHeight) const {
        const GuideBand g = weftora::guideBand(state_, static_cast<std::int64_t>(pick), imageWidth,
                                               imageHeight, bandWidth, bandHeight);
        val o = val::object();
        o.set("shown", g.shown);
        o.set("rowTop", g.rowTop);
        o.set("rowBottom", g.rowBottom);
        o.set("width", g.width);
        o.set("height", g.height);
        o.set("doneTop", g.doneTop);
        o.set("currentTop", g.currentTop);
        return o;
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
        drawWindowView(state_, *s, state_.view.FabricShown ? WindowView::Plan : WindowView::Rug);
        return s;
    }

    // The view as the SVG the desktop's Export writes of it, width x height pixels.
    std::string viewSvg(int width, int height) const {
        return windowSvg(state_, canvas_, width, height);
    }

  private:
    static CuttingOptions cuttingOptions(bool centimetres) {
        CuttingOptions options;
        options.units = centimetres ? Units::Centimetres : Units::Inches;
        return options;
    }

    // Opens a design in the page's storage as the desktop opens a path: the step named after
    // the file when it was read.
    val opened(const std::string& path) {
        const bool ok = openDesignPath(window_, path);
        platform_.takeBeeps(); // the page beeps on a refusal itself
        keeper_->afterCommand("Open", true);
        val o = val::object();
        o.set("ok", ok);
        o.set("message", message());
        return o;
    }

    static const char* kindName(ControlKind kind) {
        switch (kind) {
        case ControlKind::Button:
            return "button";
        case ControlKind::TextBox:
            return "input";
        case ControlKind::Label:
            return "label";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::Image:
        case ControlKind::MenuItem:
            break;
        }
        return "other";
    }
    static std::string cssColour(Rgb c) {
        return "rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " +
               std::to_string(c.b) + ")";
    }

    struct EditorControls {
        Control frame, box;
        void (*open)(MainWindow&);
        void (*ok)(MainWindow&);
        const char* step;
    };
    static const EditorControls& editorControls(const std::string& which) {
        static const EditorControls sizes{Control::SizeFrame, Control::SizeBox, &onSizesClicked,
                                          &onSizesOkClicked, "segment sizes"};
        static const EditorControls colours{Control::ColourFrame, Control::ColourBox,
                                            &onColoursClicked, &onColoursOkClicked,
                                            "segment colors"};
        static const EditorControls reversals{Control::ReversalFrame, Control::ReversalBox,
                                              &onReversalsClicked, &onReversalsOkClicked,
                                              "reversal points"};
        return which == "sizes" ? sizes : which == "colours" ? colours : reversals;
    }
    // The editor open, by its frame.
    std::string editor() const {
        for (const char* which : {"sizes", "colours", "reversals"})
            if (window_.shown(editorControls(which).frame))
                return which;
        return {};
    }

    std::string message() const {
        return window_.messageShown() ? window_.control(Control::MessageLine).text : std::string();
    }

    // Runs the prompt from its start with the answers so far; {box} when it asks for another.
    val runPrompt() {
        if (!answers_.empty())
            putBack(window_, before_);
        std::optional<WindowSnapshot> asking;
        platform_.script(answers_, [&] { asking = snapshotOf(window_); });
        promptCommand_->run(window_);
        val o = val::object();
        o.set("beep", platform_.beepsSinceAnswer() > 0);
        if (const auto& box = platform_.asked()) {
            putBack(window_, *asking);
            val b = val::object();
            b.set("title", box->title);
            b.set("prompt", box->prompt);
            b.set("text", box->text);
            b.set("left", box->left);
            b.set("top", box->top);
            b.set("path", box->path);
            o.set("box", b);
            o.set("done", false);
        } else {
            keeper_->afterCommand(std::exchange(promptCommand_, nullptr)->step, false);
            o.set("done", true);
        }
        o.set("message", message());
        return o;
    }

    void controlChanged(Control) override { ++controlsVersion_; }
    void focusRequested(Control) override {}
    void tabOrderChanged() override {}
    void redrawn() override {}

    int controlsVersion_ = 0;
    PagePlatform platform_;
    BrowserSurface canvas_;
    BrowserSurface picture_;
    MainWindow window_;
    State& state_;
    std::string bytes_;
    std::unique_ptr<DesignKeeper> keeper_;
    // The prompt under way: its command, the window before it and the answers given.
    const AskingCommand* promptCommand_ = nullptr;
    WindowSnapshot before_;
    std::vector<std::string> answers_;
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
    class_<MainWindow>("CoreWindow");
    class_<WebWindow>("Window")
        .constructor<int, int, double, bool>()
        .function("core", &WebWindow::core, allow_raw_pointers())
        .function("canvas", &WebWindow::canvas, allow_raw_pointers())
        .function("picture", &WebWindow::picture, allow_raw_pointers())
        .function("scaleX", &WebWindow::scaleX)
        .function("scaleY", &WebWindow::scaleY)
        .function("canvasFontSize", &WebWindow::canvasFontSize)
        .function("redraw", &WebWindow::redraw)
        .function("rugBounds", &WebWindow::rugBounds)
        .function("controls", &WebWindow::controls)
        .function("controlTable", &WebWindow::controlTable)
        .function("controlsVersion", &WebWindow::controlsVersion)
        .function("promptFor", &WebWindow::promptFor)
        .function("answerPrompt", &WebWindow::answerPrompt)
        .function("choosePattern", &WebWindow::choosePattern)
        .function("showFabric", &WebWindow::showFabric)
        .function("designBytes", &WebWindow::designBytes)
        .function("readDesign", &WebWindow::readDesign)
        .function("startStorage", &WebWindow::startStorage)
        .function("recent", &WebWindow::recent)
        .function("visitKey", &WebWindow::visitKey)
        .function("openRecent", &WebWindow::openRecent)
        .function("notWritten", &WebWindow::notWritten)
        .function("printPage", &WebWindow::printPage)
        .function("openEditor", &WebWindow::openEditor)
        .function("editText", &WebWindow::editText)
        .function("editorOk", &WebWindow::editorOk)
        .function("cancelEditor", &WebWindow::cancelEditor)
        .function("history", &WebWindow::history)
        .function("designStep", &WebWindow::designStep)
        .function("undo", &WebWindow::undo)
        .function("redo", &WebWindow::redo)
        .function("restore", &WebWindow::restore)
        .function("cuttingList", &WebWindow::cuttingList)
        .function("drift", &WebWindow::drift)
        .function("viewSurface", &WebWindow::viewSurface)
        .function("viewSvg", &WebWindow::viewSvg)
        .function("driftRug", &WebWindow::driftRug)
        .function("guideBand", &WebWindow::guideBand)
        .function("cuttingDiagram", &WebWindow::cuttingDiagram);
}

} // namespace weftora::web
