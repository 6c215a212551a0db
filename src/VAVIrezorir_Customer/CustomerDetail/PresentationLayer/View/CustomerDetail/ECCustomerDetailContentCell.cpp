/*
 * Passes the outer table's scroll state down to the child tabs. setViewControllers stores the tabs
 * and setCellCanScroll walks that stored list, so tabs set after the flag do not receive it until
 * the next call. Tabs and paged view are held as QPointers: one deleted elsewhere reads as null
 * and is skipped.
 */
#include "ECCustomerDetailContentCell.h"

#include "ECCustomerDetailChildViewController.h"
#include "ECCustomerDetailPageContentView.h"

#include <QResizeEvent>

ECCustomerDetailContentCell::ECCustomerDetailContentCell(CellStyle style, const QString &reuseIdentifier,
                                                         QWidget *parent)
    : QNTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
}

void ECCustomerDetailContentCell::setPageContentView(ECCustomerDetailPageContentView *pageContentView)
{
    // Only the pointer is kept; the view is neither reparented nor sized here, and resizeEvent
    // leaves it alone until its parent is contentView().
    m_pageContentView = pageContentView;
}

QList<ECCustomerDetailChildViewController *> ECCustomerDetailContentCell::viewControllers() const
{
    QList<ECCustomerDetailChildViewController *> list;
    // A deleted tab drops out, so the result can be shorter than the list that was set.
    for (const auto &vc : m_viewControllers) {
        if (vc)
            list.append(vc);
    }
    return list;
}

void ECCustomerDetailContentCell::setViewControllers(const QList<ECCustomerDetailChildViewController *> &viewControllers)
{
    m_viewControllers.clear();
    for (auto *vc : viewControllers)
        m_viewControllers.append(vc);
}

void ECCustomerDetailContentCell::setCellCanScroll(bool cellCanScroll)
{
    m_cellCanScroll = cellCanScroll;
    for (const auto &vc : std::as_const(m_viewControllers)) {
        if (!vc)
            continue;
        vc->setVcCanScroll(cellCanScroll);
        if (!cellCanScroll)
            vc->tableView()->setContentOffsetY(0);
    }
}

void ECCustomerDetailContentCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    // The paged view keeps the page's size; only its width follows the row.
    if (m_pageContentView && m_pageContentView->parentWidget() == contentView())
        m_pageContentView->resize(contentView()->width(), m_pageContentView->height());
}

#include "moc_ECCustomerDetailContentCell.cpp"
