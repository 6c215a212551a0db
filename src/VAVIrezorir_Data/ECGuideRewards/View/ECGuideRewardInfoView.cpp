/*
 * Draws the account card: a large amount and a withdrawal button above a divider, three smaller
 * figures below. setDetailInfoModel writes the figures and turns the server's withdrawal state
 * into the button's text, look and visibility, while showFiguresUnknown covers a load that failed
 * before any fill. The m_filled flag decides between them: once set it is never cleared here, so a
 * later failure can't wipe real figures. A tap goes out through guideRewardActionBlock.
 */
#include "ECGuideRewardInfoView.h"

#include "ECGuideRewardInfoItemView.h"
#include "ECGuideRewardStyle.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>

ECGuideRewardInfoView::ECGuideRewardInfoView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("rewardInfoCard"));
    S::card(m_contentView, S::hex(S::kCardColour), 5);
    m_titleLabel = S::label(m_contentView, S::systemFont(15), S::hex(S::kTitleColour));
    m_titleLabel->setText(QStringLiteral("待结算提成金额"));
    m_amountLabel = S::label(m_contentView, S::numberFont(35), S::hex(S::kTitleColour));
    m_amountLabel->setText(QStringLiteral("￥0.00"));
    m_actionButton = new QPushButton(QStringLiteral("提现"), m_contentView);
    S::filledButton(m_actionButton, S::theme("kMain_one"), S::hex(S::kButtonTitleWhite), 15, S::systemFont(13, true));
    auto *opacity = new QGraphicsOpacityEffect(m_actionButton);
    opacity->setOpacity(1.0);
    // The button takes ownership of the effect. setButtonLook fetches it back and casts it without
    // a check, so no other kind of effect may replace it.
    m_actionButton->setGraphicsEffect(opacity);
    connect(m_actionButton, &QPushButton::clicked, this, &ECGuideRewardInfoView::actionButtonClick);
    m_line = new S::HalfLine(m_contentView, S::hex(S::kLine), true);
    m_unrecordedItem = new ECGuideRewardInfoItemView(m_contentView);
    m_unrecordedItem->setTitleStr(QStringLiteral("未入账"));
    m_settlingItem = new ECGuideRewardInfoItemView(m_contentView);
    m_settlingItem->setTitleStr(QStringLiteral("结算中"));
    m_settledItem = new ECGuideRewardInfoItemView(m_contentView);
    m_settledItem->setTitleStr(QStringLiteral("已结算"));
}

void ECGuideRewardInfoView::setButtonLook(bool tappable)
{
    static_cast<QGraphicsOpacityEffect *>(m_actionButton->graphicsEffect())->setOpacity(tappable ? 1.0 : 0.4);
    // The opacity is only the look; disabling is what stops clicked from being emitted.
    m_actionButton->setEnabled(tappable);
}

void ECGuideRewardInfoView::setDetailInfoModel(const ECGuideCommissionAccountDetailInfoModel &model)
{
    m_model = model;
    m_filled = true;
    // The sign is read here and not kept apart from the text, so setCurrencySign has to come
    // before the fill; a later change shows only with the next one.
    m_amountLabel->setText(m_sign + model.unsettledCommissionAmount);
    m_unrecordedItem->setContentStr(m_sign + model.unrecordedCommissionAmount);
    m_settlingItem->setContentStr(m_sign + model.settlingCommissionAmount);
    m_settledItem->setContentStr(m_sign + model.settledCommissionAmount);
    // States 0 to 2 each set text, look and visibility, so none depends on the state before. A
    // button hidden by state 3 or by showFiguresUnknown stays hidden until one of them arrives.
    switch (model.showWithdrawal) {
    case 0:
        m_actionButton->setText(QStringLiteral("提现"));
        setButtonLook(false);
        m_actionButton->show();
        break;
    case 1:
        m_actionButton->setText(QStringLiteral("提现"));
        setButtonLook(true);
        m_actionButton->show();
        break;
    case 2:
        m_actionButton->setText(QStringLiteral("查看"));
        setButtonLook(true);
        m_actionButton->show();
        break;
    case 3:
        m_actionButton->hide();
        break;
    default:
        break;
    }
}

void ECGuideRewardInfoView::showFiguresUnknown()
{
    if (m_filled)
        return;
    const QString unknown = QStringLiteral("--");
    m_amountLabel->setText(unknown);
    m_unrecordedItem->setContentStr(unknown);
    m_settlingItem->setContentStr(unknown);
    m_settledItem->setContentStr(unknown);
    // Without a withdrawal state the button could only do nothing.
    m_actionButton->hide();
}

void ECGuideRewardInfoView::actionButtonClick()
{
    // Calling an empty std::function throws, so a card with no handler set ignores the tap.
    if (guideRewardActionBlock)
        guideRewardActionBlock();
}

void ECGuideRewardInfoView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_contentView->setGeometry(0, 0, w, h - 10);
    m_titleLabel->setGeometry(15, 30, w / 2, 21);
    m_amountLabel->setGeometry(15, 30 + 21 + 5, w / 2, 41);
    m_actionButton->setGeometry(w - 15 - 70, 46, 70, 30);
    // The card is as wide as the table, 20 narrower than the screen.
    const int line = qMax(0, w - 30);
    // Half a point, painted at the top of its one-pixel frame at 126.
    m_line->setGeometry((w - line) / 2, 126, line, 1);
    // Three columns with two gaps of 15 inside margins of 15. A card 355 wide gives 295 / 3 = 98,
    // with columns at 15, 128 and 241; the last ends at 339, within the margin at 340.
    const int itemWidth = (w - 30 - 30) / 3;
    const int top = 127;
    // The items lie in the content view, which is already 10 shorter than this widget, hence the
    // 10 here as well.
    const int itemHeight = h - 10 - top;
    m_unrecordedItem->setGeometry(15, top, itemWidth, itemHeight);
    m_settlingItem->setGeometry(15 + itemWidth + 15, top, itemWidth, itemHeight);
    m_settledItem->setGeometry(15 + 2 * (itemWidth + 15), top, itemWidth, itemHeight);
}

#include "moc_ECGuideRewardInfoView.cpp"
