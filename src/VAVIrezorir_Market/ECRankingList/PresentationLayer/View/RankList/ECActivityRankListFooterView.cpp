#include "ECActivityRankListFooterView.h"

#include "ECRankingViewStyle.h"
#include "ECScreenAdapt.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNCommonTool.h"
#include "QNImageAsset.h"
#include "QNMarkup.h"
#include "QNMarkupLabel.h"
#include "QNString.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <array>
#include <charconv>
#include <cmath>

namespace {
// "%.f" as C prints it, whatever the user's locale.
QString ecOwnLineWhole(double value)
{
    if (!std::isfinite(value))
        value = 0;
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 0);
    const QString text = QString::fromLatin1(buf.data(), res.ptr - buf.data());
    return res.ec != std::errc() || text == u"-0" ? QStringLiteral("0") : text;
}

QNMarkupLabel *ecOwnLineBox(QWidget *parent)
{
    auto *box = new QNMarkupLabel(QNMarkup::composedRules(), parent);
    box->setAlignment(Qt::AlignCenter);
    box->setWordWrap(true);
    ECRankingViewStyle::plate(box, ECRankingViewStyle::hex(ECRankingViewStyle::kFigureBox), 8);
    return box;
}

const ECactivityRankPersonalModel &ecOwnLineEmpty()
{
    static const ECactivityRankPersonalModel empty;
    return empty;
}
} // namespace

ECActivityRankListFooterView::ECActivityRankListFooterView(QWidget *parent) : QWidget(parent)
{
    using namespace ECRankingViewStyle;
    plate(this, Qt::white, 10, 0.5, hex(kOwnLineBorder));
    m_rankLabel = new QLabel(this);
    m_rankLabel->setTextFormat(Qt::PlainText);
    m_rankLabel->setAlignment(Qt::AlignCenter);
    plate(m_rankLabel, Qt::white, 8, 0.5, hex(kRankBoxBorder));
    m_amountLabel = ecOwnLineBox(this);
    m_rewardLabel = ecOwnLineBox(this);
    m_refundLabel = ecOwnLineBox(this);
    m_refundLabel->hide();
    // The icon lies inside the reward box, which lets it take the tap.
    m_showRefundBtn = new QPushButton(m_rewardLabel);
    m_showRefundBtn->setFlat(true);
    m_showRefundBtn->setFocusPolicy(Qt::NoFocus);
    m_showRefundBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECActivity_Refund_Icon")))));
    m_showRefundBtn->setIconSize(QSize(15, 15));
    m_showRefundBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }"));
    m_showRefundBtn->hide();
    connect(m_showRefundBtn, &QPushButton::clicked, this, &ECActivityRankListFooterView::showRefundAction);
    layoutBoxes(ECRatioValue(105), ECRatioValue(105), true);
    m_refundLabel->hide();
}

ECActivityRankListFooterView::~ECActivityRankListFooterView() = default;

const ECactivityRankPersonalModel &ECActivityRankListFooterView::personal() const
{
    return m_personalModel ? *m_personalModel : ecOwnLineEmpty();
}

ECStatisticsDesMonostratumController *ECActivityRankListFooterView::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

QString ECActivityRankListFooterView::setAttributedString(const QString &text, const QColor &color, const QFont &font,
                                                          const QString &rangeString, const QColor &rangeColor,
                                                          const QFont &rangeFont)
{
    return ECRankingViewStyle::markupText(text, color, font, rangeString, rangeColor, rangeFont);
}

void ECActivityRankListFooterView::setPersonalModel(const ECactivityRankPersonalModelPtr &personalModel)
{
    using namespace ECRankingViewStyle;
    m_personalModel = personalModel;
    const ECactivityRankPersonalModel &own = personal();
    if (own.isRank) {
        m_rankLabel->setText(QString::number(own.rankNum));
        m_rankLabel->setFont(numberFont(14));
        setTextColor(m_rankLabel, theme(kBlackTheme));
    } else {
        m_rankLabel->setText(QStringLiteral("未上榜"));
        m_rankLabel->setFont(systemFont(11));
        setTextColor(m_rankLabel, theme(kGreyTheme));
    }
    if (own.rankType == 1 && own.showRefundRate && m_status == 3)
        reloadThreeViews();
    else
        reloadTwoSubViews();
}

void ECActivityRankListFooterView::reloadTwoSubViews()
{
    using namespace ECRankingViewStyle;
    const ECactivityRankPersonalModel &own = personal();
    const bool cards = own.rankType == 2;
    const QColor black = theme(kBlackTheme);
    const QColor red = hex(kCountdownRed);

    QString head;
    QString figure;
    if (cards) {
        head = QStringLiteral("开卡数 ");
        figure = QString::number(own.openCardNum);
    } else {
        head = QNString::stringChange(own.amountTypeDesc) + QLatin1Char(' ');
        figure = QNString::decimalNumberWithDouble(own.rankAmount);
    }
    m_amountLabel->setText(setAttributedString(head + figure, black, systemFont(12), figure, red, numberFont(16)));

    const bool ended = m_status == 3;
    QString reward = QNString::decimalNumberWithDouble(cards || !ended ? own.rewardAmount : own.actualRewardAmount);
    QString rewardText = (ended ? QStringLiteral("可获奖励 %1") : QStringLiteral("预计奖励 %1")).arg(reward);
    QColor rewardColour = black;
    if (!own.isRank && !ended) {
        rewardColour = theme(kGreyTheme);
        if (own.isMatchAmount) {
            reward = QString::number(own.activityOrderRank);
            rewardText = QStringLiteral("进入%1名就能获得奖励").arg(reward);
        } else if (cards) {
            reward = QString::number(own.lessOpenCardNum);
            rewardText = QStringLiteral("还差%1人就能参与排名").arg(reward);
        } else {
            // The missing amount is cut to whole currency units, never rounded up.
            const double missing = std::isfinite(own.lessRankAmount) ? std::trunc(own.lessRankAmount) : 0;
            reward = QStringLiteral("￥%1").arg(qint64(missing));
            rewardText = QStringLiteral("还差%1就能参与排名").arg(reward);
        }
    }
    m_rewardLabel->setText(setAttributedString(rewardText, rewardColour, systemFont(12), reward, red, numberFont(16)));
    m_showRefundBtn->hide();
    layoutBoxes(ECRatioValue(147), ECRatioValue(147), false);
}

void ECActivityRankListFooterView::reloadThreeViews()
{
    using namespace ECRankingViewStyle;
    const ECactivityRankPersonalModel &own = personal();
    const QColor black = theme(kBlackTheme);
    const QColor red = hex(kCountdownRed);

    const QString figure = QNString::decimalNumberWithDouble(own.rankAmount);
    m_amountLabel->setText(setAttributedString(QNString::stringChange(own.amountTypeDesc) + QLatin1Char('\n') + figure,
                                               black, systemFont(12), figure, red, numberFont(16)));
    const QString reward = QNString::decimalNumberWithDouble(own.actualRewardAmount);
    m_rewardLabel->setText(setAttributedString(QStringLiteral("可获奖励\n") + reward, black, systemFont(12), reward, red,
                                               numberFont(16)));
    const bool over = own.refundRate > own.activityRefundRate;
    const QString rate = QNString::decimalNumberWithDouble(own.refundRate) + QLatin1Char('%');
    m_refundLabel->setText(setAttributedString(QStringLiteral("售后率\n") + rate, black, systemFont(12), rate,
                                               over ? red : black, numberFont(16)));
    layoutBoxes(ECRatioValue(105), ECRatioValue(105), true);
    m_showRefundBtn->setVisible(over);
}

void ECActivityRankListFooterView::layoutBoxes(double figureWidth, double rewardWidth, bool withRefund)
{
    const QRectF rank(10, 7.5, 45, 40);
    m_rankLabel->setGeometry(rank.toRect());
    const QRectF figure(rank.right() + 8, rank.top(), figureWidth, 40);
    m_amountLabel->setGeometry(figure.toRect());
    const QRectF reward(figure.right() + 8, rank.top(), rewardWidth, 40);
    m_rewardLabel->setGeometry(reward.toRect());
    m_refundLabel->setGeometry(QRectF(reward.right() + 8, rank.top(), ECRatioValue(76), 40).toRect());
    m_refundLabel->setVisible(withRefund);
    m_showRefundBtn->setGeometry(m_rewardLabel->width() - 12 - 15, 2, 15, 15);
}

void ECActivityRankListFooterView::showRefundAction()
{
    QWidget *page = QNCommonTool::getCurrentVC();
    if (!page)
        return;
    const QPoint centre = m_showRefundBtn->mapTo(window(), m_showRefundBtn->rect().center());
    const QPoint inPage = page->mapFrom(window(), centre);
    const QString text = QStringLiteral("售后率>%1%无法获得奖励").arg(ecOwnLineWhole(personal().activityRefundRate));
    desMonostratumController()->showToController(page, {text}, inPage.y() - 60);
}

#include "moc_ECActivityRankListFooterView.cpp"
