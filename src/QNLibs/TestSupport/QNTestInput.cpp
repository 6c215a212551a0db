#include "QNTestInput.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {
bool verdict(const QString &why, const char *file, int line)
{
    if (why.isEmpty())
        return true;
    QTest::qFail(qPrintable(why), file, line);
    return false;
}
} // namespace

namespace QNTestInput {

bool tap(QWidget *target, QPoint pos, const char *file, int line)
{
    return verdict(QNUserInput::tap(target, pos), file, line);
}

bool type(QWidget *target, const QString &text, bool replace, const char *file, int line)
{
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
    return verdict(QNUserInput::key(target, key, modifiers), file, line);
}

bool swipe(QWidget *target, QPoint delta, const char *file, int line)
{
    return verdict(QNUserInput::swipe(target, delta), file, line);
}

bool scroll(QWidget *target, QPoint angleDelta, const char *file, int line)
{
    return verdict(QNUserInput::scroll(target, angleDelta), file, line);
}

bool reachable(const QWidget *target, const char *file, int line)
{
    return verdict(QNUserInput::whyUnreachable(target), file, line);
}

bool settle(const QWidget *target, QPoint pos, const char *file, int line)
{
    QPointer<const QWidget> guard(target);
    (void)QTest::qWaitFor([&] { return guard && QNUserInput::whyUnreachable(guard, pos).isEmpty(); }, 5000);
    return verdict(guard ? QNUserInput::whyUnreachable(guard, pos) : QStringLiteral("the widget went away"), file, line);
}

} // namespace QNTestInput
