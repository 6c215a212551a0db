/*
 * Shows the receiving account as a card with one line of content, and reports taps on it.
 * setInfoModel has shownFor choose icon, text and prompt state, applies them, then calls
 * layoutRow, because the icon's place depends on the width of the text. A transparent button
 * covers the card and runs changeCollectionAccountBlock.
 */
#include "ECGuidePaymentAccountView.h"

#include "ECGuideRewardStyle.h"
#include "QNString.h"
#include "QNImageAsset.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

ECGuidePaymentAccountView::ECGuidePaymentAccountView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("paymentAccountCard"));
    S::card(m_contentView, S::hex(S::kCardColour), 5);
    m_titleLabel = S::label(m_contentView, S::systemFont(15), S::hex(S::kTitleColour));
    m_titleLabel->setText(QStringLiteral("收款账户"));
    m_contentLabel = S::label(m_contentView, S::systemFont(15), S::hex(S::kTitleColour), Qt::AlignRight | Qt::AlignVCenter);
    m_icon = new QLabel(m_contentView);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->hide();
    m_arrow = new QLabel(m_contentView);
    m_arrow->setAlignment(Qt::AlignCenter);
    m_arrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(QN_PICTURE("ECPublic_ arrows_Right"), QSize(22, 22))));
    // A child of the view and not of the card, so that it can lie over the whole card and take the
    // taps meant for the labels beneath.
    m_actionButton = new QPushButton(this);
    m_actionButton->setFlat(true);
    m_actionButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    connect(m_actionButton, &QPushButton::clicked, this, [this] {
        if (changeCollectionAccountBlock)
            changeCollectionAccountBlock();
    });
}

ECGuidePaymentAccountView::Shown ECGuidePaymentAccountView::shownFor(const ECGuideWithdrawalAccountDetailModel &model)
{
    // The prompt appears only when all three fields are empty, whatever the type. One filled field
    // is enough to go on to the choice by type, even if it belongs to another kind.
    if (QNString::isEmpty(model.bankNum) && QNString::isEmpty(model.aliAccount) && QNString::isEmpty(model.weChatRealName))
        return {QString(), QStringLiteral("请填写收款账户"), true};
    const auto inParentheses = [](const QString &text) {
        // An empty name leaves out the parentheses too, so the kind's name stands alone.
        return QNString::isEmpty(text) ? QString() : QStringLiteral("(%1)").arg(text);
    };
    switch (model.withDrawalType) {
    case 1:
        // A number of up to four characters is shown whole, a longer one by its end:
        // 6222020200112345 gives "银行卡(2345)".
        return {QN_PICTURE("ECGuidePay_Bank_Icon"),
                QStringLiteral("银行卡") + inParentheses(model.bankNum.size() < 5 ? model.bankNum : model.bankNum.right(4)), false};
    case 2:
        return {QN_PICTURE("ECGuidePay_AliPay_Icon"), QStringLiteral("支付宝") + inParentheses(model.aliName), false};
    case 3:
        return {QN_PICTURE("ECGuidePay_Wechat_Icon"), QStringLiteral("微信零钱") + inParentheses(model.weChatNickName), false};
    default:
        return {QN_PICTURE("ECGuidePay_Bank_Icon"), QString(), false};
    }
}

void ECGuidePaymentAccountView::setInfoModel(const ECGuideWithdrawalAccountDetailModel &model)
{
    namespace S = ECGuideRewardStyle;
    const Shown shown = shownFor(model);
    m_contentLabel->setText(shown.text);
    // The colour is set on every call, so the grey of the prompt does not stay on a real account
    // shown later.
    S::setTextColor(m_contentLabel, S::hex(shown.prompt ? S::kHintText : S::kTitleColour));
    if (shown.icon.isEmpty()) {
        m_icon->hide();
    } else {
        m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageFitting(shown.icon, QSize(28, 28))));
        m_icon->show();
    }
    // New text has a new width but brings no resize event, so the row is laid out here.
    layoutRow();
}

void ECGuidePaymentAccountView::layoutRow()
{
    // Lays the row out from the right: arrow, text, then icon directly before the text. In a view
    // 375 wide the card is 345, the arrow starts at 308 and the text ends at 300.
    const int cardWidth = qMax(0, width() - 30);
    m_contentView->setGeometry(15, height() - 50, cardWidth, 50);
    m_actionButton->setGeometry(m_contentView->geometry());
    m_titleLabel->setGeometry(15, 15, 75, 20);
    m_arrow->setGeometry(cardWidth - 15 - 22, 14, 22, 22);
    const int right = cardWidth - 45;
    // The text gets its measured width plus 2, up to what the title and icon leave. With right at
    // 300 the limit is 300 - 90 - 28 = 182, which puts the icon at 90, just where the title ends.
    const int textWidth = qMin(QFontMetrics(m_contentLabel->font()).horizontalAdvance(m_contentLabel->text()) + 2,
                               qMax(0, right - 90 - 28));
    m_contentLabel->setGeometry(right - textWidth, 15, textWidth, 20);
    m_icon->setGeometry(right - textWidth - 28, 11, 28, 28);
    m_actionButton->raise();
}

void ECGuidePaymentAccountView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

#include "moc_ECGuidePaymentAccountView.cpp"
