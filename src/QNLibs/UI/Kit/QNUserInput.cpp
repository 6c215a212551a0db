#include "QNUserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QWheelEvent>
#include <QWidget>

namespace {

QPoint pointIn(const QWidget *target, QPoint pos) { return pos.isNull() ? target->rect().center() : pos; }

// The widget a real pointer at `pos` of `target` lands on, and the point in its coordinates.
QWidget *widgetUnder(QWidget *target, QPoint pos, QPoint *local)
{
    QWidget *window = target->window();
    const QPoint inWindow = target->mapTo(window, pos);
    QWidget *hit = window->childAt(inWindow);
    if (!hit)
        hit = window;
    *local = hit->mapFrom(window, inWindow);
    return hit;
}

// As a click does: the first enabled widget from the point upwards that takes focus by click.
void giveClickFocus(QWidget *hit)
{
    for (QWidget *w = hit; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow())
            return;
    }
}

void sendMouse(QWidget *receiver, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    const QPointF scene = receiver->mapTo(receiver->window(), QPointF(local));
    QMouseEvent event(type, QPointF(local), scene, QPointF(receiver->mapToGlobal(local)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    // Sent to the widget under the point: QApplication passes an unaccepted press up the parents.
    QApplication::sendEvent(receiver, &event);
}

Qt::Key keyForCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'a' && c <= u'z')
        return Qt::Key(Qt::Key_A + (c - u'a'));
    if (c >= 0x20 && c < 0x7f)
        return Qt::Key(c);
    return Qt::Key_unknown;
}

void sendKey(QWidget *receiver, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QPointer<QWidget> guard(receiver);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(receiver, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(receiver, &release);
}

QWidget *focusInside(QWidget *target)
{
    QWidget *focus = target->window()->focusWidget();
    if (focus && (focus == target || target->isAncestorOf(focus)))
        return focus;
    return nullptr;
}

} // namespace

namespace QNUserInput {

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(no widget)");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char('#') + widget->objectName();
    QString caption;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        caption = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(widget))
        caption = label->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        caption = edit->placeholderText();
    if (!caption.isEmpty())
        text += QStringLiteral(" '%1'").arg(caption.left(24));
    return text;
}

QString whyUnreachable(const QWidget *target, QPoint pos)
{
    if (!target)
        return QStringLiteral("there is no widget to act on");
    const QWidget *window = target->window();
    for (const QWidget *w = target; w; w = w->parentWidget()) {
        if (w->isHidden()) {
            return w == target ? QStringLiteral("%1 is hidden").arg(describe(target))
                               : QStringLiteral("%1 sits in %2, which is hidden").arg(describe(target), describe(w));
        }
        if (w->isWindow())
            break;
    }
    if (!target->isVisible())
        return QStringLiteral("%1 is not shown").arg(describe(target));
    if (!target->isEnabled()) {
        for (const QWidget *w = target; w; w = w->parentWidget()) {
            if (w->testAttribute(Qt::WA_Disabled)) {
                return w == target ? QStringLiteral("%1 is disabled").arg(describe(target))
                                   : QStringLiteral("%1 sits in %2, which is disabled").arg(describe(target), describe(w));
            }
        }
        return QStringLiteral("%1 is disabled").arg(describe(target));
    }
    if (target->width() <= 0 || target->height() <= 0)
        return QStringLiteral("%1 has no size (%2 × %3)").arg(describe(target)).arg(target->width()).arg(target->height());
    const QPoint at = pointIn(target, pos);
    for (const QWidget *w = target; w; w = w->parentWidget()) {
        if (!w->rect().contains(target->mapTo(w, at))) {
            if (w == target)
                return QStringLiteral("the point (%1, %2) lies outside %3").arg(at.x()).arg(at.y()).arg(describe(target));
            return w == window ? QStringLiteral("%1 lies outside the window").arg(describe(target))
                               : QStringLiteral("%1 lies outside %2").arg(describe(target), describe(w));
        }
        if (w->isWindow())
            break;
    }
    const QWidget *hit = window->childAt(target->mapTo(window, at));
    if (!hit)
        hit = window;
    if (hit != target && !target->isAncestorOf(hit))
        return QStringLiteral("%1 is covered by %2").arg(describe(target), describe(hit));
    return {};
}

QString tap(QWidget *target, QPoint pos)
{
    const QPoint at = target ? pointIn(target, pos) : QPoint();
    if (QString why = whyUnreachable(target, at); !why.isEmpty())
        return why;
    QPoint local;
    QPointer<QWidget> hit = widgetUnder(target, at, &local);
    giveClickFocus(hit);
    if (!hit)
        return {};
    sendMouse(hit, QEvent::MouseButtonPress, local, Qt::LeftButton);
    if (hit)
        sendMouse(hit, QEvent::MouseButtonRelease, local, Qt::NoButton);
    return {};
}

QString type(QWidget *target, const QString &text)
{
    if (QString why = whyUnreachable(target); !why.isEmpty())
        return why;
    // A field that already has the focus is typed into as it is (a tap would move its cursor).
    if (!focusInside(target)) {
        if (QString why = tap(target); !why.isEmpty())
            return why;
    }
    QPointer<QWidget> focus = focusInside(target);
    if (!focus)
        return QStringLiteral("%1 took no typing focus when tapped").arg(describe(target));
    // One key event per character as the user sees it: a keyboard commits an emoji, a flag or a
    // letter with its accent whole, never half of it.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        if (!focus)
            return QStringLiteral("the field went away while typing");
        finder.setPosition(start);
        qsizetype end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        const QString character = text.mid(start, end - start);
        sendKey(focus, keyForCharacter(character.at(0)), Qt::NoModifier, character);
        start = end;
    }
    return {};
}

QString key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QString why = whyUnreachable(target); !why.isEmpty())
        return why;
    QWidget *focus = focusInside(target);
    if (!focus) {
        if (QString why = tap(target); !why.isEmpty())
            return why;
        focus = focusInside(target);
    }
    if (!focus)
        return QStringLiteral("%1 takes no key presses").arg(describe(target));
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Backspace)
        text = QStringLiteral("\b");
    else if (key == Qt::Key_Tab)
        text = QStringLiteral("\t");
    else if (key == Qt::Key_Space)
        text = QStringLiteral(" ");
    sendKey(focus, key, modifiers, text);
    return {};
}

QString swipe(QWidget *target, QPoint delta)
{
    if (QString why = whyUnreachable(target); !why.isEmpty())
        return why;
    QWidget *window = target->window();
    const QPoint start = target->mapTo(window, target->rect().center());
    QPoint local;
    QPointer<QWidget> hit = widgetUnder(target, target->rect().center(), &local);
    // The widget that took the press keeps the pointer until the release, as with a real drag;
    // each point is mapped from the window anew, since a drag may move that widget.
    sendMouse(hit, QEvent::MouseButtonPress, local, Qt::LeftButton);
    for (const QPoint step : {start + delta / 2, start + delta}) {
        if (hit)
            sendMouse(hit, QEvent::MouseMove, hit->mapFrom(window, step), Qt::LeftButton);
    }
    if (hit)
        sendMouse(hit, QEvent::MouseButtonRelease, hit->mapFrom(window, start + delta), Qt::NoButton);
    return {};
}

QString scroll(QWidget *target, QPoint angleDelta)
{
    if (QString why = whyUnreachable(target); !why.isEmpty())
        return why;
    QPoint local;
    QWidget *w = widgetUnder(target, target->rect().center(), &local);
    // QApplication does not pass a synthesized wheel event on to the parents: do it here, as the
    // window does for a real one (each widget gets it ignored, and it goes on unless the widget
    // both handled and accepted it: a scroll area that cannot scroll hands it to its parent).
    while (w) {
        QWheelEvent event(QPointF(local), QPointF(w->mapToGlobal(local)), QPoint(), angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        event.ignore();
        const bool handled = QApplication::sendEvent(w, &event);
        if ((handled && event.isAccepted()) || w->isWindow() || w->testAttribute(Qt::WA_NoMousePropagation))
            break;
        local += w->pos();
        w = w->parentWidget();
    }
    return {};
}

} // namespace QNUserInput
