#include "ECRightsGroupTextCell.h"

#include "ECRightsOperationStyle.h"

#include <QLabel>

ECRightsGroupTextCell::ECRightsGroupTextCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECRightsOperationStyle::paint(contentView(), ECRightsOperationStyle::theme(ECRightsOperationStyle::kGreyFill));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECRightsOperationStyle::font(13));
    ECRightsOperationStyle::textColour(m_titleLabel, ECRightsOperationStyle::theme(ECRightsOperationStyle::kGrey));
    setShowsSeparator(false);
}

ECRightsGroupTextCell *ECRightsGroupTextCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRightsGroupTextCell>(tableView);
}

void ECRightsGroupTextCell::setCellTitle(const QString &cellTitle)
{
    m_cellTitle = cellTitle;
    m_titleLabel->setText(cellTitle);
}

void ECRightsGroupTextCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int m = ECRightsOperationStyle::kMargin;
    m_titleLabel->setGeometry(m, 0, qMax(0, contentView()->width() - 2 * m), contentView()->height());
}

#include "moc_ECRightsGroupTextCell.cpp"
