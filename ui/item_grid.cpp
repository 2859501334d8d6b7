#include "ui/item_grid.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace weftora {

namespace {

class ItemGrid;

// One item for a screen reader; it has no object of its own.
class ItemInterface : public QAccessibleInterface {
  public:
    ItemInterface(ItemGrid& grid, int index) : grid_(grid), index_(index) {}
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

  private:
    ItemGrid& grid_;
    int index_;
};

class GridInterface : public QAccessibleWidget {
  public:
    GridInterface(QWidget* canvas, ItemGrid& grid);
    int childCount() const override;
    QAccessibleInterface* child(int i) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    ItemGrid& grid_;
};

// Draws the focus frame above the canvas.
class FocusLayer : public QWidget {
  public:
    FocusLayer(QWidget* canvas, ItemGrid& grid);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    ItemGrid& grid_;
};

class ItemGrid : public QObject {
  public:
    ItemGrid(QWidget* canvas, ItemGridItems items)
        : QObject(canvas), canvas_(canvas), items_(std::move(items)) {
        setObjectName("itemGrid");
        canvas->setFocusPolicy(Qt::StrongFocus);
        canvas->installEventFilter(this);
        layer_ = new FocusLayer(canvas, *this);
        auto* old = QAccessible::queryAccessibleInterface(canvas);
        if (old)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        QAccessible::registerAccessibleInterface(new GridInterface(canvas, *this));
    }
    ~ItemGrid() override {
        for (QAccessible::Id id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QWidget* canvas() const { return canvas_; }
    const ItemGridItems& items() const { return items_; }
    int count() const { return std::max(0, items_.count()); }
    int current() const { return std::clamp(current_, 0, std::max(0, count() - 1)); }
    void setCurrent(int i) {
        current_ = i;
        layer_->update();
    }

    QAccessibleInterface* item(int i) {
        while (static_cast<int>(ids_.size()) <= i) {
            auto* iface = new ItemInterface(*this, static_cast<int>(ids_.size()));
            ids_.push_back(QAccessible::registerAccessibleInterface(iface));
        }
        return QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(i)]);
    }
    int indexOf(const QAccessibleInterface* iface) const {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (QAccessible::accessibleInterface(ids_[i]) == iface)
                return static_cast<int>(i);
        return -1;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return key(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            focusMoved();
            break;
        case QEvent::FocusOut:
            layer_->update();
            break;
        case QEvent::Resize:
            layer_->setGeometry(canvas_->rect());
            break;
        default:
            break;
        }
        return false;
    }

  private:
    bool key(QKeyEvent* e) {
        const int n = count();
        if (n == 0)
            return false;
        int to = current();
        switch (e->key()) {
        case Qt::Key_Left:
            to -= 1;
            break;
        case Qt::Key_Right:
            to += 1;
            break;
        case Qt::Key_Up:
            to -= items_.columns;
            break;
        case Qt::Key_Down:
            to += items_.columns;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = n - 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!items_.activate)
                return false;
            items_.activate(current());
            return true;
        default:
            return false;
        }
        if (to >= 0 && to < n && to != current()) {
            current_ = to;
            focusMoved();
        }
        return true;
    }

    void focusMoved() {
        layer_->update();
        // Within a scrolling area the item with the focus is brought into view.
        for (QWidget* p = canvas_->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                const QRect r = items_.place(current());
                const QPoint c = canvas_->mapTo(area->widget(), r.center());
                area->ensureVisible(c.x(), c.y(), r.width() / 2 + 1, r.height() / 2 + 1);
                break;
            }
        if (count() == 0)
            return;
        QAccessibleEvent focus(canvas_, QAccessible::Focus);
        focus.setChild(current());
        QAccessible::updateAccessibility(&focus);
    }

    QWidget* canvas_;
    ItemGridItems items_;
    FocusLayer* layer_ = nullptr;
    int current_ = 0;
    std::vector<QAccessible::Id> ids_;
};

QWindow* ItemInterface::window() const {
    return grid_.canvas()->window()->windowHandle();
}
QAccessibleInterface* ItemInterface::parent() const {
    return QAccessible::queryAccessibleInterface(grid_.canvas());
}
QString ItemInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || index_ >= grid_.count())
        return {};
    return grid_.items().name(index_);
}
QRect ItemInterface::rect() const {
    const QRect r = grid_.items().place(index_);
    return QRect(grid_.canvas()->mapToGlobal(r.topLeft()), r.size());
}
QAccessible::Role ItemInterface::role() const {
    return grid_.items().itemRole;
}
QAccessible::State ItemInterface::state() const {
    QAccessible::State s;
    s.focusable = true;
    s.selectable = true;
    const bool here = index_ == grid_.current();
    s.focused = here && grid_.canvas()->hasFocus();
    s.selected = here;
    s.invisible = !grid_.canvas()->isVisible() || index_ >= grid_.count();
    return s;
}

GridInterface::GridInterface(QWidget* canvas, ItemGrid& grid)
    : QAccessibleWidget(canvas, grid.items().role), grid_(grid) {}
int GridInterface::childCount() const {
    return grid_.count();
}
QAccessibleInterface* GridInterface::child(int i) const {
    return i >= 0 && i < grid_.count() ? grid_.item(i) : nullptr;
}
int GridInterface::indexOfChild(const QAccessibleInterface* child) const {
    return grid_.indexOf(child);
}
QAccessibleInterface* GridInterface::focusChild() const {
    return widget()->hasFocus() && grid_.count() > 0 ? grid_.item(grid_.current()) : nullptr;
}

FocusLayer::FocusLayer(QWidget* canvas, ItemGrid& grid) : QWidget(canvas), grid_(grid) {
    setObjectName("focusFrame");
    setAccessibleName(QCoreApplication::translate("Accessibility", "Focus frame"));
    setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Marks the item that has the focus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(canvas->rect());
    show();
}

void FocusLayer::paintEvent(QPaintEvent*) {
    if (!grid_.canvas()->hasFocus() || grid_.count() == 0)
        return;
    QPainter p(this);
    // Black and white dashes: seen on every colour of a rug or a chart cell.
    const QRect r = grid_.items().place(grid_.current()).adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 3));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 3, Qt::DashLine));
    p.drawRect(r);
}

} // namespace

void makeItemGrid(QWidget* canvas, ItemGridItems items) {
    new ItemGrid(canvas, std::move(items));
}

int currentItem(const QWidget* canvas) {
    const auto* grid =
        dynamic_cast<const ItemGrid*>(canvas->findChild<QObject*>(QStringLiteral("itemGrid")));
    return grid ? grid->current() : -1;
}

void setCurrentItem(QWidget* canvas, int i) {
    if (auto* grid =
            dynamic_cast<ItemGrid*>(canvas->findChild<QObject*>(QStringLiteral("itemGrid"))))
        grid->setCurrent(i);
}

} // namespace weftora
