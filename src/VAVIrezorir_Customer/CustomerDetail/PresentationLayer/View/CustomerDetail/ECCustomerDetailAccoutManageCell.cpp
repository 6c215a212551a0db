/*
 * Turns a row's sub-entries into a grid of tappable items. A fill runs from dataFill to
 * createItemViewWithCountArr, which builds the items and has layoutItems place them; a resize
 * places the same items again. A tap travels back from the item through a lambda to the cell's own
 * callback, joined by the item's operation code.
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
    , m_bgView(new QWidget(contentView()))
{
    setShowsSeparator(false);
    ECCustomerDetailStyle::paint(this, Qt::white);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    m_bgView->setAccessibleName(QStringLiteral("bgView"));
    m_bgView->setGeometry(rect());
}

void ECCustomerDetailAccoutManageCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the model must be an ECMyCustomerDetailRowModel; a null one is
    // skipped.
    auto row = std::static_pointer_cast<ECMyCustomerDetailRowModel>(model);
    if (row)
        createItemViewWithCountArr(row->subSet);
}

void ECCustomerDetailAccoutManageCell::createItemViewWithCountArr(const QList<ECMyCustomerDetailRow> &entries)
{
    if (entries.isEmpty())
        return;
    // A refill (reuse, reload) replaces the items.
    qDeleteAll(m_items);
    m_items.clear();
    QPointer<ECCustomerDetailAccoutManageCell> self(this);
    for (const auto &entry : entries) {
        auto *item = ECCustomerDetailAccoutManageItem::xibView(m_bgView);
        // The value goes on the upper label and the caption below it; a null entry still takes a
        // column, with empty texts and code 0.
        item->titleLabel()->setText(entry ? QNString::stringChange(entry->value) : QString());
        item->detailLabel()->setText(entry ? QNString::stringChange(entry->lable) : QString());
        item->setOperationType(entry ? entry->accoutManageItemOperation : 0);
        item->onClickTapActionBlock = [self](ECCustomerDetailAccoutManageItem *tapped) {
            if (self && self->onClickTapActionBlock)
                self->onClickTapActionBlock(tapped, tapped->operationType());
        };
        // A child added to an already visible parent stays hidden until shown.
        item->show();
        m_items.append(item);
    }
    layoutItems();
}

void ECCustomerDetailAccoutManageCell::layoutItems()
{
    if (m_items.isEmpty())
        return;
    const int columns = int(qMin<qsizetype>(m_items.size(), kItemsPerLine));
    const double width = ECCustomerDetailStyle::screenWidth() / columns;
    for (int i = 0; i < m_items.size(); ++i) {
        const int column = i % columns;
        const int line = i / columns;
        m_items.at(i)->setGeometry(int(width * column), kItemHeight * line, int(width), kItemHeight);
    }
}

void ECCustomerDetailAccoutManageCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_bgView->setGeometry(rect());
    layoutItems();
}

#include "moc_ECCustomerDetailAccoutManageCell.cpp"
