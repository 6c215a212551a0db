/*
 * Shows one child page at a time and recognises swipes by watching the application's mouse events.
 * A left press inside the view starts a drag, the release ends it, and finishDrag() decides by
 * distance whether the neighbour given by the callbacks is shown. Pages change at once, without
 * motion. didFinishAnimating reports drags only; setViewControllers() reports through its own
 * completion.
 */
#include "PZMenuPageView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

PZMenuPageView::PZMenuPageView(PZPageNavigationOrientation orientation, QWidget *parent)
    : QWidget(parent), m_orientation(orientation)
{
    // Mouse events go to the child under the pointer, so a filter on the view alone would miss
    // drags that begin on a page.
    if (qApp)
        qApp->installEventFilter(this);
}

PZMenuPageView::~PZMenuPageView()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void PZMenuPageView::setViewControllers(QWidget *page, Direction direction, bool, std::function<void(bool)> completion)
{
    m_lastDirection = direction;
    showPage(page);
    if (!completion)
        return;
    // Deferred so the completion runs after the caller has returned. With this view as context, it
    // is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [completion] { completion(true); });
}

QList<QWidget *> PZMenuPageView::viewControllers() const
{
    if (!m_current)
        return {};
    return {m_current.data()};
}

void PZMenuPageView::showPage(QWidget *page)
{
    if (m_current && m_current != page)
        m_current->hide();
    m_current = page;
    if (!page)
        return;
    // The page view shows the page; its owner keeps it.
    if (page->parentWidget() != this)
        page->setParent(this);
    page->setGeometry(rect());
    // setParent() hides a widget, so the show has to come after it.
    page->show();
    page->raise();
}

void PZMenuPageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_current)
        m_current->setGeometry(rect());
}

bool PZMenuPageView::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // isAncestorOf() is false for the widget itself, hence the separate comparison with this.
    if (!widget || !isVisible() || (widget != this && !isAncestorOf(widget)))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // Press and release may reach widgets with different local coordinates, so both are mapped
    // from the screen into this view.
    const QPoint at = mapFromGlobal(mouse->globalPosition().toPoint());
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressAt = at;
    } else if (type == QEvent::MouseButtonRelease && m_dragging) {
        // An unhandled release passes the filter again for each parent it is offered to. Clearing
        // the flag first lets it finish the drag only once.
        m_dragging = false;
        finishDrag(at);
    }
    // The page under the finger still gets its events (its list scrolls, its rows take taps).
    return false;
}

void PZMenuPageView::finishDrag(QPoint end)
{
    const bool horizontal = m_orientation == PZPageNavigationOrientation::horizontal;
    const int moved = horizontal ? end.x() - m_pressAt.x() : end.y() - m_pressAt.y();
    const int extent = horizontal ? width() : height();
    // A drag across the other axis, or none at all, is no swipe.
    const int across = horizontal ? end.y() - m_pressAt.y() : end.x() - m_pressAt.x();
    if (moved == 0 || qAbs(across) > qAbs(moved) || !m_current)
        return;
    // Dragging towards the start brings the next page, towards the end the one before.
    QWidget *neighbour = moved < 0 ? (viewControllerAfter ? viewControllerAfter(m_current) : nullptr)
                                   : (viewControllerBefore ? viewControllerBefore(m_current) : nullptr);
    if (!neighbour)
        return;
    // A quarter of the view's extent turns the page: at a width of 400, a move of 100 is enough
    // and 99 is not.
    const bool completed = qAbs(moved) * 4 >= extent;
    if (completed) {
        m_lastDirection = moved < 0 ? Direction::forward : Direction::reverse;
        showPage(neighbour);
    }
    // A drag that fell short is reported too, with false and the page unchanged. One with no
    // neighbour has already returned unreported.
    if (didFinishAnimating)
        didFinishAnimating(completed);
}

#include "moc_PZMenuPageView.cpp"
