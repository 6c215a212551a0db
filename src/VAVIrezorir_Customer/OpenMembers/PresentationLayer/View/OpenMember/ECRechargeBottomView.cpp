/*
 * Fills a bar that has an optional gift line above a pay button. Both fill methods follow one
 * path: they derive the gift line's height from the text, set the texts, switch the coupon tap on
 * or off and call layoutBar, which resizeEvent calls too. The two buttons end in btnAction with
 * different codes. The bar does not set its own height; giftLineHeight() tells how much the gift
 * line takes.
 */
#include "ECRechargeBottomView.h"

#include "ECOpenMembersStyle.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace OMStyle = ECOpenMembersStyle;

ECRechargeBottomView::ECRechargeBottomView(QWidget *parent) : QWidget(parent)
{
    OMStyle::paint(this, OMStyle::hex(OMStyle::kRowBackgroundHex));
    m_giftLabel = new QLabel(this);
    m_giftLabel->setTextFormat(Qt::PlainText);
    m_giftLabel->setFont(OMStyle::systemFont(13));
    OMStyle::setTextColor(m_giftLabel, OMStyle::hex(OMStyle::kGiftHex));
    m_arrow = new QLabel(this);
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_openmember_result_arrow"), QSize(15, 15))));
    m_arrow->hide();
    // Made after the label and the arrow, so it lies over both and takes clicks on the whole gift
    // line.
    m_giftButton = new QPushButton(this);
    m_giftButton->setFlat(true);
    m_giftButton->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    m_giftButton->setEnabled(false);
    connect(m_giftButton, &QPushButton::clicked, this, [this] {
        if (btnAction)
            btnAction(kGiftAction);
    });
    m_payButton = new QPushButton(this);
    m_payButton->setFont(OMStyle::systemFont(16));
    m_payButton->setCursor(Qt::PointingHandCursor);
    // The 20px radius is half the pay button's height of 40, which gives round ends; change them
    // together.
    m_payButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:20px;}")
                                   .arg(OMStyle::theme("kMain_one").name()));
    connect(m_payButton, &QPushButton::clicked, this, [this] {
        if (btnAction)
            btnAction(kPayAction);
    });
}

ECRechargeBottomView *ECRechargeBottomView::xibView()
{
    // Made without a parent, so the caller must give it one or delete it.
    return new ECRechargeBottomView;
}

void ECRechargeBottomView::setOpenMemberModel(const ECOpenMemberSingleCardModel &model)
{
    const QString gifts = model.activityInfo.activityDesc();
    const bool showsGifts = !QNString::isEmpty(gifts.trimmed());
    m_giftHeight = showsGifts ? OMStyle::kGiftLine : 0;
    m_giftLabel->setText(showsGifts ? QStringLiteral("开卡礼：%1").arg(gifts) : QString());
    const bool coupons = model.activityInfo.enableShowCouponList();
    m_giftButton->setEnabled(coupons);
    // Coupons without a summary show no arrow: the line then has no height, and layoutBar hides
    // its button although it is enabled.
    m_arrow->setVisible(coupons && showsGifts);
    // The currency sign is read during the fill, so setCurrencySign must come first; it does not
    // refresh a text already shown.
    m_payButton->setText(model.cardTemplateInfo.offlineCardWay.typeDesc(m_currencySign));
    layoutBar();
}

void ECRechargeBottomView::setRechargeModel(const QString &activityDesc, bool enableShowCouponList,
                                            const QString &rechargeValue)
{
    const bool showsGifts = !QNString::isEmpty(activityDesc.trimmed());
    m_giftHeight = showsGifts ? OMStyle::kGiftLine : 0;
    m_giftLabel->setText(showsGifts ? activityDesc : QString());
    m_giftButton->setEnabled(enableShowCouponList);
    m_arrow->setVisible(enableShowCouponList && showsGifts);
    const QString amount = rechargeValue.trimmed();
    // With the sign ¥ and the amount 100 the button reads 立即充值：¥100.
    m_payButton->setText(amount.isEmpty()
                             ? QStringLiteral("立即充值")
                             : QStringLiteral("立即充值：%1%2").arg(m_currencySign, amount));
    layoutBar();
}

void ECRechargeBottomView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

void ECRechargeBottomView::layoutBar()
{
    const int w = width();
    m_giftLabel->setGeometry(OMStyle::kSide, 0, qMax(0, w - 3 * OMStyle::kSide - 15), m_giftHeight);
    m_giftLabel->setVisible(m_giftHeight > 0);
    m_arrow->setGeometry(w - OMStyle::kSide - 15, (m_giftHeight - 15) / 2, 15, 15);
    m_giftButton->setGeometry(0, 0, w, m_giftHeight);
    m_giftButton->setVisible(m_giftHeight > 0);
    // With a gift line the button's top is at 30 + (60 - 40) / 2 = 40, without one at 10.
    m_payButton->setGeometry(OMStyle::kSide, m_giftHeight + (OMStyle::kBarHeight - OMStyle::kPayButtonHeight) / 2,
                             qMax(0, w - 2 * OMStyle::kSide), OMStyle::kPayButtonHeight);
}

#include "moc_ECRechargeBottomView.cpp"
