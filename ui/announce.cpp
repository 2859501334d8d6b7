/*
 * Gives screen readers messages, slider values and roles by swapping accessible interfaces of its
 * own into Qt's cache. An announcement is stored in an undrawn child of the window, then an
 * ObjectShow event prompts a reader to ask that child's interface for its name. Alert labels take
 * the same route, unless the label was only just shown. Call makeAlertLabel on a label before
 * alert, since it installs both the notification role and the watch that alert consults.
 */
#include "ui/announce.h"

#include "ui/locale_figures.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace weftora {

namespace {

// Replaces the interface Qt would make for the object: the cache answers every later query.
void useInterface(QObject* object, QAccessibleInterface* mine) {
    // The query creates an interface when none is cached, so the old entry is removed first and
    // the object never maps to two.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    // The cache owns the interface from here on.
    QAccessible::registerAccessibleInterface(mine);
}

void showAgain(QObject* object) {
    QAccessibleEvent shown(object, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// The window's voice: no widget, so nothing is drawn or takes the focus.
class Announcer : public QObject {
  public:
    explicit Announcer(QWidget* window) : QObject(window) { setObjectName("announcer"); }
    QString text;
};

class AnnouncerInterface : public QAccessibleObject {
  public:
    explicit AnnouncerInterface(Announcer* a) : QAccessibleObject(a) {}
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        // The cast holds because announce() builds this interface only around an Announcer.
        return t == QAccessible::Name ? static_cast<Announcer*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

class AlertLabelInterface : public QAccessibleWidget {
  public:
    explicit AlertLabelInterface(QLabel* l) : QAccessibleWidget(l, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the label wins over the text it shows.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Divides slider positions by steps_, which must not be zero: with 4 steps to the percent,
// position 50 is heard as 12.5 percent and a single step of 1 as 0.25.
class PercentSlider : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    PercentSlider(QSlider* s, int steps)
        : QAccessibleWidget(s, QAccessible::Slider), steps_(steps) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast picks the second base class, whose address differs from that of the object's
        // first base.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QCoreApplication::translate("Accessibility", "%1 percent")
                .arg(localeFigure(QString::number(percent(slider()->value())).toStdString()));
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (QAccessibleInterface* l = labelOf())
                return l->text(QAccessible::Name);
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return percent(slider()->value()); }
    void setCurrentValue(const QVariant& v) override {
        // Rounds because the product can fall just short of a whole step: 0.29 at 100 steps gives
        // 28.999..., which truncation would turn into 28 instead of 29.
        slider()->setValue(static_cast<int>(std::lround(v.toDouble() * steps_)));
    }
    QVariant maximumValue() const override { return percent(slider()->maximum()); }
    QVariant minimumValue() const override { return percent(slider()->minimum()); }
    QVariant minimumStepSize() const override { return percent(slider()->singleStep()); }

  private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
    double percent(int v) const { return static_cast<double>(v) / steps_; }
    QAccessibleInterface* labelOf() const {
        // The related interface comes first in each pair; for a slider it is the label whose buddy
        // it is.
        const auto labels = relations(QAccessible::Label);
        return labels.isEmpty() ? nullptr : labels.first().first;
    }
    int steps_;
};

// Notes that the label has just been shown: Qt itself then tells a reader it started showing,
// and a second notice would have the message spoken twice.
class ShownWatch : public QObject {
  public:
    explicit ShownWatch(QLabel* label) : QObject(label) { label->installEventFilter(this); }
    bool justShown = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            justShown = true;
        // False lets the event go on to the label, which still has to show itself.
        return false;
    }
};

Announcer* announcerOf(const QWidget* window) {
    // Direct children only, so the announcer of a dialog parented to this window is not taken for
    // the window's own.
    return dynamic_cast<Announcer*>(
        window->findChild<QObject*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly));
}

} // namespace

void announce(QWidget* window, const QString& text) {
    Announcer* a = announcerOf(window);
    if (!a) {
        a = new Announcer(window);
        useInterface(a, new AnnouncerInterface(a));
    }
    // Set before the event goes out, because a reader may ask for the name while handling it.
    a->text = text;
    showAgain(a);
}

QString lastAnnouncement(const QWidget* window) {
    const Announcer* a = announcerOf(window);
    return a ? a->text : QString();
}

// Call once for each label: a second watch would keep its own flag and silence one alert too many.
void makeAlertLabel(QLabel* label) {
    useInterface(label, new AlertLabelInterface(label));
    new ShownWatch(label);
}

void speakInPercent(QSlider& slider, int steps) {
    useInterface(&slider, new PercentSlider(&slider, steps));
}

void presentAsDialog(QWidget& window) {
    presentAs(window, QAccessible::Dialog);
}

void presentAs(QWidget& widget, QAccessible::Role role) {
    // Replaces the whole interface, not just the role, so anything a more specialised one offered
    // is lost.
    useInterface(&widget, new QAccessibleWidget(&widget, role));
}

void alert(QLabel* label) {
    // Counted before the early return, so an alert left to Qt's own show event counts too.
    label->setProperty("alertsRaised", alertsRaised(label) + 1);
    for (QObject* child : label->children())
        if (auto* watch = dynamic_cast<ShownWatch*>(child); watch && watch->justShown) {
            // Cleared so that only one alert is skipped: show() then alert() stays quiet here, and
            // the next alert on the still visible label reaches showAgain.
            watch->justShown = false;
            return;
        }
    showAgain(label);
}

int alertsRaised(const QLabel* label) {
    // A label never alerted has no such property, and the invalid variant converts to 0.
    return label->property("alertsRaised").toInt();
}

} // namespace weftora
