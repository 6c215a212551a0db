/*
 * Shows one title and value on a rounded card row, with an optional arrow at the right. The
 * constructor makes the three labels once, dataFill() rewrites them from the model, and
 * resizeEvent() sets their places from the cell's size. The card itself is painted by the base
 * class.
 */
#include "ECStatisticsShoperSalesRevenueCell.h"

#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsShoppGuideCommonModel.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>

using namespace ECStatisticsGuideStyle;

ECStatisticsShoperSalesRevenueCell::ECStatisticsShoperSalesRevenueCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    m_title = new QLabel(contentView());
    m_title->setObjectName(QStringLiteral("cellTitleLabel"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(systemFont(14));
    setTextColor(m_title, secondaryText());
    m_detail = new QLabel(contentView());
    m_detail->setObjectName(QStringLiteral("cellDetailLabel"));
    m_detail->setTextFormat(Qt::PlainText);
    m_detail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_detail->setFont(systemFont(14, true));
    setTextColor(m_detail, titleText());
    m_arrow = new QLabel(contentView());
    m_arrow->setObjectName(QStringLiteral("arrowImageView"));
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_RowArrow"), QSize(14, 14))));
    // Matches the initial m_showArrow of false, so flag and label agree before the first fill.
    m_arrow->hide();
}

void ECStatisticsShoperSalesRevenueCell::setShowArrow(bool show)
{
    m_showArrow = show;
    m_arrow->setVisible(show);
}

void ECStatisticsShoperSalesRevenueCell::dataFill(const QNBaseModelPtr &model)
{
    // Unchecked cast: the model must be an ECStatisticsShoppGuideCommonModel. A null one keeps the
    // earlier content.
    const auto row = std::static_pointer_cast<ECStatisticsShoppGuideCommonModel>(model);
    if (!row)
        return;
    m_title->setText(row->title);
    m_detail->setText(row->detail);
    // Set on every fill, in both directions, so a reused row does not keep the previous row's
    // arrow.
    setShowArrow(row->showArrow);
}

void ECStatisticsShoperSalesRevenueCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    const int left = kCardInset + kCardPadding;
    const int right = width() - kCardInset - kCardPadding;
    m_title->setGeometry(left, 0, 160, height());
    m_arrow->setGeometry(right - 14, (height() - 14) / 2, 14, 14);
    // The value ends 20 pixels before the right edge, 14 for the arrow and 6 for a gap, even when
    // the arrow is hidden, so values line up across rows. With 300 pixels between left and right
    // it is 120 wide.
    m_detail->setGeometry(left + 160, 0, qMax(0, right - 20 - left - 160), height());
}

#include "moc_ECStatisticsShoperSalesRevenueCell.cpp"
