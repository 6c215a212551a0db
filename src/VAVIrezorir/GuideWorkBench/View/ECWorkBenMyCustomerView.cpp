#include "ECWorkBenMyCustomerView.h"

#include "ECGuideWorkBenchStyle.h"
#include "ECPublicPageControl.h"
#include "ECWorkBenMyCustomerBehaviorInfo.h"
#include "ECWorkBenchMoreView.h"
#include "QNScreen.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int kMyCustomerCardWidth = 300;
constexpr int kMyCustomerCardHeight = 305;
constexpr int kMyCustomerMoreWidth = 45;
// A drag shorter than this is a tap; one longer turns the page when released.
constexpr int kMyCustomerDragSlop = 8;
constexpr int kMyCustomerPageTurn = 30;
} // namespace

ECWorkBenMyCustomerView::ECWorkBenMyCustomerView(QWidget *parent) : QWidget(parent)
{
    using namespace ECGuideWorkBenchStyle;
    const int screenWidth = int(QNScreen::mainScreenWidth());
    resize(screenWidth, kStripHeight);
    // The pages are 310 wide but the area that shows them is the whole strip: what lies beyond
    // a page's right edge shows and takes taps there, and a swipe there pages the strip.
    m_contentScrollView = new QScrollArea(this);
    m_contentScrollView->setFrameShape(QFrame::NoFrame);
    m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentScrollView->setWidgetResizable(false);
    m_contentScrollView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("myCustomerPages"));
    m_content->setAttribute(Qt::WA_StyledBackground);
    m_content->setStyleSheet(QStringLiteral("#myCustomerPages { background: %1; }").arg(css(kCardBackground)));
    m_content->resize(screenWidth, kStripHeight);
    m_contentScrollView->setWidget(m_content);
    m_contentScrollView->viewport()->setAutoFillBackground(false);
    m_contentScrollView->setGeometry(0, 0, screenWidth, kStripHeight);
    m_contentScrollView->viewport()->installEventFilter(this);
    // An up-or-down wheel passed on by the viewport reaches the area itself next, which would
    // keep it: the area passes it on too.
    m_contentScrollView->installEventFilter(this);

    m_pageControl = new ECPublicPageControl(QRect(0, 300, screenWidth, 30), this);
    m_pageControl->setCurrentPage(0);
    m_pageControl->setOtherColor(hex(kCustomerDotOther));
    m_pageControl->setCurrentColor(hex(kCustomerDotCurrent));
    m_pageControl->setControlSize(3);
    m_pageControl->setControlSpacing(7);
    m_pageControl->setOtherMultiple(3);
    m_pageControl->setCurrentMultiple(3);

    m_moreDataView = new ECWorkBenchMoreView(m_content);
    m_moreDataView->hide();
    m_moreDataView->installEventFilter(this);
}

QList<ECWorkBenMyCustomerBehaviorInfo *> ECWorkBenMyCustomerView::customerViews() const
{
    return m_content->findChildren<ECWorkBenMyCustomerBehaviorInfo *>(QString(), Qt::FindDirectChildrenOnly);
}

void ECWorkBenMyCustomerView::setCustomerInfoList(const QList<ECGuiWorkBenchCustomerBehaviorListModel> &list)
{
    m_customerInfoList = list;
    if (list.isEmpty())
        return;
    // A second fill replaces the first one's pages rather than stacking over them.
    for (ECWorkBenMyCustomerBehaviorInfo *old : customerViews())
        delete old;
    const int n = int(list.size());
    m_pageControl->setNumberOfPages(n);
    QPointer<ECWorkBenMyCustomerView> self(this);
    for (int i = 0; i < n; ++i) {
        auto *card = new ECWorkBenMyCustomerBehaviorInfo(
            QRect(kPageWidth * i + 10, 0, kMyCustomerCardWidth, kMyCustomerCardHeight), m_content);
        card->setBehaviorListModel(list.at(i));
        card->setTouchCustomerActionBlock([self](const ECGuiWorkBenchCustomerBehaviorListModel &customer) {
            if (self && self->m_touchCustomerActionBlock)
                self->m_touchCustomerActionBlock(customer, false);
        });
        card->show();
    }
    m_moreDataView->setGeometry(kPageWidth * n + 10, 0, kMyCustomerMoreWidth, kMyCustomerCardHeight);
    m_moreDataView->show();
    m_contentSize = QSize(kPageWidth * n + 10, 0);
    // Room to put the last card at the page's left edge, with the strip's width after it.
    m_content->resize(qMax(width(), maxOffset() + width()), kStripHeight);
    setOffset(0);
    scrollViewDidEndDecelerating();
}

int ECWorkBenMyCustomerView::maxOffset() const
{
    // Paging stops at the last card: the scrolled width less one page, on a page boundary.
    const int pages = qMax(1, int(m_customerInfoList.size()));
    return qMax(0, qMin(m_contentSize.width() - kPageWidth, kPageWidth * (pages - 1)));
}

int ECWorkBenMyCustomerView::contentOffset() const
{
    return m_contentScrollView->horizontalScrollBar()->value();
}

void ECWorkBenMyCustomerView::setOffset(int offset)
{
    m_contentScrollView->horizontalScrollBar()->setValue(qBound(0, offset, maxOffset()));
}

void ECWorkBenMyCustomerView::scrollToPage(int page)
{
    setOffset(page * kPageWidth);
    scrollViewDidEndDecelerating();
}

void ECWorkBenMyCustomerView::scrollViewDidEndDecelerating()
{
    m_pageControl->setCurrentPage(contentOffset() / kPageWidth);
}

bool ECWorkBenMyCustomerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contentScrollView && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (qAbs(wheel->angleDelta().y()) > qAbs(wheel->angleDelta().x())) {
            wheel->ignore();
            return true;
        }
    }
    const bool onMore = watched == m_moreDataView;
    if (!onMore && watched != m_contentScrollView->viewport())
        return QWidget::eventFilter(watched, event);
    // The strip takes sideways drags only. On the pages a press goes on to the page's table as
    // well, so that an up-or-down drag started here still scrolls the page; the "更多" tile keeps
    // its press, as it is a tap target of its own.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_pressAt = mouse->globalPosition().toPoint();
        m_pressOffset = contentOffset();
        m_dragging = false;
        return onMore;
    }
    case QEvent::MouseMove: {
        if (!m_pressAt)
            break;
        const QPoint moved = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - *m_pressAt;
        if (!m_dragging && qAbs(moved.x()) > kMyCustomerDragSlop && qAbs(moved.x()) >= qAbs(moved.y()))
            m_dragging = true;
        if (!m_dragging)
            return onMore;
        setOffset(m_pressOffset - moved.x());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressAt)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint moved = mouse->globalPosition().toPoint() - *m_pressAt;
        m_pressAt.reset();
        if (m_dragging) {
            m_dragging = false;
            // Paging: a drag past the turn distance goes one page on, else back where it was.
            const int from = m_pressOffset / kPageWidth;
            const int to = moved.x() < -kMyCustomerPageTurn ? from + 1 : moved.x() > kMyCustomerPageTurn ? from - 1 : from;
            scrollToPage(to);
            return true;
        }
        if (!onMore)
            break;
        if (m_moreDataView->rect().contains(m_moreDataView->mapFromGlobal(mouse->globalPosition()).toPoint())
            && m_touchCustomerActionBlock)
            m_touchCustomerActionBlock(std::nullopt, true);
        return true;
    }
    case QEvent::Wheel: {
        // Sideways only: an up-or-down wheel goes on to the page's table.
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        if (qAbs(delta.y()) > qAbs(delta.x())) {
            wheel->ignore();
            return true;
        }
        if (delta.x() != 0)
            scrollToPage(contentOffset() / kPageWidth + (delta.x() < 0 ? 1 : -1));
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECWorkBenMyCustomerView.cpp"
