/*
 * Keeps a row of child items in step with the choices of one filter group and writes taps back
 * into that group. A new model or a tap leads to reloadData, which matches the number of items to
 * the choices, refreshes their text and state, and places them. The picks are read from the group
 * on each reload, so the items are only a view of it. After a tap the delegate is called last.
 */
#include "ECOrderFiltrateTypeCell.h"

#include "ECOrderFiltrateTypeItem.h"
#include "ECOrderSearchStyle.h"

#include <QPalette>

ECOrderFiltrateTypeCell::ECOrderFiltrateTypeCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent),
      m_collcetionView(new QWidget(this)),
      m_sepLine(new QWidget(this))
{
    m_collcetionView->setObjectName(QStringLiteral("collcetionView"));
    m_sepLine->setObjectName(QStringLiteral("sepLine"));
    m_sepLine->setAutoFillBackground(true);
    QPalette line = m_sepLine->palette();
    line.setColor(QPalette::Window, ECOrderSearchStyle::theme(ECOrderSearchStyle::kLineId));
    m_sepLine->setPalette(line);
    setShowsSeparator(false);
}

// Takes the side insets and the gaps between columns off the width and shares the rest out; four
// columns have three gaps.
double ECOrderFiltrateTypeCell::itemWidth(double width)
{
    using namespace ECOrderSearchStyle;
    const float spare = float(width) - float(kFilterGridInsets)
                        - float(kFilterGridSpacing) * float(kFilterGridColumns - 1);
    // The extra point taken off each choice leaves a little slack at the end of a full line.
    return double(spare / float(kFilterGridColumns) - 1.0f);
}

void ECOrderFiltrateTypeCell::setIsLast(bool isLast)
{
    m_isLast = isLast;
    m_sepLine->setVisible(!isLast);
}

// The cast is unchecked, so a model of another type must not reach this method. A null model is
// fine and empties the grid.
void ECOrderFiltrateTypeCell::dataFill(const QNBaseModelPtr &model)
{
    // Only groups are handed to this cell.
    m_filtrateTypeModel = std::static_pointer_cast<ECOrderFiltrateTypeModel>(model);
    reloadData();
}

void ECOrderFiltrateTypeCell::reloadData()
{
    const QList<ECOrderFiltrateTypeItemModelPtr> choices =
        m_filtrateTypeModel ? m_filtrateTypeModel->filterValueList() : QList<ECOrderFiltrateTypeItemModelPtr>();
    // Items are reused across reloads; surplus ones go from the end, so the remaining items keep
    // the index their tap handlers captured.
    while (m_items.size() > choices.size())
        delete m_items.takeLast();
    while (m_items.size() < choices.size()) {
        auto *item = new ECOrderFiltrateTypeItem(m_collcetionView);
        const qsizetype index = m_items.size();
        connect(item, &ECOrderFiltrateTypeItem::tapped, this, [this, index] {
            // The choice is looked up at tap time, so a reused item acts on the group shown now,
            // and an index past its list is ignored.
            if (m_filtrateTypeModel && index < m_filtrateTypeModel->filterValueList().size())
                itemTapped(m_filtrateTypeModel->filterValueList().at(index));
        });
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        item->show();
        m_items.append(item);
    }
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const ECOrderFiltrateTypeItemModelPtr &choice = choices.at(i);
        m_items.at(i)->setItemTitle(choice ? choice->name : QString());
        // The group needs no null check here: without a group the list is empty and the loop does
        // not run.
        m_items.at(i)->setIsSelect(choice && m_filtrateTypeModel->isSelected(choice));
    }
    layoutItems();
}

void ECOrderFiltrateTypeCell::itemTapped(const ECOrderFiltrateTypeItemModelPtr &item)
{
    if (!item || !m_filtrateTypeModel)
        return;
    // Picks are the very choice objects: removing one never touches an equal twin.
    QList<ECOrderFiltrateTypeItemModelPtr> &picks = m_filtrateTypeModel->selectItems;
    if (picks.contains(item))
        picks.removeOne(item);
    else
        picks.append(item);
    reloadData();
    // This local pointer keeps the group alive and unchanged for the call, even if the delegate
    // gives the cell another model.
    const ECOrderFiltrateTypeModelPtr group = m_filtrateTypeModel;
    if (m_delegate)
        m_delegate->itemClick(this, item, group, m_indexPath);
}

void ECOrderFiltrateTypeCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutItems();
}

void ECOrderFiltrateTypeCell::layoutItems()
{
    using namespace ECOrderSearchStyle;
    const int w = width();
    const int h = height();
    m_collcetionView->setGeometry(0, 0, w, h);
    m_sepLine->setGeometry(int(kFilterHeaderInset), qMax(0, h - 1), qMax(0, w - 2 * int(kFilterHeaderInset)), 1);
    // The choices are as wide as the screen allows, whatever the table's own width.
    const double screenWidth = window() ? window()->width() : w;
    const double itemW = itemWidth(screenWidth);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const int column = int(i % kFilterGridColumns);
        const int line = int(i / kFilterGridColumns);
        // Half of the insets lies to the left of the first column; itemWidth has already taken off
        // the whole.
        const double x = kFilterGridInsets / 2 + column * (itemW + kFilterGridSpacing);
        const double y = line * (kFilterChoiceHeight + kFilterGridSpacing);
        m_items.at(i)->setGeometry(QRectF(x, y, itemW, kFilterChoiceHeight).toRect());
    }
}

#include "moc_ECOrderFiltrateTypeCell.cpp"
