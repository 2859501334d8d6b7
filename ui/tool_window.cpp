// The tool windows' frame: one place for what every window beside the designed one shares.
#include "ui/tool_window.h"

#include "ui/announce.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

namespace weftora {

namespace {

// Set once the window has had its first place, centred on the main window.
constexpr const char* kPlacedProperty = "weftoraPlaced";

} // namespace

QPalette toolPalette() {
    // Black on light grey and white, as the main window's own controls, in every colour group;
    // disabled text a grey that still reads on both grounds.
    const QColor window(240, 240, 240), base(255, 255, 255), text(0, 0, 0);
    QPalette p(window);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        const QColor ink = off ? QColor(110, 110, 110) : text;
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, ink);
        p.setColor(g, QPalette::Base, off ? window : base);
        p.setColor(g, QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(g, QPalette::Text, ink);
        p.setColor(g, QPalette::Button, window);
        p.setColor(g, QPalette::ButtonText, ink);
        p.setColor(g, QPalette::BrightText, QColor(255, 255, 255));
        p.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::PlaceholderText, QColor(110, 110, 110));
        p.setColor(g, QPalette::Light, QColor(255, 255, 255));
        p.setColor(g, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(g, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(g, QPalette::Dark, QColor(120, 120, 120));
        p.setColor(g, QPalette::Shadow, QColor(70, 70, 70));
        p.setColor(g, QPalette::Highlight, off ? QColor(200, 200, 200) : QColor(0, 90, 170));
        p.setColor(g, QPalette::HighlightedText, off ? text : QColor(255, 255, 255));
        p.setColor(g, QPalette::Link, QColor(0, 0, 200));
        p.setColor(g, QPalette::LinkVisited, QColor(90, 0, 140));
    }
    return p;
}

void giveNoteColours(QWidget& line) {
    line.setAutoFillBackground(true);
    QPalette p = line.palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, QColor(255, 255, 192));
        p.setColor(g, QPalette::WindowText, QColor(0, 0, 0));
    }
    line.setPalette(p);
}

QFont toolFont() {
    return QApplication::font();
}

QFont toolFont(double points, bool bold) {
    QFont font = toolFont();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void frameToolWindow(QWidget& window, Form1& f) {
    window.setPalette(toolPalette());
    window.setAutoFillBackground(true);
    window.setFont(toolFont());
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* close = new QShortcut(key, &window);
        close->setContext(Qt::WindowShortcut);
        QObject::connect(close, &QShortcut::activated, &window, &QWidget::close);
    }
    // The main window's commands by their keys: an action acts for every window it is added
    // to, so the same actions serve both and the keys cannot differ.
    window.addActions(f.menuBar()->actions());
    window.addActions(f.actions());
    presentAsDialog(window);
}

void frameLayout(QBoxLayout& layout) {
    layout.setContentsMargins(kToolMargin, kToolMargin, kToolMargin, kToolMargin);
    layout.setSpacing(kToolSpacing);
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> own, QPushButton* close) {
    auto* row = new QHBoxLayout;
    row->setSpacing(kToolSpacing);
    for (QPushButton* b : own)
        row->addWidget(b);
    row->addStretch(1);
    if (close)
        row->addWidget(close);
    return row;
}

QLabel* wrappingLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

void setWrappedText(QLabel& label, const QString& text, int width) {
    label.setWordWrap(true);
    // No height-for-width: the height is set here, once the text is known.
    label.setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label.setText(text);
    label.setFixedWidth(width);
    label.setFixedHeight(label.heightForWidth(width));
}

void showToolWindow(QWidget& window, Form1& f) {
    if (!window.property(kPlacedProperty).toBool()) {
        window.setProperty(kPlacedProperty, true);
        const QScreen* screen = f.screen();
        const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        if (!window.testAttribute(Qt::WA_Resized))
            window.adjustSize();
        // Room for the frame the desktop puts round it.
        const QSize most = room.size() - QSize(16, 40);
        window.resize(window.size().boundedTo(most).expandedTo(window.minimumSize()));
        QRect r(QPoint(0, 0), window.size());
        r.moveCenter(f.isVisible() ? f.frameGeometry().center() : room.center());
        r.moveLeft(std::max(room.left(), std::min(r.left(), room.right() + 1 - r.width() - 16)));
        r.moveTop(std::max(room.top(), std::min(r.top(), room.bottom() + 1 - r.height() - 40)));
        window.move(r.topLeft());
    }
    // Kept above the main window by the desktop: its transient parent is the main window.
    window.winId();
    if (QWindow* handle = window.windowHandle(); handle && f.windowHandle())
        handle->setTransientParent(f.windowHandle());
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace weftora
