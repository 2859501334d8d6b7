// The one frame of every window beside the designed one (drift preview, ratio explorer, weaving
// guide, cutting list, colour check, keyboard shortcuts): made once and then raised, owned by
// the main window and transient for it so that it stays above it, centred on it, closed by
// Escape and Ctrl+W, with the main window's shortcuts at hand, and with one set of margins,
// fonts, colours and button order.
#pragma once

#include "ui/form1.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace weftora {

// Margins and spacing of every tool window's layout, in pixels.
inline constexpr int kToolMargin = 12;
inline constexpr int kToolSpacing = 8;

// The fixed colours of the tool windows: dark text on light ground whatever the desktop's theme,
// as the main window keeps its own.
QPalette toolPalette();
// The lines the window shows beside its designed controls (the keeping note, "Seen as ..."):
// black on pale yellow, fixed as the window's own colours are.
void giveNoteColours(QWidget& line);
// The tool windows' text font, and the same at another size (points) or weight.
QFont toolFont();
QFont toolFont(double points, bool bold = false);

// Makes `window` a tool window of `f` (called once, from its constructor): the frame's flags,
// colours, font and keys, and the main window's shortcuts.
void frameToolWindow(QWidget& window, Form1& f);
// The layout's margins and spacing as every tool window has them.
void frameLayout(QBoxLayout& layout);
// The button row in the one order: the window's own buttons from the left, Close at the right.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> own, QPushButton* close);
// A label whose text wraps within its width and never clips.
QLabel* wrappingLabel(const QString& text = {}, QWidget* parent = nullptr);
// Gives a wrapping label `text` at a fixed width and exactly the height the wrapped text needs,
// so that no layout (a top-level window's least of all) can give it less.
void setWrappedText(QLabel& label, const QString& text, int width);

// Shows the window above the main window: centred on it the first time (and held to its
// screen), then where the weaver left it; raised and activated.
void showToolWindow(QWidget& window, Form1& f);

// The window of type W (found by its object name among the main window's children), made by
// `make` when there is none yet.
template <class W, class Make> W& toolWindow(Form1& f, const QString& name, Make make) {
    QWidget* found = f.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    W* w = dynamic_cast<W*>(found);
    if (!w)
        w = make();
    return *w;
}

} // namespace weftora
