/*
 * Sends gestures through QNUserInput, which answers with a reason text that is empty when the
 * gesture worked. Each helper passes that text to verdict, which records a test failure at the
 * caller's source location and turns it into a bool. settle is the one helper that waits, for use
 * before a tap on something still moving.
 */
#include "QNTestInput.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {
bool verdict(const QString &why, const std::source_location &where)
{
    // qFail records the failure but does not leave the test function, so a test has to return by
    // itself on false.
    if (why.isEmpty())
        return true;
    QTest::qFail(qPrintable(why), where.file_name(), int(where.line()));
    return false;
}
} // namespace

namespace QNTestInput {

bool tap(QWidget *target, QPoint pos, std::source_location where)
{
    return verdict(QNUserInput::tap(target, pos), where);
}

bool type(QWidget *target, const QString &text, bool replace, std::source_location where)
{
    if (replace) {
        // Select all and delete, through the keyboard, so the typed text replaces the old.
        if (!verdict(QNUserInput::key(target, Qt::Key_A, Qt::ControlModifier), where)
            || !verdict(QNUserInput::key(target, Qt::Key_Backspace), where))
            return false;
    }
    return verdict(QNUserInput::type(target, text), where);
}

bool key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, std::source_location where)
{
    return verdict(QNUserInput::key(target, key, modifiers), where);
}

bool swipe(QWidget *target, QPoint delta, std::source_location where)
{
    return verdict(QNUserInput::swipe(target, delta), where);
}

bool scroll(QWidget *target, QPoint angleDelta, std::source_location where)
{
    return verdict(QNUserInput::scroll(target, angleDelta), where);
}

bool reachable(const QWidget *target, std::source_location where)
{
    return verdict(QNUserInput::whyUnreachable(target), where);
}

bool settle(const QWidget *target, QPoint pos, std::source_location where)
{
    // The wait runs the event loop, where the widget may be deleted; the guard then turns null
    // instead of dangling.
    QPointer<const QWidget> guard(target);
    QTest::qWaitFor([&] { return guard && QNUserInput::whyUnreachable(guard, pos).isEmpty(); }, 5000);
    // The reason is asked for afresh after the wait, so a time-out reports what blocks the point
    // now.
    return verdict(guard ? QNUserInput::whyUnreachable(guard, pos) : QStringLiteral("the widget went away"), where);
}

} // namespace QNTestInput
