#include "ECCustomerDetailChildViewController.h"

#include "ECCustomerDetailPageContentView.h"
#include "ECCustomerDetailStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNBaseStyle.h"
#include "QNNotificationCenter.h"
#include "QNRefreshControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// The distance a press travels before it is a drag, as the table itself judges it.
constexpr int kECChildDragStart = 4;
// A sideways drag this long turns the page to the neighbouring tab.
constexpr int kECChildPagingDistance = 50;
}

ECCustomerDetailChildViewController::ECCustomerDetailChildViewController(int style, QWidget *parent)
    : QNBaseGeneralTableController(style, parent)
{
}

ECCustomerDetailChildViewController::~ECCustomerDetailChildViewController()
{
    if (QNTableView *table = findChild<QNTableView *>())
        table->viewport()->removeEventFilter(this);
}

void ECCustomerDetailChildViewController::viewDidLoad()
{
    // Wired before the base starts the first load, so every offset change passes the rule.
    QNTableView *table = tableView();
    // No indicator until the list itself moves (it may not before the tabs dock).
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(table, &QNTableView::contentOffsetChanged, this, [this] {
        if (QNTableView *own = findChild<QNTableView *>())
            scrollViewDidScroll(own);
    });
    table->viewport()->installEventFilter(this);
    QNBaseGeneralTableController::viewDidLoad();
}

QWidget *ECCustomerDetailChildViewController::tableViewSpaceView() const
{
    auto *view = new QWidget;
    const double height = PZIphoneAdaptation::isIPhoneX() ? ECCustomerDetailStyle::kChildFooterHeightNotched
                                                          : ECCustomerDetailStyle::kChildFooterHeight;
    view->setGeometry(0, 0, int(ECCustomerDetailStyle::screenWidth()), int(height));
    view->setFixedHeight(int(height));
    ECCustomerDetailStyle::paint(view, ECCustomerDetailStyle::theme(ECCustomerDetailStyle::kSpacerTheme));
    return view;
}

QWidget *ECCustomerDetailChildViewController::parentViewController() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<QNBaseViewController *>(w))
            return w;
    }
    return nullptr;
}

void ECCustomerDetailChildViewController::scrollViewDidScroll(QNTableView *scrollView)
{
    // A child stays at its top while the outer table is not docked.
    if (!m_vcCanScroll)
        scrollView->setContentOffsetY(0);
    // Back at its top: hand the scrolling to the outer table.
    if (scrollView->contentOffsetY() <= 0) {
        m_vcCanScroll = false;
        scrollView->setContentOffsetY(0);
        QNNotificationCenter::defaultCenter().postNotificationName(kLeaveTopNotification);
    }
    if (scrollView == findChild<QNTableView *>()) {
        const Qt::ScrollBarPolicy policy = m_vcCanScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        if (scrollView->verticalScrollBarPolicy() != policy)
            scrollView->setVerticalScrollBarPolicy(policy);
        // The indicator shows while the list moves and goes once it rests, as on a phone:
        // left on, it stays a line down the tab's right edge.
        if (m_vcCanScroll) {
            if (!m_indicatorRest) {
                m_indicatorRest = new QTimer(this);
                m_indicatorRest->setSingleShot(true);
                m_indicatorRest->setInterval(kIndicatorRestMs);
                QPointer<QNTableView> table(scrollView);
                connect(m_indicatorRest, &QTimer::timeout, this, [table] {
                    if (table)
                        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                });
            }
            m_indicatorRest->start();
        } else if (m_indicatorRest) {
            m_indicatorRest->stop();
        }
    }
}

void ECCustomerDetailChildViewController::scrollViewWillBeginDragging(QNTableView *tableView)
{
    QNBaseGeneralTableController::scrollViewWillBeginDragging(tableView);
}

QNTableView *ECCustomerDetailChildViewController::outerTableView() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *table = qobject_cast<QNTableView *>(w))
            return table;
    }
    return nullptr;
}

ECCustomerDetailPageContentView *ECCustomerDetailChildViewController::pageContentView() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *pages = qobject_cast<ECCustomerDetailPageContentView *>(w))
            return pages;
    }
    return nullptr;
}

void ECCustomerDetailChildViewController::applyNestedScroll(double dy)
{
    QNTableView *own = findChild<QNTableView *>();
    if (!own || dy == 0)
        return;
    QScrollBar *bar = own->verticalScrollBar();
    const int desired = own->contentOffsetY() + int(std::lround(dy));
    // Past the end while enabled counts towards loading the next page, as a pull up would.
    if (m_vcCanScroll && desired > bar->maximum())
        m_endOvershoot += desired - bar->maximum();
    else
        m_endOvershoot = 0;
    own->setContentOffsetY(std::clamp(desired, bar->minimum(), bar->maximum()));
    if (desired < bar->minimum())
        scrollViewDidScroll(own); // pulled down at the top: still a move that reaches the top
    // The outer table sits still while the tabs page sideways.
    if (QNTableView *outer = outerTableView(); outer && !outer->property("ecNestedScrollDisabled").toBool()) {
        QScrollBar *outerBar = outer->verticalScrollBar();
        const int outerDesired = outer->contentOffsetY() + int(std::lround(dy));
        outer->setContentOffsetY(std::clamp(outerDesired, outerBar->minimum(), outerBar->maximum()));
    }
}

bool ECCustomerDetailChildViewController::eventFilter(QObject *watched, QEvent *event)
{
    QNTableView *own = findChild<QNTableView *>();
    if (!own || watched != own->viewport() || m_cancellingPress)
        return QNBaseGeneralTableController::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressed = true;
            m_dragging = false;
            m_sideways = false;
            m_endOvershoot = 0;
            m_pressGlobal = mouse->globalPosition().toPoint();
            m_lastGlobalY = m_pressGlobal.y();
        }
        return false; // the table keeps the press, so a tap still selects its row
    }
    case QEvent::MouseMove: {
        if (!m_pressed)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (!m_dragging) {
            if ((global - m_pressGlobal).manhattanLength() < kECChildDragStart)
                return true;
            m_dragging = true;
            const QPoint moved = global - m_pressGlobal;
            // A drag that starts sideways pages between the tabs and scrolls nothing.
            m_sideways = std::abs(moved.x()) > std::abs(moved.y()) && pageContentView();
            if (!m_sideways)
                scrollViewWillBeginDragging(own);
        }
        if (m_sideways)
            return true;
        const int dy = global.y() - m_lastGlobalY;
        m_lastGlobalY = global.y();
        applyNestedScroll(-dy);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressed)
            return false;
        m_pressed = false;
        if (!m_dragging)
            return false; // a tap: the table selects the row under it
        m_dragging = false;
        // The table saw the press but none of the drag: end its press where no row is, so it
        // takes the release for no tap.
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPointF outside(-1, -100000);
        QMouseEvent cancel(QEvent::MouseButtonRelease, outside, own->viewport()->mapToGlobal(outside),
                           mouse->button(), Qt::NoButton, mouse->modifiers());
        m_cancellingPress = true;
        QApplication::sendEvent(own->viewport(), &cancel);
        m_cancellingPress = false;
        if (m_sideways) {
            m_sideways = false;
            const int dx = mouse->globalPosition().toPoint().x() - m_pressGlobal.x();
            if (ECCustomerDetailPageContentView *pages = pageContentView(); pages && std::abs(dx) >= kECChildPagingDistance)
                pages->setContentViewCurrentIndex(pages->contentViewCurrentIndex() + (dx < 0 ? 1 : -1), true);
            return true;
        }
        if (m_endOvershoot >= QNBaseStyle::kRefreshFooterHeight) {
            if (QNRefreshFooter *footer = own->refreshFooter(); footer && !footer->isRefreshHidden()
                && !footer->isRefreshing() && footer->state() != QNRefreshFooter::State::NoMoreData)
                footer->beginRefreshing();
        }
        m_endOvershoot = 0;
        return true;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const int angle = wheel->angleDelta().y();
        if (angle == 0)
            return false;
        QScrollBar *bar = own->verticalScrollBar();
        const bool atEnd = bar->value() == bar->maximum();
        applyNestedScroll(-angle / 120.0 * ECCustomerDetailStyle::kWheelStep);
        // Wheeling on at the end of an enabled list asks for the next page.
        if (angle < 0 && atEnd && m_vcCanScroll) {
            if (QNRefreshFooter *footer = own->refreshFooter(); footer && !footer->isRefreshHidden()
                && !footer->isRefreshing() && footer->state() != QNRefreshFooter::State::NoMoreData)
                footer->beginRefreshing();
        }
        m_endOvershoot = 0;
        wheel->accept();
        return true;
    }
    default:
        return false;
    }
}

#include "moc_ECCustomerDetailChildViewController.cpp"
