// Looks at a shown window the way a weaver's eye would: whether it lies on its screen, whether
// any label's text is wider or taller than the label, any button, box or field narrower than its
// text, any caption lies over a drawing, any control outside the window, or any table column
// narrower than its entries. Reusable for every window and every language: it reads the
// widgets' own texts and fonts.
#pragma once

#include "ui/form1.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTextDocument>
#include <string>
#include <vector>

namespace weftora::test {

inline std::string describe(const QWidget* w) {
    std::string name = w->objectName().toStdString();
    if (name.empty())
        name = w->metaObject()->className();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        name += " \"" + l->text().left(40).toStdString() + "\"";
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        name += " \"" + b->text().toStdString() + "\"";
    return name;
}

inline std::string rectText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Inside the contents of a scroll area (the card, the explorer's row): it may lie beyond the
// viewport, which the scroll bars reach.
inline bool scrolled(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// A label's text, in the label's font, fits its contents rectangle.
inline bool labelClipped(const QLabel* l, std::string& why) {
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return false;
    const QRect box =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    QString plain = l->text();
    if (Qt::mightBeRichText(plain) && l->textFormat() != Qt::PlainText) {
        QTextDocument doc;
        doc.setHtml(plain);
        plain = doc.toPlainText();
    }
    if (l->wordWrap()) {
        for (const QString& word :
             plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > box.width()) {
                why = "word \"" + word.toStdString() + "\" " +
                      std::to_string(fm.horizontalAdvance(word)) + " px in " +
                      std::to_string(box.width());
                return true;
            }
        const int need = l->heightForWidth(l->width());
        if (need > l->height()) {
            why = "wrapped text " + std::to_string(need) + " px high in " +
                  std::to_string(l->height());
            return true;
        }
        return false;
    }
    const QRect need =
        fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, plain);
    if (need.width() > box.width() || need.height() > box.height()) {
        why = "text " + std::to_string(need.width()) + "x" + std::to_string(need.height()) +
              " in " + std::to_string(box.width()) + "x" + std::to_string(box.height());
        return true;
    }
    return false;
}

// The faults of one shown window; empty when it is sound.
inline std::vector<std::string> windowFaults(const QWidget& window) {
    std::vector<std::string> faults;
    const std::string title = window.windowTitle().toStdString() + ": ";
    const QScreen* screen = window.screen();
    if (screen && !screen->availableGeometry().contains(window.frameGeometry()))
        faults.push_back(title + "window " + rectText(window.frameGeometry()) +
                         " leaves the screen " + rectText(screen->availableGeometry()));
    const QRect inside = window.rect();
    std::vector<std::pair<QRect, const QWidget*>> captions, drawings;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->isWindow() || w->width() <= 0)
            continue;
        const QRect at(w->mapTo(&window, QPoint(0, 0)), w->size());
        const bool inScroll = scrolled(w, &window);
        if (!inScroll && !inside.contains(at))
            faults.push_back(title + describe(w) + " at " + rectText(at) +
                             " is outside the window " + rectText(inside));
        std::string why;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (labelClipped(l, why))
                faults.push_back(title + describe(w) + " is clipped: " + why);
            if (!inScroll)
                (l->pixmap().isNull() ? captions : drawings).push_back({at, w});
        } else if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
                   qobject_cast<const QAbstractSpinBox*>(w)) {
            const QSize least = w->minimumSizeHint();
            if (w->width() < least.width() || w->height() < least.height())
                faults.push_back(title + describe(w) + " is clipped: " + rectText(at) +
                                 " for its text's " + std::to_string(least.width()) + "x" +
                                 std::to_string(least.height()));
        } else if (qobject_cast<const CanvasWidget*>(w) && !inScroll) {
            drawings.push_back({at, w});
        }
        if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
            const QHeaderView* header = t->horizontalHeader();
            for (int row = 0; row < t->rowCount(); ++row)
                for (int col = 0; col < t->columnCount(); ++col) {
                    const QTableWidgetItem* item = t->item(row, col);
                    if (!item)
                        continue;
                    const int need = QFontMetrics(t->font()).horizontalAdvance(item->text()) + 6;
                    if (need > header->sectionSize(col))
                        faults.push_back(title + describe(w) + " cell \"" +
                                         item->text().toStdString() + "\" is clipped");
                }
            if (header->length() > t->viewport()->width())
                faults.push_back(title + describe(w) + " columns " +
                                 std::to_string(header->length()) + " px in a view of " +
                                 std::to_string(t->viewport()->width()));
        }
    }
    // No control lies over another: a layout that gives one less than its least width lets
    // it spill over its neighbour.
    std::vector<std::pair<QRect, const QWidget*>> controls;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->isWindow() || scrolled(w, &window))
            continue;
        const bool control =
            qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const CanvasWidget*>(w);
        // A spin box's own line edit is part of it.
        if (control && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
            controls.push_back({QRect(w->mapTo(&window, QPoint(0, 0)), w->size()), w});
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const auto& [a, aw] = controls[i];
            const auto& [b, bw] = controls[j];
            if (aw->isAncestorOf(bw) || bw->isAncestorOf(aw) || !a.intersects(b))
                continue;
            // Captions over drawings are told apart below.
            if (qobject_cast<const QLabel*>(aw) && qobject_cast<const QLabel*>(bw) &&
                (!static_cast<const QLabel*>(aw)->pixmap().isNull() ||
                 !static_cast<const QLabel*>(bw)->pixmap().isNull()))
                continue;
            faults.push_back(title + describe(aw) + " " + rectText(a) + " overlaps " +
                             describe(bw) + " " + rectText(b));
        }
    for (const auto& [c, cw] : captions)
        for (const auto& [d, dw] : drawings)
            if (c.intersects(d))
                faults.push_back(title + describe(cw) + " " + rectText(c) +
                                 " lies over the drawing " + describe(dw) + " " + rectText(d));
    return faults;
}

} // namespace weftora::test
