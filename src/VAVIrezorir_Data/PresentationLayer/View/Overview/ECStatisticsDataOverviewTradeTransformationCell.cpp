/*
 * Shows three figures on a painted funnel and three conversion rates to its right. The painted
 * shape and the labels are separate widgets that both take their stage rectangles from
 * sdotStageRect, so they line up as long as both use the same width. The constructor creates every
 * label once, the setters replace texts, and layoutViews places everything again on each resize.
 */
#include "ECStatisticsDataOverviewTradeTransformationCell.h"

#include "ECStatisticsDataOverviewStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

using namespace ECStatisticsDataOverviewStyle;

namespace {
constexpr int kSdotStageGap = 4;

// The funnel's widest stage spans this share of the width; each lower stage is kFunnelStep
// narrower on both sides, so the stages taper.
QRect sdotStageRect(int width, int stage)
{
    // For a width of 375 the widest stage is 225 - 15 = 210. The stages then start at x 15, 45 and
    // 75 with widths 210, 150 and 90, and their tops are at 20, 104 and 188.
    const int widest = width * kFunnelWidthShare / 100 - kFunnelLeft;
    const int inset = stage * kFunnelStep;
    return QRect(kFunnelLeft + inset, kFunnelTop + stage * (kFunnelStageHeight + kSdotStageGap), widest - 2 * inset,
                 kFunnelStageHeight);
}

// Paints the three tapering stages behind the figures.
class SdotFunnelShape : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int stage = 0; stage < 3; ++stage) {
            // The conversion to QRectF matters: its right() is left plus width, while QRect's is
            // one less. At width 375 the first stage narrows from 15..225 to 45..195, exactly the
            // top edge of the second, so the slanted sides carry on across the gap.
            const QRectF top = sdotStageRect(width(), stage);
            QPainterPath path;
            path.moveTo(top.left(), top.top());
            path.lineTo(top.right(), top.top());
            path.lineTo(top.right() - kFunnelStep, top.bottom());
            path.lineTo(top.left() + kFunnelStep, top.bottom());
            path.closeSubpath();
            painter.fillPath(path, funnelStage(stage));
        }
    }
};

// The parent owns the label. Plain text format makes a string containing markup appear literally
// instead of being rendered.
QLabel *sdotLabel(QWidget *parent, const QString &name, const QString &text, double size, bool bold,
                  const QColor &colour, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, bold));
    label->setAlignment(alignment);
    setTextColor(label, colour);
    return label;
}
} // namespace

ECStatisticsDataOverviewTradeTransformationCell::ECStatisticsDataOverviewTradeTransformationCell(
    CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    setBackground(this, white());
    // Created before the labels, because later siblings stack above earlier ones; made after them,
    // the funnel would paint over the names and figures.
    m_funnel = new SdotFunnelShape(contentView());
    const QString stageNames[3] = {QStringLiteral("访客数"), QStringLiteral("下单人数"), QStringLiteral("支付人数")};
    const QString rateNames[3] = {QStringLiteral("访问-下单转化率"), QStringLiteral("下单-支付转化率"),
                                  QStringLiteral("访问-支付转化率")};
    // The index ties a caption to its stage, so the order of both name arrays must match the
    // figures and rates arrays in layoutViews.
    for (int i = 0; i < 3; ++i) {
        m_stageNames[i] = sdotLabel(contentView(), QString(), stageNames[i], kFunnelNameFontSize, false, white(),
                                    Qt::AlignCenter);
        m_rateNames[i] = sdotLabel(contentView(), QString(), rateNames[i], kFunnelRateFontSize, false,
                                   theme(kLightText), Qt::AlignLeft | Qt::AlignVCenter);
    }
    const auto figure = [this](const char *name) {
        return sdotLabel(contentView(), QString::fromLatin1(name), QString(), kFunnelValueFontSize, true, white(),
                         Qt::AlignCenter);
    };
    m_userViewNumLabel = figure("userViewNumLabel");
    m_placeOrderPeopleNumLabel = figure("placeOrderPeopleNumLabel");
    m_paymentOrderPeopleNumLabel = figure("paymentOrderPeopleNumLabel");
    const auto rate = [this](const char *name) {
        return sdotLabel(contentView(), QString::fromLatin1(name), QString(), kItemValueFontSize - 2, true,
                         theme(kTitleText), Qt::AlignLeft | Qt::AlignVCenter);
    };
    m_viewPlaceRatioLabel = rate("viewPlaceRatioLabel");
    m_placePaymentRatioLabel = rate("placePaymentRatioLabel");
    m_viewPaymentRatioLabel = rate("viewPaymentRatioLabel");
    layoutViews();
}

// No new layout is needed after a text change: label frames depend on the cell's width, not on
// their contents. The same holds for the other setters.
void ECStatisticsDataOverviewTradeTransformationCell::setUserViewNum(const QString &text) { m_userViewNumLabel->setText(text); }
void ECStatisticsDataOverviewTradeTransformationCell::setPlaceOrderPeopleNum(const QString &text)
{
    m_placeOrderPeopleNumLabel->setText(text);
}
void ECStatisticsDataOverviewTradeTransformationCell::setPaymentOrderPeopleNum(const QString &text)
{
    m_paymentOrderPeopleNumLabel->setText(text);
}
void ECStatisticsDataOverviewTradeTransformationCell::setViewPlaceRatio(const QString &text) { m_viewPlaceRatioLabel->setText(text); }
void ECStatisticsDataOverviewTradeTransformationCell::setPlacePaymentRatio(const QString &text)
{
    m_placePaymentRatioLabel->setText(text);
}
void ECStatisticsDataOverviewTradeTransformationCell::setViewPaymentRatio(const QString &text)
{
    m_viewPaymentRatioLabel->setText(text);
}

void ECStatisticsDataOverviewTradeTransformationCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECStatisticsDataOverviewTradeTransformationCell::layoutViews()
{
    // Uses the cell's own width while the content view has none yet.
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    // The funnel gets the same width as the one used below, since its paintEvent computes the
    // stages from its own width(). The height is 20 + 3 * 84 = 272, enough for the last stage,
    // which ends at 268.
    m_funnel->setGeometry(0, 0, width, kFunnelTop + 3 * (kFunnelStageHeight + kSdotStageGap));
    QLabel *figures[3] = {m_userViewNumLabel, m_placeOrderPeopleNumLabel, m_paymentOrderPeopleNumLabel};
    QLabel *rates[3] = {m_viewPlaceRatioLabel, m_placePaymentRatioLabel, m_viewPaymentRatioLabel};
    // At width 375 the rates start at 240, 15 points right of the widest stage, and are 120 wide.
    // In a very narrow cell the width stops at zero.
    const int ratesLeft = width * kFunnelWidthShare / 100 + kFunnelLeft;
    const int ratesWidth = qMax(0, width - kHeaderRight - ratesLeft);
    for (int stage = 0; stage < 3; ++stage) {
        const QRect rect = sdotStageRect(width, stage);
        const int half = rect.height() / 2;
        // Name and figure meet around the stage's middle: in the first stage the name covers 40 to
        // 58 and the figure starts at 60.
        m_stageNames[stage]->setGeometry(rect.left(), rect.top() + half - kItemNameHeight - 2, rect.width(), kItemNameHeight);
        figures[stage]->setGeometry(rect.left(), rect.top() + half, rect.width(), kItemValueHeight);
        // Each rate sits level with the join it describes; the whole funnel's rate by the last stage.
        const int rateTop = rect.top() + (stage < 2 ? rect.height() - kItemNameHeight : half - kItemNameHeight);
        // The first two captions start at 82 and 166, so their rates, 18 lower at 100 and 184,
        // straddle the gap below the stage. The last caption starts at 210, which puts its rate at
        // 228, level with the payers' figure.
        m_rateNames[stage]->setGeometry(ratesLeft, rateTop, ratesWidth, kItemNameHeight);
        rates[stage]->setGeometry(ratesLeft, rateTop + kItemNameHeight, ratesWidth, kItemValueHeight);
    }
}

#include "moc_ECStatisticsDataOverviewTradeTransformationCell.cpp"
