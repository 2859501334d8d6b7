// The main window: builds the controls at their designed places, runs the load sequence once,
// and holds the procedures that the commands share.
#include "ui/form1.h"

#include "model/calculations.h"
#include "model/defaults.h"
#include "model/screen_layout.h"
#include "render/palette_chart.h"
#include "render/reference_layout.h"
#include "render/summary.h"
#include "render/window_view.h"
#include "ui/accessibility.h"
#include "ui/app_icon.h"
#include "ui/commands.h"
#include "ui/context_menu.h"
#include "ui/form3.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

constexpr Rgb kWindowColour{192, 255, 255};
constexpr Rgb kPanelColour{128, 255, 255};
// Below the summary's last line (the ZigZag's reversal list) with room for its text.
constexpr double kLayoutBottom = 9300;
const char* const kTimesNewRoman = "Times New Roman";

QFont controlFont(double points = 8.25) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The text role drawn over a background role.
QPalette::ColorRole textOn(QPalette::ColorRole background) {
    switch (background) {
    case QPalette::Button:
        return QPalette::ButtonText;
    case QPalette::Base:
        return QPalette::Text;
    default:
        return QPalette::WindowText;
    }
}

// A background the design fixes comes with black text, so that a dark desktop theme cannot put
// its light text on it. Disabled text keeps the theme's colour, so that it still looks disabled.
void setBackground(QWidget* w, Rgb colour, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(role, toQColor(colour));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, textOn(role), Qt::black);
    w->setPalette(p);
    if (role == QPalette::Window)
        w->setAutoFillBackground(true);
}

void setForeground(QWidget* w, Rgb colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, toQColor(colour));
    p.setColor(QPalette::ButtonText, toQColor(colour));
    p.setColor(QPalette::Text, toQColor(colour));
    w->setPalette(p);
}

// A button of a designed colour. Styles paint the button colour as a pale gradient or not at
// all, so the face is a solid style sheet fill, with raised edges of its own colour that sink
// while it is pressed.
void setButtonFace(QPushButton* b, Rgb colour) {
    setBackground(b, colour, QPalette::Button);
    const QString rgb = QStringLiteral("rgb(%1, %2, %3)").arg(colour.r).arg(colour.g).arg(colour.b);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                    " border: 2px outset %1; }"
                                    " QPushButton:pressed { border-style: inset; }")
                         .arg(rgb));
}

int pixels(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

// The canvas surface as the widget uses it: notes the area that drawing has touched since the
// last clear, so that a clear erases and repaints that area only instead of the whole
// screen-sized image. The background is the one it was made with.
class CanvasWidget::TrackedSurface : public CanvasSurface {
  public:
    TrackedSurface(CanvasWidget& widget, int width, int height, Rgb background, double ratio)
        : CanvasSurface(width, height, background, ratio), widget_(widget),
          background_(background) {
        // A change that comes by any other way may have touched anything.
        setChangedCallback([this] {
            if (endingBatch_)
                batchReported_ = true;
            else if (!tracking_)
                untracked();
        });
    }

    void clear() override {
        Tracking t(*this);
        if (unknown_) {
            CanvasSurface::clear();
            widget_.update();
        } else {
            if (!drawn_.isEmpty())
                CanvasSurface::drawFilledBox(drawn_.left(), drawn_.top(), drawn_.right() + 1,
                                             drawn_.bottom() + 1, background_);
            moveTo(0, 0);
            widget_.update(drawn_);
        }
        unknown_ = false;
        drawn_ = {};
    }
    void beginBoxes() override {
        Tracking t(*this);
        CanvasSurface::beginBoxes();
        inBatch_ = true;
    }
    void endBoxes() override {
        endingBatch_ = true;
        batchReported_ = false;
        CanvasSurface::endBoxes();
        endingBatch_ = false;
        inBatch_ = false;
        // A batch that changed the image by a way this class does not see.
        if (batchReported_ && batch_.isEmpty())
            untracked();
        widget_.update(batch_);
        batch_ = {};
    }
    // The rug image's runs, written straight into the pixels, keep to the area it names.
    void endRunRaster() override {
        Tracking t(*this);
        CanvasSurface::endRunRaster();
        touched(rasterArea(), 1);
    }

  protected:
    void drawLine(double x1, double y1, double x2, double y2) override {
        Tracking t(*this);
        CanvasSurface::drawLine(x1, y1, x2, y2);
        touched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), drawWidth() + 1);
    }
    void drawBox(double x1, double y1, double x2, double y2) override {
        Tracking t(*this);
        CanvasSurface::drawBox(x1, y1, x2, y2);
        touched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), drawWidth() + 1);
    }
    void drawFilledBox(double x1, double y1, double x2, double y2, Rgb colour) override {
        Tracking t(*this);
        CanvasSurface::drawFilledBox(x1, y1, x2, y2, colour);
        touched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), 1);
    }
    void drawFilledBoxes(const FilledBoxItem* boxes, std::size_t count) override {
        Tracking t(*this);
        CanvasSurface::drawFilledBoxes(boxes, count);
        if (count == 0)
            return;
        double left = boxes[0].x1, right = left, top = boxes[0].y1, bottom = top;
        bool sound = true;
        for (std::size_t i = 0; i < count; ++i) {
            const FilledBoxItem& b = boxes[i];
            for (double x : {b.x1, b.x2}) {
                sound = sound && std::isfinite(x);
                left = std::min(left, x), right = std::max(right, x);
            }
            for (double y : {b.y1, b.y2}) {
                sound = sound && std::isfinite(y);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        touched(sound ? QRectF(QPointF(left, top), QPointF(right, bottom))
                      : QRectF(qQNaN(), qQNaN(), 0, 0),
                1);
    }
    void drawText(double x, double y, const std::string& text) override {
        Tracking t(*this);
        CanvasSurface::drawText(x, y, text);
        // Beyond the advance by a share of the line, for italic overhang and smoothing.
        const double line = lineHeight();
        touched(QRectF(x, y, textWidth(text), line), 2 + line / 4);
    }

  private:
    void untracked() {
        unknown_ = true;
        widget_.update();
    }

    // Marks the drawing calls of this class, whose changes it reports itself.
    struct Tracking {
        explicit Tracking(TrackedSurface& s) : s_(s), was_(s.tracking_) { s.tracking_ = true; }
        ~Tracking() { s_.tracking_ = was_; }
        TrackedSurface& s_;
        bool was_;
    };

    void touched(const QRectF& area, double margin) {
        // Beyond any screen, or not a number: count it as the whole surface, and keep the
        // conversion to whole pixels sound.
        constexpr int kFar = 1000000;
        const auto near = [](double v) { return v > -kFar && v < kFar; };
        if (!(near(area.left()) && near(area.right()) && near(area.top()) && near(area.bottom())))
            return touched(QRect(-kFar, -kFar, 2 * kFar, 2 * kFar));
        touched(area.adjusted(-margin, -margin, margin, margin).toAlignedRect());
    }
    void touched(const QRect& area) {
        if (area.isEmpty())
            return;
        drawn_ |= area;
        if (inBatch_)
            batch_ |= area;
        else
            widget_.update(area);
    }

    CanvasWidget& widget_;
    const Rgb background_;
    bool tracking_ = false;
    bool unknown_ = false;
    bool inBatch_ = false;
    bool endingBatch_ = false;
    bool batchReported_ = false;
    QRect drawn_;
    QRect batch_;
};

CanvasWidget::CanvasWidget(int width, int height, Rgb background, QWidget* parent)
    : QWidget(parent), made_(width, height), background_(background) {
    // Device pixels of the screen the widget opens on (2 to the pixel with QT_SCALE_FACTOR=2),
    // so that text, lines and runs are drawn at the screen's own resolution.
    surface_ =
        std::make_unique<TrackedSurface>(*this, width, height, background, devicePixelRatioF());
    // The image covers the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CanvasWidget::~CanvasWidget() = default;

CanvasSurface& CanvasWidget::surface() {
    return *surface_;
}

void CanvasWidget::followDevicePixelRatio(double ratio) {
    if (!(ratio > 0 && std::isfinite(ratio)) || ratio == surface_->devicePixelRatio())
        return;
    surface_->setDevicePixelRatio(ratio);
    if (surface_->devicePixelRatio() == ratio)
        emit devicePixelRatioChanged();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    // A window moved to a screen of another ratio (or a screen whose ratio changed) repaints
    // whole; the image is drawn again at the new ratio first, never shown scaled.
    followDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    const QRect r = event->rect();
    const QImage& image = surface_->image();
    // The source in the image's device pixels.
    const double ratio = image.devicePixelRatio();
    p.drawImage(QRectF(r), image,
                QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
    // Beyond an image that could not grow with the widget, the window's background.
    const QRegion beyond = QRegion(r).subtracted(QRegion(QRect({0, 0}, surface_->logicalSize())));
    for (const QRect& b : beyond)
        p.fillRect(b, toQColor(background_));
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    // As large as the widget shows and never below the size it was made with: the room a huge
    // window took goes again once the window is small.
    const QSize want = made_.expandedTo(size());
    if (want != surface_->logicalSize())
        surface_->resize(want.width(), want.height());
}

Form1::Form1(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral(" Weftora version of March 1, 2004 "));
    setWindowIcon(weftoraIcon());
    createControls();
    connectCommands();
    loadSequence();
    installAccessibility(*this);
    installContextCommands(*this);
}

Form1::~Form1() = default;

void Form1::createControls() {
    // The canvas covers the whole screen from the start, so the first redraw, made before the
    // window is shown, loses nothing when the window then opens maximized.
    const int screenW = pixels(platform_.screenWidthTwips() / platform_.twipsPerPixelX());
    const int screenH = pixels(platform_.screenHeightTwips() / platform_.twipsPerPixelY());
    // The client stands in a scroll area, so that a window smaller than the layout can still
    // reach every control and the whole rug; at the layout's size or above it fills the window
    // as before and no scroll bar shows.
    scroller = new QScrollArea(this);
    scroller->setObjectName("clientScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    client = new CanvasWidget(windowCanvasWidth(screenW), windowCanvasHeight(screenH),
                              kWindowBackground, scroller);
    client->setObjectName("client");
    scroller->setWidget(client);
    setCentralWidget(scroller);
    // Form1's own font and pen, as designed; the load sequence changes the font.
    CanvasSurface& form = canvas();
    setWindowDesignFont(form);
    placeTwips(this, 525, 1635, 11430, 8805);

    auto button = [this](QPushButton*& b, const char* name, const char* caption, double left,
                         double top, double width, double height) {
        b = new QPushButton(QString::fromUtf8(caption), client);
        b->setObjectName(name);
        b->setFont(controlFont());
        placeTwips(b, left, top, width, height);
        tabOrder_.push_back(b);
    };
    button(Command1, "Command1", " ", 150, 428, 301, 262);
    button(Command2, "Command2", " ", 150, 888, 301, 262);
    button(Command3, "Command3", " ", 150, 1348, 301, 262);
    button(Command5, "Command5", " ", 150, 1800, 301, 262);
    button(Command7, "Command7", " ", 150, 3000, 301, 262);
    button(Command11, "Command11", " ", 150, 3000, 301, 262);
    button(Command8, "Command8", " ", 150, 4936, 301, 262);
    button(Command9, "Command9", " ", 150, 6040, 301, 262);
    button(Command4, "Command4", " ", 150, 6720, 301, 262);
    button(Command12, "Command12", "Read and diplay this file", 3600, 120, 3735, 495);
    button(Command6, "Command6", "OK", 5760, 2160, 495, 375);
    button(Command16, "Command16", "Cancel", 7800, 2160, 975, 375);
    button(Command10, "Command10", "OK", 5760, 2640, 495, 375);
    button(Command15, "Command15", "Cancel", 7800, 2640, 975, 375);
    button(Command13, "Command13", "OK", 1200, 2760, 495, 375);
    button(Command14, "Command14", "Cancel", 3360, 2760, 975, 375);
    setButtonFace(Command1, kRed);
    setButtonFace(Command3, kRed);
    setButtonFace(Command12, {0, 255, 255});

    auto text = [this](QLineEdit*& t, const char* name, double left, double top, double width,
                       double height) {
        t = new QLineEdit(QString::fromUtf8(name), client);
        t->setObjectName(name);
        t->setFont(controlFont());
        placeTwips(t, left, top, width, height);
        tabOrder_.push_back(t);
    };
    text(ColorText, "ColorText", 7080, 1680, 2055, 285);
    text(SizeText, "SizeText", 7080, 1800, 2055, 285);
    text(RevText, "RevText", 2880, 1920, 1815, 285);
    setBackground(RevText, {255, 255, 255}, QPalette::Base);

    auto label = [this](QLabel*& l, const char* name, const char* caption, double left, double top,
                        double width, double height, Rgb background, bool border) {
        l = new QLabel(QString::fromUtf8(caption), client);
        l->setObjectName(name);
        l->setFont(controlFont());
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (border) {
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
        }
        setBackground(l, background, QPalette::Window);
        placeTwips(l, left, top, width, height);
    };
    label(Label1, "Label1", "no label", 5160, 120, 4815, 2175, kWindowColour, false);
    label(Label2, "Label2", " ", 1080, 360, 2775, 2265, kWindowColour, false);
    label(Label3, "Label3", " ", 840, 1680, 3975, 1575, kPanelColour, true);
    label(Label4, "Label4", "Enter numbers", 960, 1920, 1815, 615, kPanelColour, false);
    label(Label5, "Label5", " ", 5160, 1560, 4215, 1695, kPanelColour, true);
    label(Label6, "Label6", "enter data", 5250, 1680, 1575, 855, kPanelColour, false);
    label(Label7, "Label7", " ", 5160, 1200, 4215, 1575, kPanelColour, true);
    label(Label8, "Label8", "Label8", 5400, 1440, 1575, 615, kPanelColour, false);
    setForeground(Label1, kRed);
    setForeground(Label2, kRed);
    Label1->setFont(controlFont(18));
    Label2->setFont(controlFont(12));

    Picture1 = new CanvasWidget(pixels(5895 / platform_.twipsPerPixelX()),
                                pixels(6375 / platform_.twipsPerPixelY()), kWindowColour, client);
    Picture1->setObjectName("Picture1");
    placeTwips(Picture1, 4560, 3720, 5895, 6375);
    Image1 = new QLabel(client);
    Image1->setObjectName("Image1");
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(Image1, 5520, 3720, 615, 495);

    // The editors' frames stand below the text boxes and buttons that sit on them.
    for (QLabel* l : {Label3, Label5, Label7})
        l->lower();
    for (QWidget* w : tabOrder_)
        w->raise();

    for (QWidget* w : {static_cast<QWidget*>(Command12), static_cast<QWidget*>(Command6),
                       static_cast<QWidget*>(Command16), static_cast<QWidget*>(Command10),
                       static_cast<QWidget*>(Command15), static_cast<QWidget*>(Command13),
                       static_cast<QWidget*>(Command14), static_cast<QWidget*>(ColorText),
                       static_cast<QWidget*>(SizeText), static_cast<QWidget*>(RevText),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label8),
                       static_cast<QWidget*>(Picture1)})
        w->hide();
    Label1->show();

    applyTabOrder();
    setDefaultButton(Command6);

    // Top-level items that act when clicked; no drop-down menus.
    auto menu = [this](QAction*& a, const char* name, const char* caption) {
        a = menuBar()->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
    };
    menu(menu5, "menu5", "Exit");
    menu(menu6, "menu6", "  Diamond   ");
    menu(menu7, "menu7", "Shwoosh");
    menu(menu8, "menu8", "ZigZag");
    menu(menu9, "menu9", "Fabric");
    menu(menu12, "menu12", "Get file");
    menu(menu13, "menu13", "Save file");
    menu(menu14, "menu14", "Print");

    // Enter anywhere in the window reaches the default button.
    installEventFilter(this);
    for (QWidget* w : tabOrder_)
        w->installEventFilter(this);
}

void Form1::connectCommands() {
    // A canvas made anew at another device pixel ratio is drawn again with what it showed: the
    // plan while the plan is on show, else the rug view; the chart while the colour editor is
    // open.
    connect(client, &CanvasWidget::devicePixelRatioChanged, this, [this] {
        if (!shownState_)
            return;
        // What was shown, drawn again: the drawing leaves the state as it is.
        SeenPalette seen(*shownState_, seenAs);
        drawWindowView(*shownState_, canvas(), shownView_);
    });
    connect(Picture1, &CanvasWidget::devicePixelRatioChanged, this, [this] {
        if (!Picture1->isHidden())
            DrawPaletteChart(picture(), state_.palette, state_.layout);
    });
    auto on = [this](QAction* a, void (*fn)(Form1&)) {
        connect(a, &QAction::triggered, this, [this, fn] { fn(*this); });
    };
    on(menu5, onMenu5Click);
    on(menu6, onMenu6Click);
    on(menu7, onMenu7Click);
    on(menu8, onMenu8Click);
    on(menu9, onMenu9Click);
    on(menu12, onMenu12Click);
    on(menu13, onMenu13Click);
    on(menu14, onMenu14Click);
    auto click = [this](QPushButton* b, void (*fn)(Form1&)) {
        connect(b, &QPushButton::clicked, this, [this, fn] { fn(*this); });
    };
    click(Command1, onCommand1Click);
    click(Command2, onCommand2Click);
    click(Command3, onCommand3Click);
    click(Command4, onCommand4Click);
    click(Command5, onCommand5Click);
    click(Command6, onCommand6Click);
    click(Command7, onCommand7Click);
    click(Command8, onCommand8Click);
    click(Command9, onCommand9Click);
    click(Command10, onCommand10Click);
    click(Command11, onCommand11Click);
    click(Command12, onCommand12Click);
    click(Command13, onCommand13Click);
    click(Command14, onCommand14Click);
    click(Command15, onCommand15Click);
    click(Command16, onCommand16Click);
    // textChanged fires for typing and for text the program sets, as the editors need.
    auto change = [this](QLineEdit* t, void (*fn)(Form1&)) {
        connect(t, &QLineEdit::textChanged, this, [this, fn] { fn(*this); });
    };
    change(SizeText, onSizeTextChange);
    change(ColorText, onColorTextChange);
    change(RevText, onRevTextChange);
}

void Form1::loadSequence() {
    Layout& layout = state_.layout;

    state_.view.FabricShown = false;
    menu9->setEnabled(false);
    HideEditButtons();

    layout = startupLayout(platform_.twipsPerPixelX(), platform_.twipsPerPixelY(),
                           platform_.screenWidthTwips(), platform_.screenHeightTwips());

    // Every match is taken; the search does not stop at the first.
    for (const std::string& name : platform_.printerFonts())
        if (name == kTimesNewRoman)
            platform_.printer().setFontName(name);
    for (const std::string& name : platform_.screenFonts())
        if (name == kTimesNewRoman)
            canvas().setFontName(name);

    ChooseFontSize();
    ScaleLabelAndPicture();
    if (layout.ScaleX > 15)
        SizeEditButtons();

    struct Place {
        QPushButton* button;
        double top;
    };
    for (const Place& p : {Place{Command1, 400}, Place{Command2, 900}, Place{Command3, 1400},
                           Place{Command5, 1900}, Place{Command7, 2900}, Place{Command8, 4500},
                           Place{Command9, 5700}, Place{Command4, 6440}, Place{Command11, 2900}})
        p.button->move(pixels(refX(160)), pixels(refY(p.top)));

    Label2->hide();

    setStartupValues(state_);

    menu9->setEnabled(true);

    RedrawDesign();

    ShowEditButtons();
    Command11->hide();
    Command7->hide();

    state_.file.StartFolder = platform_.currentFolder() + "/";

    QFont welcomeFont = Label1->font();
    welcomeFont.setPointSizeF(canvas().fontSize() + 3);
    Label1->setFont(welcomeFont);

    QString welcome = QStringLiteral("Welcome!    ");
    welcome += QStringLiteral("Use buttons on left to edit this design Or ");
    welcome += QStringLiteral("Use any available item from menu");
    welcome += QStringLiteral(" along top of screen");
    Label1->setText(welcome);

    Label1->show();
    client->setMinimumSize(layoutSize());
}

QSize Form1::layoutSize() const {
    // Every control, shown or not (the editors and the picture box come and go), and the rug
    // area with the summary's last lines below it.
    QRect all(0, 0, pixels(refX(rug_area::kRight)), pixels(refY(kLayoutBottom)));
    for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QRect g = w->geometry();
        // The picture box reaches beyond the screen on wide screens, but shows nothing past
        // its chart of nine cells by ten, each 400 reference units square.
        if (w == Picture1)
            g.setSize(g.size().boundedTo(
                QSize(pixels(refX(9 * 400.0)) + 1, pixels(refY(10 * 400.0)) + 1)));
        all |= g;
    }
    return {all.right() + 1, all.bottom() + 1};
}

void Form1::RedrawDesign() {
    // The rug drawn over the Fabric plan (an editor's OK while the plan is shown) is the rug
    // view again: Print prints it, the Fabric command and the parameter buttons come back.
    if (state_.view.FabricShown) {
        state_.view.FabricShown = false;
        menu9->setEnabled(true);
        showButtonsForPatternKind();
    }
    prepareRedraw(state_);
    {
        // Those told of the redraw find the true palette in the state again.
        SeenPalette seen(state_, seenAs);
        weftora::RedrawDesign(state_, canvas(),
                              state_.view.ToPrinter ? &platform_.printer() : nullptr);
    }
    viewDrawn(WindowView::Rug);
    emit designRedrawn();
}

void Form1::viewDrawn(WindowView view) {
    shownState_ = state_;
    shownView_ = view;
    emit viewShown(view);
}

void Form1::HideEditButtons() {
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command7, Command8,
                           Command9, Command11})
        b->hide();
}

void Form1::ShowEditButtons() {
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command7, Command8,
                           Command9, Command11})
        b->show();
}

void Form1::showButtonsForPatternKind() {
    ShowEditButtons();
    if (state_.design.PatternKind != kShwoosh)
        Command7->hide();
    if (state_.design.PatternKind != kZigZag)
        Command11->hide();
}

void Form1::ChooseFontSize() {
    canvas().setFontSize(windowFontSize(state_.layout.ScreenPixelsX));
    canvas().setFontBold(false);
}

void Form1::ScaleLabelAndPicture() {
    const double f = state_.layout.ScreenPixelsX / 1024.0;
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Picture1)}) {
        QRect g = w->geometry();
        g.setHeight(pixels(g.height() * f));
        g.moveLeft(pixels(g.left() * f));
        g.setWidth(pixels(g.width() * f));
        g.moveTop(pixels(g.top() * f));
        w->setGeometry(g);
    }
}

void Form1::SizeEditButtons() {
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command7, Command8,
                           Command9, Command11})
        b->resize(pixels(refX(180)), pixels(refY(180)));
}

void Form1::showMessage(const std::string& text) {
    Label2->setText(QString::fromUtf8(text.c_str()));
    Label2->show();
    emit messageShown();
}

void Form1::setDefaultButton(QPushButton* button) {
    defaultButton_ = button;
}

void Form1::setTabPositionOne(QPushButton* button) {
    auto it = std::find(tabOrder_.begin(), tabOrder_.end(), button);
    if (it == tabOrder_.end())
        return;
    tabOrder_.erase(it);
    tabOrder_.insert(tabOrder_.begin(), button);
    applyTabOrder();
}

void Form1::applyTabOrder() {
    for (std::size_t i = 0; i + 1 < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i], tabOrder_[i + 1]);
}

void Form1::placeTwips(QWidget* widget, double left, double top, double width, double height) {
    const double tx = platform_.twipsPerPixelX(), ty = platform_.twipsPerPixelY();
    widget->setGeometry(pixels(left / tx), pixels(top / ty), pixels(width / tx),
                        pixels(height / ty));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && defaultButton_ &&
            !defaultButton_->isHidden() && defaultButton_->isEnabled()) {
            defaultButton_->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QAction* Form1::addContextCommand(const QString& text, const QList<QKeySequence>& shortcuts,
                                  std::function<void()> run) {
    auto* action = new QAction(text, this);
    action->setShortcuts(shortcuts);
    // The shortcut works wherever the focus is in the window, the editors' text boxes included.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addAction(action);
    contextCommands_.push_back(action);
    return action;
}

void Form1::addContextSeparator() {
    contextCommands_.push_back(nullptr);
}

void Form1::beforeContextMenu(std::function<void()> update) {
    beforeContextMenu_.push_back(std::move(update));
}

std::unique_ptr<QMenu> Form1::makeContextMenu() {
    for (const auto& update : beforeContextMenu_)
        update();
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName("contextMenu");
    for (QAction* action : contextCommands_) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    return menu;
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
    if (contextCommands_.empty())
        return;
    makeContextMenu()->exec(event->globalPos());
}

} // namespace weftora
