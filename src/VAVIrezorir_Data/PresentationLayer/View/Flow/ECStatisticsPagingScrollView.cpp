/*
 * Shows a wide content plane through its own bounds by moving the plane to minus m_offsetX. Drags,
 * slides, resizes and direct jumps all end in applyOffset, which stores the offset, moves the
 * plane and emits didScroll. An event filter on the view, the plane and the widgets in the pages
 * sees the mouse first: presses and small moves pass through, while a real drag is consumed. Its
 * release picks a page and hands over to setContentOffset, which slides there.
 */
#include "ECStatisticsPagingScrollView.h"

#include "ECStatisticsFlowStyle.h"
#include "PZAnimationClock.h"

#include <QChildEvent>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QVariantAnimation>

#include <cmath>

ECStatisticsPagingScrollView::ECStatisticsPagingScrollView(QWidget *parent)
    : QWidget(parent), m_content(new QWidget(this)), m_slide(new QVariantAnimation(this))
{
    m_content->setGeometry(0, 0, 0, 0);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { applyOffset(value.toDouble()); });
    // Drags that start on the plane itself (between the tiles) count as well.
    installEventFilter(this);
    m_content->installEventFilter(this);
}

QList<QWidget *> ECStatisticsPagingScrollView::pageViews() const
{
    // Direct children only, so the tiles inside the pages are not taken for pages.
    return m_content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECStatisticsPagingScrollView::addSubview(QWidget *page)
{
    page->setParent(m_content);
    watch(page);
    // setParent hides a widget, so the page has to be shown again.
    page->show();
}

void ECStatisticsPagingScrollView::removeAllSubviews()
{
    // Ends a drag in progress, so that a later move does not continue it on the new pages.
    m_tracking = false;
    m_dragging = false;
    for (QWidget *page : pageViews())
        delete page;
}

void ECStatisticsPagingScrollView::watch(QWidget *widget)
{
    // Installing the same filter again just moves it to the front in Qt, so a widget watched twice
    // still reports each event once.
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>())
        child->installEventFilter(this);
}

void ECStatisticsPagingScrollView::setContentSize(const QSizeF &size)
{
    m_contentSize = size;
    // The plane is never smaller than the view, so presses beside or below the pages still land on
    // it.
    m_content->resize(qMax(width(), int(std::ceil(size.width()))), qMax(height(), int(std::ceil(size.height()))));
    applyOffset(qBound(0.0, m_offsetX, maxOffset()));
}

void ECStatisticsPagingScrollView::setContentOffset(const QPointF &offset, bool animated)
{
    // Stopped first, or a running slide would go on overwriting the new offset.
    m_slide->stop();
    const double target = qBound(0.0, offset.x(), maxOffset());
    const int ms = animated ? PZAnimationClock::milliseconds(ECStatisticsFlowStyle::kPageSlideSeconds) : 0;
    // qFuzzyCompare is relative and useless near 0, hence the + 1 on both sides.
    if (ms <= 0 || qFuzzyCompare(target + 1, m_offsetX + 1)) {
        applyOffset(target);
        return;
    }
    m_slide->setDuration(ms);
    m_slide->setStartValue(m_offsetX);
    m_slide->setEndValue(target);
    m_slide->start();
}

double ECStatisticsPagingScrollView::maxOffset() const
{
    // Width 300 with content 900 gives 600; content narrower than the view gives 0 and cannot be
    // scrolled.
    return qMax(0.0, m_contentSize.width() - width());
}

double ECStatisticsPagingScrollView::pageWidth() const
{
    // At least 1, because the release handler divides by it.
    return qMax(1, width());
}

void ECStatisticsPagingScrollView::applyOffset(double x)
{
    const bool changed = !qFuzzyCompare(x + 1, m_offsetX + 1);
    // Stored before the signal, since listeners read contentOffset() back. The offset keeps its
    // fraction; the plane moves by whole pixels.
    m_offsetX = x;
    m_content->move(-int(std::lround(x)), 0);
    if (changed)
        emit didScroll(contentOffset());
}

void ECStatisticsPagingScrollView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Same content, new bounds: this resizes the plane and clamps the offset again.
    setContentSize(m_contentSize);
}

void ECStatisticsPagingScrollView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

bool ECStatisticsPagingScrollView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // Views put onto a page later are watched too.
        if (auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()); child && watched != this)
            watch(child);
        return false;
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press that a child ignores travels up to its parents and passes this filter again;
        // m_tracking keeps the first one as the start. Stopping the slide lets the press catch the
        // plane in mid-motion.
        if (mouse->button() == Qt::LeftButton && !m_tracking) {
            m_slide->stop();
            m_tracking = true;
            m_dragging = false;
            m_pressGlobal = mouse->globalPosition();
            m_pressOffset = m_offsetX;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_tracking || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // Global coordinates, because the plane moves with the drag and local ones would shift
        // along with it.
        const double dx = mouse->globalPosition().x() - m_pressGlobal.x();
        if (!m_dragging && std::abs(dx) < ECStatisticsFlowStyle::kDragStartDistance)
            return false;
        m_dragging = true;
        // Reckoned from the press, not from the last move: pressed at offset 300 and dragged 40 to
        // the left gives 340. Clamping stops the plane at both ends.
        applyOffset(qBound(0.0, m_pressOffset - dx, maxOffset()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_tracking)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool dragged = m_dragging;
        m_tracking = false;
        m_dragging = false;
        // No drag means a tap, so the release goes on to the pressed widget; after a drag it is
        // swallowed.
        if (!dragged)
            return false;
        // Settle on the page the drag was heading for.
        const double dx = mouse->globalPosition().x() - m_pressGlobal.x();
        // Counts from the page at the press. With width 300 and offset 300 that is page 1; a long
        // enough drag left aims at page 2, offset 600, which setContentOffset clamps back to 300
        // if there are just two pages. A shorter drag returns to page 1.
        const int fromPage = int(std::lround(m_pressOffset / pageWidth()));
        int page = fromPage;
        if (dx <= -ECStatisticsFlowStyle::kPageFlipDistance)
            page = fromPage + 1;
        else if (dx >= ECStatisticsFlowStyle::kPageFlipDistance)
            page = fromPage - 1;
        setContentOffset(QPointF(page * pageWidth(), 0), true);
        return true;
    }
    default:
        return false;
    }
}

#include "moc_ECStatisticsPagingScrollView.cpp"
