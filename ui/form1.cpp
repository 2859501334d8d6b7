// The main window's view: makes a widget for each designed control, shows what the window layer
// holds for it, and passes clicks, typing and Enter to the window layer's commands.
#include "ui/form1.h"

#include "model/defaults.h"
#include "model/screen_layout.h"
#include "render/palette_chart.h"
#include "render/reference_layout.h"
#include "render/summary.h"
#include "render/window_view.h"
#include "ui/accessibility.h"
#include "ui/announce.h"
#include "ui/app_icon.h"
#include "ui/context_menu.h"
#include "ui/file_commands.h"
#include "ui/form3.h"
#include "window/fabric_command.h"
#include "window/list_editors.h"
#include "window/pattern_menu.h"
#include "window/print_command.h"
#include "window/prompts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

namespace weftora {

namespace {

// Below the summary's last line (the ZigZag's reversal list) with room for its text.
constexpr double kLayoutBottom = 9300;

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

Form1::Form1(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
    setObjectName("Form1");
    setWindowTitle(QCoreApplication::translate("Form1", " Weftora version of March 1, 2004 "));
    setWindowIcon(weftoraIcon());
    createControls();
    connectCommands();
    window_->loadSequence();
    client_->setMinimumSize(layoutSize());
    installAccessibility(*this);
    // Again, now that the chart takes the focus: it took none when the order was first set.
    applyTabOrder();
    installContextCommands(*this);
}

Form1::~Form1() {
    // The widgets go before the window layer they show; it tells them nothing more.
    window_->setObserver(nullptr);
}

void Form1::createControls() {
    // The canvas covers the whole screen from the start, so the first redraw, made before the
    // window is shown, loses nothing when the window then opens maximized.
    const int screenW = pixels(platform_.screenWidthTwips() / platform_.twipsPerPixelX());
    const int screenH = pixels(platform_.screenHeightTwips() / platform_.twipsPerPixelY());
    // The client stands in a scroll area, so that a window smaller than the layout can still
    // reach every control and the whole rug; at the layout's size or above it fills the window
    // as before and no scroll bar shows.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName("clientScroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    client_ = new CanvasWidget(windowCanvasWidth(screenW), windowCanvasHeight(screenH),
                               kWindowBackground, scroller_);
    client_->setObjectName("client");
    scroller_->setWidget(client_);
    setCentralWidget(scroller_);
    // Form1's own font and pen, as designed; the load sequence changes the font.
    CanvasSurface& form = canvas();
    setWindowDesignFont(form);
    placeTwips(this, 525, 1635, 11430, 8805);

    const ControlDesign& chart = designOf(Control::ColourChart);
    chart_ = new CanvasWidget(pixels(chart.place.width / platform_.twipsPerPixelX()),
                              pixels(chart.place.height / platform_.twipsPerPixelY()),
                              *chart.background, client_);
    window_ = std::make_unique<MainWindow>(platform_, client_->surface(), chart_->surface());

    for (const ControlDesign& d : controlDesigns()) {
        const QString caption = QString::fromUtf8(d.caption);
        QWidget* w = nullptr;
        switch (d.kind) {
        case ControlKind::Button:
            w = new QPushButton(caption, client_);
            break;
        case ControlKind::TextBox:
            w = new QLineEdit(caption, client_);
            break;
        case ControlKind::Label: {
            auto* l = new QLabel(caption, client_);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (d.bordered) {
                l->setFrameStyle(QFrame::Box | QFrame::Plain);
                l->setLineWidth(1);
            }
            w = l;
            break;
        }
        case ControlKind::Picture:
            w = chart_;
            break;
        case ControlKind::Image:
            w = new QLabel(client_);
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        case ControlKind::MenuItem: {
            // Top-level items that act when clicked; no drop-down menus.
            QAction* a = menuBar()->addAction(QCoreApplication::translate("Form1", d.caption));
            a->setObjectName(d.objectName);
            items_[static_cast<std::size_t>(d.role)] = a;
            continue;
        }
        }
        w->setObjectName(d.objectName);
        if (d.kind != ControlKind::Picture && d.kind != ControlKind::Image)
            w->setFont(controlFont());
        if (d.background) {
            const Rgb colour = *d.background;
            if (d.kind == ControlKind::Button)
                setButtonFace(static_cast<QPushButton*>(w), colour);
            else if (d.kind == ControlKind::TextBox)
                setBackground(w, colour, QPalette::Base);
            else if (d.kind == ControlKind::Label)
                setBackground(w, colour, QPalette::Window);
        }
        if (d.foreground)
            setForeground(w, *d.foreground);
        if (d.fontPoints != 8.25)
            w->setFont(controlFont(d.fontPoints));
        widgets_[static_cast<std::size_t>(d.role)] = w;
    }
    for (const ControlDesign& d : controlDesigns())
        apply(d.role);

    // The editors' frames stand below the text boxes and buttons that sit on them.
    for (Control frame : {Control::ReversalFrame, Control::SizeFrame, Control::ColourFrame})
        widgetOf(frame)->lower();
    for (Control c : window_->tabOrder())
        widgetOf(c)->raise();

    applyTabOrder();
    window_->setObserver(this);

    // Enter anywhere in the window reaches the default button.
    installEventFilter(this);
    for (Control c : window_->tabOrder())
        widgetOf(c)->installEventFilter(this);
}

void Form1::apply(Control role) {
    const ControlState& c = window_->control(role);
    const ControlDesign& d = designOf(role);
    if (d.kind == ControlKind::MenuItem) {
        QAction* a = menuItem(role);
        if (a->isEnabled() != c.enabled)
            a->setEnabled(c.enabled);
        return;
    }
    QWidget* w = widgetOf(role);
    const QRect g(c.geometry.x, c.geometry.y, c.geometry.width, c.geometry.height);
    if (w->geometry() != g)
        w->setGeometry(g);
    // The window layer keeps the designed English texts; they are translated here, where they
    // are shown (a text the translation does not know, a typed list, shows as it is).
    const QString text = d.kind == ControlKind::TextBox ? QString::fromStdString(c.text)
                         : role == Control::MessageLine
                             ? QCoreApplication::translate("Messages", c.text.c_str())
                             : QCoreApplication::translate("Form1", c.text.c_str());
    switch (d.kind) {
    case ControlKind::Button:
        if (auto* b = static_cast<QPushButton*>(w); b->text() != text)
            b->setText(text);
        break;
    case ControlKind::TextBox:
        if (auto* e = static_cast<QLineEdit*>(w); e->text() != text) {
            applying_ = true;
            e->setText(text);
            applying_ = false;
        }
        break;
    case ControlKind::Label:
        if (auto* l = static_cast<QLabel*>(w); l->text() != text)
            l->setText(text);
        if (w->font().pointSizeF() != c.fontPoints)
            w->setFont(controlFont(c.fontPoints));
        break;
    case ControlKind::Picture:
    case ControlKind::Image:
    case ControlKind::MenuItem:
        break;
    }
    if (w->isEnabled() != c.enabled)
        w->setEnabled(c.enabled);
    if (w->isHidden() == c.visible)
        w->setVisible(c.visible);
}

void Form1::focusRequested(Control role) {
    if (auto* e = qobject_cast<QLineEdit*>(widgetOf(role))) {
        // Typing replaces the whole list.
        e->setSelection(0, static_cast<int>(e->text().size()));
        e->setFocus();
    }
}

void Form1::forScreenReader(const std::string& text) {
    announce(this, QString::fromStdString(text));
}

void Form1::connectCommands() {
    // A canvas made anew at another device pixel ratio is drawn again with what it showed: the
    // plan while the plan is on show, else the rug view; the chart while the colour editor is
    // open.
    connect(client_, &CanvasWidget::devicePixelRatioChanged, this, [this] {
        if (!window_->shownState())
            return;
        // What was shown, drawn again: the drawing leaves the state as it is.
        SeenPalette seen(*window_->shownState(), window_->seenAs);
        drawWindowView(*window_->shownState(), canvas(), window_->shownView());
    });
    connect(chart_, &CanvasWidget::devicePixelRatioChanged, this, [this] {
        if (!chart_->isHidden())
            DrawPaletteChart(picture(), state().palette, state().layout);
    });
    using Command = void (*)(MainWindow&);
    auto on = [this](Control item, Command fn) {
        connect(menuItem(item), &QAction::triggered, this, [this, fn] { fn(*window_); });
    };
    connect(menuItem(Control::ExitItem), &QAction::triggered, this, [this] { exitProgram(); });
    on(Control::DiamondItem, onDiamondClicked);
    on(Control::ShwooshItem, onShwooshClicked);
    on(Control::ZigZagItem, onZigZagClicked);
    on(Control::FabricItem, onFabricClicked);
    connect(menuItem(Control::GetFileItem), &QAction::triggered, this,
            [this] { onMenu12Click(*this); });
    connect(menuItem(Control::SaveFileItem), &QAction::triggered, this,
            [this] { onMenu13Click(*this); });
    on(Control::PrintItem, onPrintClicked);
    auto click = [this](Control b, Command fn) {
        connect(button(b), &QPushButton::clicked, this, [this, fn] { fn(*window_); });
    };
    click(Control::RugWidthButton, onRugWidthClicked);
    click(Control::RugLengthButton, onRugLengthClicked);
    click(Control::PicksPerInchButton, onPicksPerInchClicked);
    click(Control::UnwovenWidthButton, onUnwovenWidthClicked);
    click(Control::RepeatRatioButton, onRepeatRatioClicked);
    click(Control::ColoursOkButton, onColoursOkClicked);
    click(Control::ShwooshButton, onShwooshIncrementClicked);
    click(Control::SizesButton, onSizesClicked);
    click(Control::ColoursButton, onColoursClicked);
    click(Control::SizesOkButton, onSizesOkClicked);
    click(Control::ReversalsButton, onReversalsClicked);
    connect(button(Control::DisplayFileButton), &QPushButton::clicked, this,
            [this] { onCommand12Click(*this); });
    click(Control::ReversalsOkButton, onReversalsOkClicked);
    click(Control::ReversalsCancelButton, onReversalsCancelClicked);
    click(Control::SizesCancelButton, onSizesCancelClicked);
    click(Control::ColoursCancelButton, onColoursCancelClicked);
    // textChanged fires for typing and for text the program sets; the program's own text the
    // window layer has read already.
    for (Control c : {Control::SizeBox, Control::ColourBox, Control::ReversalBox}) {
        auto* box = static_cast<QLineEdit*>(widgetOf(c));
        connect(box, &QLineEdit::textChanged, this, [this, c](const QString& text) {
            if (!applying_)
                window_->typed(c, text.toStdString());
        });
    }
}

QSize Form1::layoutSize() const {
    // Every control, shown or not (the editors and the picture box come and go), and the rug
    // area with the summary's last lines below it.
    QRect all(0, 0, pixels(refX(rug_area::kRight)), pixels(refY(kLayoutBottom)));
    for (const QWidget* w : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QRect g = w->geometry();
        // The picture box reaches beyond the screen on wide screens, but shows nothing past
        // its chart of nine cells by ten, each 400 reference units square.
        if (w == chart_)
            g.setSize(g.size().boundedTo(
                QSize(pixels(refX(9 * 400.0)) + 1, pixels(refY(10 * 400.0)) + 1)));
        all |= g;
    }
    return {all.right() + 1, all.bottom() + 1};
}

void Form1::setDefaultButton(QPushButton* b) {
    if (const std::optional<Control> role = controlNamed(b->objectName().toStdString()))
        window_->setDefaultButton(*role);
}

QPushButton* Form1::defaultButton() const {
    return button(window_->defaultButton());
}

void Form1::setTabPositionOne(QPushButton* b) {
    if (const std::optional<Control> role = controlNamed(b->objectName().toStdString()))
        window_->setTabPositionOne(*role);
}

void Form1::applyTabOrder() {
    const std::vector<Control>& order = window_->tabOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(widgetOf(order[i]), widgetOf(order[i + 1]));
    // The colour chart, a Tab stop where its cells are items for the arrows, comes after every
    // designed control (it is made before them).
    if (!order.empty())
        QWidget::setTabOrder(widgetOf(order.back()), chart_);
}

void Form1::placeTwips(QWidget* widget, double left, double top, double width, double height) {
    const double tx = platform_.twipsPerPixelX(), ty = platform_.twipsPerPixelY();
    widget->setGeometry(pixels(left / tx), pixels(top / ty), pixels(width / tx),
                        pixels(height / ty));
}

Form3& Form1::openPicker() {
    // Every showing starts afresh; a picker still open gives way to the new one.
    picker_.reset();
    picker_ = std::make_unique<Form3>(*this, this);
    picker_->show();
    return *picker_;
}

void Form1::pickerDone() {
    if (!picker_)
        return;
    picker_->close();
    // It goes once the click that closed it is over.
    closingPicker_ = std::move(picker_);
    QMetaObject::invokeMethod(
        this, [this] { closingPicker_.reset(); }, Qt::QueuedConnection);
}

void Form1::exitProgram() {
    // Nothing is saved and nothing is asked; an open picker or editor goes with the window.
    if (picker_)
        picker_->close();
    close();
    QCoreApplication::quit();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && window_->defaultButtonTakesEnter()) {
            // Through the button, so that whoever follows its clicks hears of this one too.
            defaultButton()->click();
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
