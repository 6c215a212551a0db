#pragma once
// Acting on the interface as a user does, for the tests and the app's `--screens` walk: taps,
// typing, key presses, swipes and wheel turns are real input events delivered at a point of a
// widget, and only where a user could reach it. Before anything is sent, the target must be
// visible (with every ancestor and its window), enabled, not zero-sized, with the point inside
// the window and every ancestor, and not covered there by another widget (the window's
// childAt at the point must be the target or one of its descendants).
//
// Every function returns an empty string on success, else why the target cannot be reached,
// in words that name the widget; nothing is sent then. GUI thread only. No QtTest here: the
// app links this; tests use the QtTest wrapper in the test support.

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace QNUserInput {

// Empty when a user can reach `target` at `pos` (widget coordinates; null means the centre).
QString whyUnreachable(const QWidget *target, QPoint pos = QPoint());
// "ClassName#objectName 'text'" for messages.
QString describe(const QWidget *widget);

// Press and release of the left button at `pos` (the centre by default), delivered to the
// widget under that point as the window would (unaccepted presses travel up to the parents);
// a widget that takes focus by click gets it first, as on a real click.
QString tap(QWidget *target, QPoint pos = QPoint());
// A tap on `target` (unless the focus is already inside it), then each character of `text` as a key press and release to the widget
// that took the focus, which must be `target` or inside it.
QString type(QWidget *target, const QString &text);
// One key press and release to the focused widget inside `target` (tapping it first when
// nothing inside has the focus).
QString key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A drag of the left button from the centre by `delta`, with two moves on the way.
QString swipe(QWidget *target, QPoint delta);
// A wheel turn over the centre; `angleDelta` in eighths of a degree (120 is one notch; a
// negative y scrolls the content up, towards its end).
QString scroll(QWidget *target, QPoint angleDelta);

} // namespace QNUserInput
