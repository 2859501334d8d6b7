// Things drawn side by side on one canvas (the explorer's rugs, the chart's cells) made into
// items a keyboard moves among and a screen reader hears one by one: the arrows move, Enter or
// Space acts, a frame shows which item has the focus, and each item has a name of its own.
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace weftora {

struct ItemGridItems {
    std::function<int()> count;
    std::function<QString(int)> name;
    // Where item i stands on the canvas, in its pixels.
    std::function<QRect(int)> place;
    // Enter or Space on item i; nothing when empty.
    std::function<void(int)> activate;
    int columns = 1; // the Up and Down arrows move by this many
    QAccessible::Role role = QAccessible::List;
    QAccessible::Role itemRole = QAccessible::ListItem;
};

// Makes `canvas` a Tab stop whose items are `items`. The canvas keeps its drawing; the focus
// frame stands on a transparent layer above it and only while the canvas has the focus.
void makeItemGrid(QWidget* canvas, ItemGridItems items);
// The item with the focus frame (0 before any move), or -1 when the canvas is no item grid.
int currentItem(const QWidget* canvas);
// Puts the focus frame on item i without bringing it into view (whoever moves it places the view).
void setCurrentItem(QWidget* canvas, int i);

} // namespace weftora
