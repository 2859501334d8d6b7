// What a screen reader speaks without the focus moving there: a message line's new text, the
// view that replaced another, the result of a command. On Linux a reader speaks a notification
// when it starts showing, so each announcement is a notification shown anew.
#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QSlider;
class QWidget;

namespace weftora {

// Speaks the text in the name of the window (a hidden notification of the window's own, which
// changes nothing that is drawn).
void announce(QWidget* window, const QString& text);
// The text last announced in the window, or nothing.
QString lastAnnouncement(const QWidget* window);

// The label becomes a notification that a screen reader hears by its text; alert() speaks the
// text it shows now.
void makeAlertLabel(QLabel* label);
// How many times the label's text was raised to a reader.
int alertsRaised(const QLabel* label);
// A slider that counts `steps` to the percent heard in percent (its value, range and step).
void speakInPercent(QSlider& slider, int steps);
// A window of its own that a screen reader names and treats as a dialog (by its title).
void presentAsDialog(QWidget& window);
// The widget as a screen reader is to take it, where Qt's own role says nothing (a scrolling
// picture that Qt calls a filler, a splitter's handle it knows no role for).
void presentAs(QWidget& widget, QAccessible::Role role);
void alert(QLabel* label);

} // namespace weftora
