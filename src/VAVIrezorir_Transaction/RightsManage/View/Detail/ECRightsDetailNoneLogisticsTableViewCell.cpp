/*
 * Shows a single grey line of text across the row, standing in for logistics steps. The
 * constructor and later callers both set the text through setUpLogisticsTitle, so the default
 * wording lives in one place, and resizeEvent stretches the label over the row between the side
 * margins.
 */
#include "ECRightsDetailNoneLogisticsTableViewCell.h"

#include "ECRightsDetailStyle.h"

#include <QLabel>
#include <QPalette>

ECRightsDetailNoneLogisticsTableViewCell::ECRightsDetailNoneLogisticsTableViewCell(CellStyle style,
                                                                                   const QString &reuseIdentifier,
                                                                                   QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_logisticsTitleLabel = new QLabel(contentView());
    m_logisticsTitleLabel->setFont(ECRightsDetailStyle::font(14));
    QPalette palette = m_logisticsTitleLabel->palette();
    palette.setColor(QPalette::WindowText, ECRightsDetailStyle::theme(ECRightsDetailStyle::kGrey));
    m_logisticsTitleLabel->setPalette(palette);
    // Passing no text puts the default in place, so the row reads properly even if no caller sets
    // one.
    setUpLogisticsTitle(QString());
}

ECRightsDetailNoneLogisticsTableViewCell *ECRightsDetailNoneLogisticsTableViewCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRightsDetailNoneLogisticsTableViewCell>(tableView);
}

void ECRightsDetailNoneLogisticsTableViewCell::setUpLogisticsTitle(const QString &text)
{
    // An empty text brings the default back, which also clears wording left from an earlier use of
    // the cell.
    m_logisticsTitleLabel->setText(text.isEmpty() ? QStringLiteral("暂无物流信息") : text);
}

void ECRightsDetailNoneLogisticsTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_logisticsTitleLabel->setGeometry(ECRightsDetailStyle::kMargin, 0,
                                       qMax(0, contentView()->width() - 2 * ECRightsDetailStyle::kMargin),
                                       contentView()->height());
}

#include "moc_ECRightsDetailNoneLogisticsTableViewCell.cpp"
