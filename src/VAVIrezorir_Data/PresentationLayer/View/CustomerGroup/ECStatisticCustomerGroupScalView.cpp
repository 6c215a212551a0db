/*
 * Draws two percentages as bars growing from opposite ends of one track, with captions and share
 * texts above. upscalView parses the texts, sets colours and visibility, stores the capped
 * fractions and calls layoutBars. Resizing calls layoutBars again with the stored fractions, so
 * the texts need not be parsed twice.
 */
#include "ECStatisticCustomerGroupScalView.h"

#include "ECStatisticsCustomerGroupStyle.h"
#include "QNString.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

QWidget *cgsBar(const QColor &colour, QWidget *parent)
{
    using namespace ECStatisticsCustomerGroupStyle;
    auto *bar = new QWidget(parent);
    // Rounded ends: the radius is half the bar's height (the bar clips to it).
    bar->setStyleSheet(QStringLiteral("background-color: %1; border-radius: %2px;")
                           .arg(colour.name())
                           .arg(kScalBarHeight / 2));
    bar->setAttribute(Qt::WA_StyledBackground);
    return bar;
}

// Vertical centring is added here, so callers pass only the horizontal side.
QLabel *cgsLabel(const QString &text, Qt::Alignment alignment, QWidget *parent)
{
    using namespace ECStatisticsCustomerGroupStyle;
    auto *label = new QLabel(text, parent);
    label->setFont(systemFont(kScalFontSize));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// The share as a fraction (35.2 -> 0.352): a text that is no number counts as 0.
double cgsShare(const QString &text) { return double(float(QNString::leadingDoubleValue(text))) / 100; }
} // namespace

ECStatisticCustomerGroupScalView::ECStatisticCustomerGroupScalView(const QRect &frame, QWidget *parent)
    : QWidget(parent), m_myframe(frame)
{
    using namespace ECStatisticsCustomerGroupStyle;
    setGeometry(frame);
    // Creation order is stacking order: the track lies under both bars, and the members' bar
    // covers the fans' bar where they overlap.
    m_track = cgsBar(barTrack(), this);
    m_fansView = cgsBar(fansBar(), this);
    m_memberView = cgsBar(membersBar(), this);
    m_fansLabel = cgsLabel(QStringLiteral("粉丝"), Qt::AlignLeft, this);
    m_fansScalLabel = cgsLabel(QString(), Qt::AlignLeft, this);
    m_memberScalLabel = cgsLabel(QString(), Qt::AlignRight, this);
    m_memberLabel = cgsLabel(QStringLiteral("会员"), Qt::AlignRight, this);
    // Both fractions are still 0 here, so the bars have no width and the share texts stay empty
    // until upscalView runs.
    layoutBars();
}

void ECStatisticCustomerGroupScalView::upscalView(const QString &fansScal, const QString &memberScal)
{
    using namespace ECStatisticsCustomerGroupStyle;
    double fans = cgsShare(fansScal);
    double members = cgsShare(memberScal);
    // A zero share hides its bar altogether, leaving the bare track.
    m_fansView->setVisible(fans != 0);
    m_memberView->setVisible(members != 0);
    // Caption and share text change colour together, so a side without a share is greyed as a
    // whole.
    setTextColor(m_fansScalLabel, fans <= 0 ? noShareText() : fansText());
    setTextColor(m_fansLabel, fans <= 0 ? noShareText() : fansText());
    setTextColor(m_memberScalLabel, members <= 0 ? noShareText() : membersText());
    setTextColor(m_memberLabel, members <= 0 ? noShareText() : membersText());
    // Capped before the texts and widths are made: a share of 120 becomes 1.2, then 1, giving a
    // text built from 100 and a bar as wide as the track.
    members = std::min(members, 1.0);
    fans = std::min(fans, 1.0);
    m_memberScalLabel->setText(QNString::formatAmountWithoutZero(100 * members) + QLatin1Char('%'));
    m_fansScalLabel->setText(QNString::formatAmountWithoutZero(100 * fans) + QLatin1Char('%'));
    // Kept as fractions rather than pixels, so a later resize can work out the widths afresh.
    m_fans = fans;
    m_members = members;
    layoutBars();
}

void ECStatisticCustomerGroupScalView::resizeEvent(QResizeEvent *event)
{
    using namespace ECStatisticsCustomerGroupStyle;
    QWidget::resizeEvent(event);
    layoutBars();
}

void ECStatisticCustomerGroupScalView::layoutBars()
{
    using namespace ECStatisticsCustomerGroupStyle;
    const int w = width();
    m_fansLabel->setGeometry(0, 0, kScalCaptionWidth, kScalLabelHeight);
    m_fansScalLabel->setGeometry(kScalCaptionWidth, 0, kScalShareWidth, kScalLabelHeight);
    // The right side mirrors the left: at width 325 the share text spans 235 to 295 and the
    // caption 295 to 325.
    m_memberScalLabel->setGeometry(w - kScalCaptionWidth - kScalShareWidth, 0, kScalShareWidth, kScalLabelHeight);
    m_memberLabel->setGeometry(w - kScalCaptionWidth, 0, kScalCaptionWidth, kScalLabelHeight);
    m_track->setGeometry(0, kScalBarTop, w, kScalBarHeight);
    // A negative share never becomes a negative width.
    m_scalLeftWidthCon = std::max(0.0, w * m_fans);
    m_scalRightWidthCon = std::max(0.0, w * m_members);
    // Each width is rounded on its own. At width 325, shares of 35.2 and 64.8 give 114.4 and
    // 210.6, so 114 and 211 pixels, which meet exactly.
    const int left = int(std::lround(m_scalLeftWidthCon));
    const int right = int(std::lround(m_scalRightWidthCon));
    m_fansView->setGeometry(0, kScalBarTop, left, kScalBarHeight);
    // Anchored by its right edge, so a growing share moves the bar's left end.
    m_memberView->setGeometry(w - right, kScalBarTop, right, kScalBarHeight);
}

#include "moc_ECStatisticCustomerGroupScalView.cpp"
