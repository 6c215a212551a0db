/*
 * Turns a row model's entries into tappable items laid out in lines of at most kItemsPerLine. Each
 * fill deletes the old items and builds new ones, and a tap goes through the item's block to the
 * cell's, together with the item's operation type. Layout runs after a fill and on resize.
 */
#include "ECCustomerDetailAccoutManageCell.h"

#include "ECCustomerDetailAccoutManageItem.h"
#include "ECCustomerDetailStyle.h"
#include "QNString.h"

#include <QLabel>
#include <QPointer>

ECCustomerDetailAccoutManageCell::ECCustomerDetailAccoutManageCell(CellStyle style, const QString &reuseIdentifier,
                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECCustomerDetailStyle::paint(this, Qt::white);
}

void ECCustomerDetailAccoutManageCell::dataFill(const QNBaseModelPtr &model)
{
    // A refill (reuse, reload) replaces the items.
    qDeleteAll(m_items);
    // The list is emptied before the model is checked, so a null model leaves an empty cell and
    // layoutItems never meets a deleted item.
    m_items.clear();
    // The cast is not checked at run time: callers must pass an ECMyCustomerDetailRowModel or
    // null.
    auto row = std::static_pointer_cast<ECMyCustomerDetailRowModel>(model);
    if (!row)
        return;
    QPointer<ECCustomerDetailAccoutManageCell> self(this);
    for (const auto &entry : std::as_const(row->subSet)) {
        if (!entry)
            continue;
        auto *item = ECCustomerDetailAccoutManageItem::xibView(contentView());
        item->valueLabel()->setText(QNString::stringChange(entry->value));
        item->titleLabel()->setText(QNString::stringChange(entry->lable));
        item->setOperationType(entry->accoutManageItemOperation);
        item->onClickTapActionBlock = [self](ECCustomerDetailAccoutManageItem *tapped) {
            if (self && self->onClickTapActionBlock)
                self->onClickTapActionBlock(tapped, tapped->operationType());
        };
        // A child added to a visible parent stays hidden until it is shown.
        item->show();
        m_items.append(item);
    }
    layoutItems();
}

void ECCustomerDetailAccoutManageCell::layoutItems()
{
    if (m_items.isEmpty())
        return;
    // Fewer items than a full line share the whole screen width: if a line can hold two, two items
    // on a 375-wide screen are 187 wide and start at 0 and 187. With more than one line, the last
    // keeps the same column width.
    const int columns = int(qMin<qsizetype>(m_items.size(), kItemsPerLine));
    const double width = ECCustomerDetailStyle::screenWidth() / columns;
    for (int i = 0; i < m_items.size(); ++i) {
        const int column = i % kItemsPerLine;
        const int line = i / kItemsPerLine;
        m_items.at(i)->setGeometry(int(width * column), kItemHeight * line, int(width), kItemHeight);
    }
}

void ECCustomerDetailAccoutManageCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutItems();
}
