/*
 * Shows the commission summary and hides its amount behind an eye button. dataFill keeps the real
 * amount in m_moneyCount, and showMoney alone decides whether the label gets that amount or the
 * mask, from the eye's selected state. Filling the cell and tapping the eye both end in showMoney,
 * so label and eye stay in step. The trend button only passes its tap on to the trendCharClick
 * callback.
 */
#include "ECStatisticsResultsHeaderCell.h"

#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsShoppGuideModel.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QLabel>

using namespace ECStatisticsGuideStyle;

namespace {
QLabel *ecRhcLabel(QWidget *parent, const char *name, double size, bool bold, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, bold));
    setTextColor(label, colour);
    return label;
}
} // namespace

// The labels and the eye must exist before the last two calls, since setCurrencyName writes to
// m_reward and m_unit and showMoney reads m_eye. "元" is the currency until a caller sets another.
ECStatisticsResultsHeaderCell::ECStatisticsResultsHeaderCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    m_reward = ecRhcLabel(contentView(), "rewardLabel", 12, false, secondaryText());
    m_money = ecRhcLabel(contentView(), "cellMoneyLabel", 20, true, titleText());
    m_unit = ecRhcLabel(contentView(), "unitLabel", 12, false, secondaryText());
    m_countCaption = ecRhcLabel(contentView(), "countCaptionLabel", 12, false, secondaryText());
    m_countCaption->setText(QStringLiteral("奖励单数"));
    m_count = ecRhcLabel(contentView(), "cellCountLabel", 12, false, secondaryText());
    m_scal = ecRhcLabel(contentView(), "cellScalLabel", 12, false, secondaryText());
    m_eye = new QNButton(contentView());
    m_eye->setObjectName(QStringLiteral("eyeButton"));
    m_eye->setImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_EyeClose"), QSize(16, 16)));
    // Selected means open, so the picture for that state goes with the readable amount.
    m_eye->setImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_EyeOpen"), QSize(16, 16)), QNControlState::Selected);
    m_trend = new QNButton(contentView());
    m_trend->setObjectName(QStringLiteral("trendButton"));
    m_trend->setImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_TrendChart"), QSize(16, 16)));
    connect(m_eye, &QAbstractButton::clicked, this, [this] { cellEayAction(); });
    connect(m_trend, &QAbstractButton::clicked, this, [this] { trendChartBtnClick(); });
    setCurrencyName(QStringLiteral("元"));
    showMoney();
}

void ECStatisticsResultsHeaderCell::setCurrencyName(const QString &currencyName)
{
    m_reward->setText(QStringLiteral("提成奖励(%1)").arg(currencyName));
    m_unit->setText(currencyName);
}

// A null model is replaced by a default one instead of being skipped, so a reused cell does not
// keep the figures of its previous store. Empty texts are shown as "0", and an empty rate as "0%".
void ECStatisticsResultsHeaderCell::dataFill(const QNBaseModelPtr &model)
{
    setIsFirst(true);
    const auto figures = std::static_pointer_cast<ECStatisticsShoppGuideModel>(model);
    const ECStatisticsShoppGuideModel empty;
    const ECStatisticsShoppGuideModel &m = figures ? *figures : empty;
    m_moneyCount = QNString::isEmpty(m.deductAmount) ? QStringLiteral("0") : m.deductAmount;
    m_count->setText(QNString::isEmpty(m.awardShoppingNum) ? QStringLiteral("0") : m.awardShoppingNum);
    m_scal->setText(QStringLiteral("%1%").arg(QNString::isEmpty(m.awardShoppingRate) ? QStringLiteral("0") : m.awardShoppingRate));
    // The label does not follow m_moneyCount by itself. The eye's state is left alone here, so an
    // amount that was open stays open after a refill.
    showMoney();
}

void ECStatisticsResultsHeaderCell::showMoney()
{
    m_money->setText(m_eye->isSelected() ? m_moneyCount : QStringLiteral("***"));
}

void ECStatisticsResultsHeaderCell::cellEayAction()
{
    m_eye->setSelected(!m_eye->isSelected());
    showMoney();
}

// The callback is optional, and calling an empty std::function would throw, hence the test.
void ECStatisticsResultsHeaderCell::trendChartBtnClick()
{
    if (trendCharClick)
        trendCharClick();
}

// Left-hand parts keep fixed offsets, and only the trend button follows the right edge: at width
// 375 it sits at 321, ending at 345.
void ECStatisticsResultsHeaderCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    const int left = kCardInset + kCardPadding;
    const int right = width() - kCardInset - kCardPadding;
    m_reward->setGeometry(left, 12, 120, 18);
    m_eye->setGeometry(left + 120, 10, 24, 24);
    m_trend->setGeometry(right - 24, 10, 24, 24);
    m_money->setGeometry(left, 36, 200, 28);
    m_unit->setGeometry(left + 200, 40, 40, 20);
    // The count starts right after its caption, whose width depends on the font. The two together
    // take 150, so the share at left + 160 keeps a gap of 10 whatever the caption measures.
    const int caption = m_countCaption->fontMetrics().horizontalAdvance(m_countCaption->text()) + 4;
    m_countCaption->setGeometry(left, 66, caption, 18);
    m_count->setGeometry(left + caption, 66, 150 - caption, 18);
    m_scal->setGeometry(left + 160, 66, 100, 18);
}

#include "moc_ECStatisticsResultsHeaderCell.cpp"
