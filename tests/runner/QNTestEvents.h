#pragma once
// Letting queued work run between a test's steps, and tapping. Shared, because a module's test
// files build as one translation unit and each used to carry its own copy.

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace QNTestEvents {

// Three rounds, so that queued calls which queue further calls have run too.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// settle(), then the deleteLater() calls that are due, so closed pages and pop-ups are gone.
inline void flush()
{
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A left click in the middle of the widget.
inline void tap(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace QNTestEvents
