#include "ECSendCouponsCell.h"

#include "ECSendCouponsStyle.h"
#include "QNButton.h"

#include <QLabel>

using namespace ECSendCouponsStyle;

ECSendCouponsCell::ECSendCouponsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    content->setAutoFillBackground(true);
    setBackground(content, hex(kWhiteHex));
    m_titleLabel = new QLabel(content);
    m_titleLabel->setFont(couponFont(15, true));
    setTextColor(m_titleLabel, hex(kTitleHex));
    m_minus = new QNButton(content);
    m_minus->setObjectName(QStringLiteral("couponMinus"));
    m_minus->setTitle(QStringLiteral("−"));
    m_minus->setTitleColor(hex(kStepperHex));
    m_minus->setTitleFont(couponFont(18, true));
    m_countLabel = new QLabel(content);
    m_countLabel->setAlignment(Qt::AlignCenter);
    m_countLabel->setFont(couponFont(15));
    setTextColor(m_countLabel, hex(kTitleHex));
    m_plus = new QNButton(content);
    m_plus->setObjectName(QStringLiteral("couponPlus"));
    m_plus->setTitle(QStringLiteral("+"));
    m_plus->setTitleColor(hex(kStepperHex));
    m_plus->setTitleFont(couponFont(18, true));
    connect(m_minus, &QNButton::clicked, this, [this] { step(-1); });
    connect(m_plus, &QNButton::clicked, this, [this] { step(1); });
}

void ECSendCouponsCell::setCoupon(const ECSendCouponsRow &coupon)
{
    m_coupon = coupon;
    m_titleLabel->setText(coupon ? coupon->couponTitle : QString());
    couponsNum();
}

void ECSendCouponsCell::couponsNum()
{
    m_countLabel->setText(QString::number(m_coupon ? m_coupon->checkNumber : 0));
}

void ECSendCouponsCell::step(int delta)
{
    if (!m_coupon || (delta < 0 && m_coupon->checkNumber <= 0))
        return;
    // Hold the coupon: the owner may reload the table (and reuse this cell) in its block.
    const ECSendCouponsRow coupon = m_coupon;
    coupon->checkNumber += delta;
    coupon->isAddCoupons = delta > 0;
    couponsNum();
    if (changeCouponsNumEventActionBlock)
        changeCouponsNumEventActionBlock(coupon);
}

void ECSendCouponsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = width();
    const int middle = height() / 2;
    m_titleLabel->setGeometry(15, middle - 12, w - 15 - 3 * kStepSize - 30, 24);
    m_plus->setGeometry(w - 15 - kStepSize, middle - kStepSize / 2, kStepSize, kStepSize);
    m_countLabel->setGeometry(m_plus->x() - kStepSize, middle - kStepSize / 2, kStepSize, kStepSize);
    m_minus->setGeometry(m_countLabel->x() - kStepSize, middle - kStepSize / 2, kStepSize, kStepSize);
}
