/*
 * Builds one table row with a code label on the left and a state label on the right. The sheet
 * fills in both texts and the state's colour each time it hands the row out.
 */
#include "ECOrderDetailPayCouponNumCell.h"

#include "ECOrderDetailCellsStyle.h"

#include <QHBoxLayout>
#include <QLabel>

ECOrderDetailPayCouponNumCell::ECOrderDetailPayCouponNumCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style,
                          reuseIdentifier.isEmpty() ? QStringLiteral("ECOrderDetailPayCouponNumCell") : reuseIdentifier,
                          parent)
{
    setShowsSeparator(false);
    m_codeLabel = new QLabel(contentView());
    m_codeLabel->setObjectName(QStringLiteral("codeLabel"));
    m_codeLabel->setTextFormat(Qt::PlainText);
    m_codeLabel->setFont(ECTSPublicStyle::systemFont(13));
    ECTSPublicStyle::setTextColor(m_codeLabel, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kCouponActiveHex));
    m_statusLabel = new QLabel(contentView());
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setFont(ECTSPublicStyle::systemFont(13));
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(15, 0, 15, 0);
    // The stretch gives the spare width to the code, which keeps the state at the right edge.
    layout->addWidget(m_codeLabel, 1);
    layout->addWidget(m_statusLabel);
}

// The sheet gets its rows here; the shared base template does the work for this cell type.
ECOrderDetailPayCouponNumCell *ECOrderDetailPayCouponNumCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECOrderDetailPayCouponNumCell>(tableView);
}

#include "moc_ECOrderDetailPayCouponNumCell.cpp"
