#include "ECTouchScrollView.h"

#include <QCoreApplication>
#include <QMouseEvent>

ECTouchScrollView::ECTouchScrollView(QWidget *parent) : QScrollArea(parent)
{
    setDelaysContentTouches(true);
    setCanCancelContentTouches(false);
}

void ECTouchScrollView::forward(QMouseEvent *event)
{
    QWidget *next = parentWidget();
    if (!next)
        return;
    const QPointF local = next->mapFromGlobal(event->globalPosition());
    QMouseEvent copy(event->type(), local, local, event->globalPosition(), event->button(), event->buttons(),
                     event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(next, &copy);
}

void ECTouchScrollView::mousePressEvent(QMouseEvent *event)
{
    forward(event);
    QScrollArea::mousePressEvent(event);
    // The view behind has had its copy: the original must not reach it a second time.
    event->accept();
}

void ECTouchScrollView::mouseMoveEvent(QMouseEvent *event)
{
    forward(event);
    QScrollArea::mouseMoveEvent(event);
    // The view behind has had its copy: the original must not reach it a second time.
    event->accept();
}

void ECTouchScrollView::mouseReleaseEvent(QMouseEvent *event)
{
    forward(event);
    QScrollArea::mouseReleaseEvent(event);
    // The view behind has had its copy: the original must not reach it a second time.
    event->accept();
}

#include "moc_ECTouchScrollView.cpp"
