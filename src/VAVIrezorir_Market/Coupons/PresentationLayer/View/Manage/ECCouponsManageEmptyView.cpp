#include "ECCouponsManageEmptyView.h"

#include "ECCouponsManageStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

ECCouponsManageEmptyView::ECCouponsManageEmptyView(QWidget *parent)
    : QWidget(parent)
    , m_imageView(new QLabel(this))
    , m_titleLabel(new QLabel(QStringLiteral("暂无优惠券"), this))
    , m_couponsBtn(new QPushButton(QStringLiteral("创建优惠券"), this))
{
    using namespace ECCouponsManageStyle;
    m_imageView->setAlignment(Qt::AlignCenter);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(textFont(14));
    setTextColor(m_titleLabel, hex(kGreyHex));
    m_couponsBtn->setFlat(true);
    m_couponsBtn->setFocusPolicy(Qt::NoFocus);
    m_couponsBtn->setFont(textFont(15));
    setBackground(m_couponsBtn, hex(kEmptyButtonHex), {QPalette::Button});
    setTextColor(m_couponsBtn, hex(kBrightHex));
    connect(m_couponsBtn, &QPushButton::clicked, this, [this] {
        if (onClickCouponsBtnBlock)
            onClickCouponsBtnBlock();
    });
}

void ECCouponsManageEmptyView::setImage(const QString &name)
{
    m_image = name;
    m_imageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(name, QSize(120, 120))));
}

void ECCouponsManageEmptyView::setHiddenBtn(bool hidden)
{
    m_hiddenBtn = hidden;
    m_couponsBtn->setHidden(hidden);
}

void ECCouponsManageEmptyView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECCouponsManageEmptyView::layoutParts()
{
    const int top = height() / 2 - 110;
    m_imageView->setGeometry(0, top, width(), 120);
    m_titleLabel->setGeometry(0, top + 128, width(), 22);
    m_couponsBtn->setGeometry((width() - 140) / 2, top + 164, 140, 38);
}

#include "moc_ECCouponsManageEmptyView.cpp"
