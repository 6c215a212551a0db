/*
 * Shows one item's name on a button that fills the cell, and hands each click to the delegate
 * along with the item and its position. The owner sets delegate and indexPath first and then calls
 * setItemModel.
 */
#include "ECRightsSearchCollectionViewCell.h"

#include "ECRightsListStyle.h"
#include "QNButton.h"
#include "QNStylePalette.h"

ECRightsSearchCollectionViewCell::ECRightsSearchCollectionViewCell(QWidget *parent)
    : QWidget(parent)
{
    using namespace ECRightsListStyle;
    m_cellTitleButton = new QNButton(this);
    m_cellTitleButton->setObjectName(QStringLiteral("cellTitleButton"));
    m_cellTitleButton->setTitleColor(hex(kTitleHex));
    m_cellTitleButton->setTitleFont(systemFont(kFontSize));
    // Created after the button, so the line is drawn on top of it.
    m_cellSepLine = new QWidget(this);
    m_cellSepLine->setObjectName(QStringLiteral("cellSepLine"));
    m_cellSepLine->setAutoFillBackground(true);
    QNStylePalette::setBackground(m_cellSepLine, hex(kLineHex), {QPalette::Button});
    connect(m_cellTitleButton, &QAbstractButton::clicked, this, &ECRightsSearchCollectionViewCell::itemButtonAction);
}

ECRightsSearchCollectionViewCell::~ECRightsSearchCollectionViewCell() = default;

void ECRightsSearchCollectionViewCell::setItemModel(const ECOrderTypesItemModel &itemModel)
{
    m_itemModel = itemModel;
    m_cellTitleButton->setTitle(itemModel.name);
    // Set both ways on each call: positions 2, 5 and 8 hide the line, the others show it again.
    m_cellSepLine->setHidden(indexPath.row % 3 == 2);
}

void ECRightsSearchCollectionViewCell::itemButtonAction()
{
    // Without a delegate a click has no effect.
    if (delegate)
        delegate->itemButtonClist(this, m_itemModel, indexPath);
}

void ECRightsSearchCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_cellTitleButton->setGeometry(rect());
    const int lineHeight = 14;
    // Takes the last pixel column; in a cell 30 high it starts at (30 - 14) / 2 = 8.
    m_cellSepLine->setGeometry(width() - 1, (height() - lineHeight) / 2, 1, lineHeight);
}

#include "moc_ECRightsSearchCollectionViewCell.cpp"
