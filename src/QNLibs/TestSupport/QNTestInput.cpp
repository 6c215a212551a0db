#include "QNTestInput.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {
// As long as a user on a slow (or heavily loaded) device would wait for a page to come round.
constexpr int kReachPatienceMs = 30000;

bool verdict(const QString &why, const char *file, int line)
{
    if (why.isEmpty())
        return true;
    QTest::qFail(qPrintable(why), file, line);
    return false;
}

// A user acts once the control can be reached: the loading view gone, the sheet slid in, the
// toast over it faded. Waits for that (at `pos`, null meaning the centre); the reason when it
// never comes.
QString waitUntilReachable(const QWidget *target, QPoint pos)
{
    QPointer<const QWidget> guard(target);
    if (guard && QNUserInput::whyUnreachable(guard, pos).isEmpty())
        return {};
    (void)QTest::qWaitFor([&] { return guard && QNUserInput::whyUnreachable(guard, pos).isEmpty(); }, kReachPatienceMs);
    return guard ? QNUserInput::whyUnreachable(guard, pos) : QStringLiteral("the widget went away");
}
} // namespace

namespace QNTestInput {

bool tap(QWidget *target, QPoint pos, const char *file, int line)
{
    QPointer<QWidget> guard(target);
    if (!verdict(waitUntilReachable(target, pos), file, line))
        return false;
    return verdict(QNUserInput::tap(guard, pos), file, line);
}

bool type(QWidget *target, const QString &text, bool replace, const char *file, int line)
{
    if (!verdict(waitUntilReachable(target, QPoint()), file, line))
        return false;
    if (replace) {
        // Select all and delete, through the keyboard, so the typed text replaces the old.
        if (!verdict(QNUserInput::key(target, Qt::Key_A, Qt::ControlModifier), file, line)
            || !verdict(QNUserInput::key(target, Qt::Key_Backspace), file, line))
            return false;
    }
    return verdict(QNUserInput::type(target, text), file, line);
}

bool key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const char *file, int line)
{
    if (!verdict(waitUntilReachable(target, QPoint()), file, line))
        return false;
    return verdict(QNUserInput::key(target, key, modifiers), file, line);
}

bool swipe(QWidget *target, QPoint delta, const char *file, int line)
{
    if (!verdict(waitUntilReachable(target, QPoint()), file, line))
        return false;
    return verdict(QNUserInput::swipe(target, delta), file, line);
}

bool scroll(QWidget *target, QPoint angleDelta, const char *file, int line)
{
    if (!verdict(waitUntilReachable(target, QPoint()), file, line))
        return false;
    return verdict(QNUserInput::scroll(target, angleDelta), file, line);
}

bool reachable(const QWidget *target, const char *file, int line)
{
    return verdict(QNUserInput::whyUnreachable(target), file, line);
}

bool settle(const QWidget *target, QPoint pos, const char *file, int line)
{
    return verdict(waitUntilReachable(target, pos), file, line);
}

} // namespace QNTestInput
