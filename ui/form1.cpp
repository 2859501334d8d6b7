// Skeleton of the main window; the layout and load sequence are filled in by the main-window work.
#include "ui/form1.h"

#include "model/calculations.h"
#include "model/defaults.h"
#include "render/rug_image.h"
#include "ui/commands.h"
#include "ui/form3.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

namespace weftora {

CanvasWidget::CanvasWidget(int width, int height, Rgb background, QWidget* parent)
    : QWidget(parent), surface_(width, height, background) {
    surface_.setChangedCallback([this] { update(); });
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_.image());
}

void CanvasWidget::resizeEvent(QResizeEvent*) {
    if (width() > surface_.image().width() || height() > surface_.image().height())
        surface_.resize(std::max(width(), surface_.image().width()),
                        std::max(height(), surface_.image().height()));
}

Form1::Form1(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
    setObjectName("Form1");
    createControls();
    connectCommands();
    loadSequence();
}

Form1::~Form1() = default;

void Form1::createControls() {
    client = new CanvasWidget(1024, 768, {192, 255, 255}, this);
    setCentralWidget(client);
    auto button = [this](QPushButton*& b, const char* name, const char* caption) {
        b = new QPushButton(QString::fromUtf8(caption), client);
        b->setObjectName(name);
    };
    button(Command1, "Command1", " ");
    button(Command2, "Command2", " ");
    button(Command3, "Command3", " ");
    button(Command4, "Command4", " ");
    button(Command5, "Command5", " ");
    button(Command6, "Command6", "OK");
    button(Command7, "Command7", " ");
    button(Command8, "Command8", " ");
    button(Command9, "Command9", " ");
    button(Command10, "Command10", "OK");
    button(Command11, "Command11", " ");
    button(Command12, "Command12", "Read and diplay this file");
    button(Command13, "Command13", "OK");
    button(Command14, "Command14", "Cancel");
    button(Command15, "Command15", "Cancel");
    button(Command16, "Command16", "Cancel");
    auto label = [this](QLabel*& l, const char* name, const char* caption) {
        l = new QLabel(QString::fromUtf8(caption), client);
        l->setObjectName(name);
    };
    label(Label1, "Label1", "no label");
    label(Label2, "Label2", " ");
    label(Label3, "Label3", " ");
    label(Label4, "Label4", "Enter numbers");
    label(Label5, "Label5", " ");
    label(Label6, "Label6", "enter data");
    label(Label7, "Label7", " ");
    label(Label8, "Label8", "Label8");
    auto text = [this](QLineEdit*& t, const char* name) {
        t = new QLineEdit(QString::fromUtf8(name), client);
        t->setObjectName(name);
    };
    text(ColorText, "ColorText");
    text(SizeText, "SizeText");
    text(RevText, "RevText");
    Picture1 = new CanvasWidget(393, 425, {192, 255, 255}, client);
    Picture1->setObjectName("Picture1");
    Image1 = new QLabel(client);
    Image1->setObjectName("Image1");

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
}

void Form1::connectCommands() {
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
    setStartupValues(state_);
    RedrawDesign();
}

void Form1::RedrawDesign() {
    computeDerived(state_.design, state_.derived);
    canvas().clear();
    computeZigZagRatios(state_.design, state_.derived);
    clearReversalsAboveCount(state_.design);
    DrawRug(state_, canvas(), &platform_.printer());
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

void Form1::ChooseFontSize() {}
void Form1::ScaleLabelAndPicture() {}
void Form1::SizeEditButtons() {}

void Form1::showMessage(const std::string& text) {
    Label2->setText(QString::fromUtf8(text.c_str()));
    Label2->show();
}

void Form1::setDefaultButton(QPushButton* button) { defaultButton_ = button; }
void Form1::setTabPositionOne(QPushButton*) {}

void Form1::placeTwips(QWidget* widget, double left, double top, double width, double height) {
    const double tx = platform_.twipsPerPixelX(), ty = platform_.twipsPerPixelY();
    widget->setGeometry(int(left / tx), int(top / ty), int(width / tx), int(height / ty));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    return QMainWindow::eventFilter(watched, event);
}

} // namespace weftora
