/*
 * Builds the heading of one coupon section, a single bold label on a white ground, whose text the
 * sheet sets after creation.
 */
#include "ECOrderDetailCouponNumSectionView.h"

#include "ECOrderDetailCellsStyle.h"

#include <QHBoxLayout>
#include <QLabel>

ECOrderDetailCouponNumSectionView::ECOrderDetailCouponNumSectionView(QWidget *parent) : QWidget(parent)
{
    // A plain child widget does not paint its Window colour unless auto-fill is on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kButtonWhiteHex));
    setPalette(pal);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText); // the server's coupon name, never markup
    m_titleLabel->setFont(ECTSPublicStyle::systemFont(15, true));
    ECTSPublicStyle::setTextColor(m_titleLabel, ECOrderDetailCellsStyle::hex(ECOrderDetailCellsStyle::kCouponTitleHex));
    auto *layout = new QHBoxLayout(this);
    // The side margins match those of the code rows, so name and codes line up.
    layout->setContentsMargins(15, 20, 15, 8);
    layout->addWidget(m_titleLabel);
}

#include "moc_ECOrderDetailCouponNumSectionView.cpp"
