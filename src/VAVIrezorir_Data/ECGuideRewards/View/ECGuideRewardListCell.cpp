/*
 * Shows one merchant's pending commission as a card with a withdrawal button.
 * setAccountAssetsInfoModel keeps the model, writes name and amount and sets the button by the
 * row's state; a tap hands the kept model's store and merchant identifiers to
 * guideRewardActionBlock.
 */
#include "ECGuideRewardListCell.h"

#include "ECGuideRewardStyle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>

ECGuideRewardListCell::ECGuideRewardListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECGuideRewardStyle;
    S::setBackground(contentView(), S::hex(S::kPage));
    m_bgView = new QWidget(contentView());
    m_bgView->setObjectName(QStringLiteral("rewardListCard"));
    S::card(m_bgView, S::hex(S::kCardColour), 5);
    m_titleLabel = S::label(m_bgView, S::systemFont(15), S::hex(S::kTitleColour));
    m_amountLabel = S::label(m_bgView, S::numberFont(35), S::hex(S::kTitleColour));
    m_amountLabel->setText(QStringLiteral("￥0.00"));
    m_actionButton = new QPushButton(QStringLiteral("提现"), m_bgView);
    S::filledButton(m_actionButton, S::theme("kMain_one"), S::hex(S::kButtonTitleWhite), 15, S::systemFont(13, true));
    auto *opacity = new QGraphicsOpacityEffect(m_actionButton);
    opacity->setOpacity(1.0);
    m_actionButton->setGraphicsEffect(opacity);
    // Connected once here, not at each fill, so a reused row doesn't report a tap twice. The
    // identifiers are read at the tap and belong to the merchant shown at that moment.
    connect(m_actionButton, &QPushButton::clicked, this, [this] {
        if (guideRewardActionBlock)
            guideRewardActionBlock(m_model.withdrawalStoreId, m_model.merchantFid);
    });
}

void ECGuideRewardListCell::setAccountAssetsInfoModel(const ECGuideWaitRewardAccountAssetsDetailModel &model)
{
    m_model = model;
    m_titleLabel->setText(model.merchantName);
    // Uses the sign set at this moment, so setCurrencySign has to run before the fill.
    m_amountLabel->setText(m_sign + model.unsettledAmount);
    // Holds because the constructor installed a QGraphicsOpacityEffect on the button.
    auto *effect = static_cast<QGraphicsOpacityEffect *>(m_actionButton->graphicsEffect());
    if (model.showWithdrawal == 0) {
        effect->setOpacity(0.4);
        m_actionButton->setEnabled(false);
        m_actionButton->show();
    } else if (model.showWithdrawal == 1) {
        effect->setOpacity(1.0);
        m_actionButton->setEnabled(true);
        m_actionButton->show();
    } else if (model.showWithdrawal == 3) {
        m_actionButton->setEnabled(false);
        m_actionButton->hide();
    }
}

void ECGuideRewardListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    m_bgView->setGeometry(10, 0, qMax(0, w - 20), qMax(0, contentView()->height() - 10));
    // The button is placed from the card's width, not the row's: a row 375 wide gives a card of
    // 355 and a button from 270 to 340, 15 short of the card's edge.
    const int bw = m_bgView->width();
    m_titleLabel->setGeometry(15, 30, w / 2, 21);
    m_amountLabel->setGeometry(15, 56, w / 2, 41);
    m_actionButton->setGeometry(bw - 15 - 70, 46, 70, 30);
}

#include "moc_ECGuideRewardListCell.cpp"
