/*
 * Draws one state of a policy on the timeline and works out its row height from the description.
 * The row's position decides the look: changeTopHightColor() colours the dot and description,
 * while fill() colours the name, as that also depends on the state code. The index path must
 * therefore be set before fill(), which ends by laying the row out. The connecting lines keep one
 * colour throughout.
 */
#include "ECFreightInsuranceListCell.h"
#include "QNRoundedBox.h"

#include "ECTSPublicStyle.h"

#include <QFontMetricsF>
#include <QLabel>

namespace {
constexpr int kFILStatusTop = 15;
constexpr int kFILLeft = 60;
constexpr int kFILStatusHeight = 20;
constexpr int kFILTimeGap = 10;
constexpr int kFILRight = 15;
constexpr int kFILContentGap = 4;
constexpr int kFILDot = 10;
constexpr int kFILDotLeft = 32;
// Equals kFILLeft + kFILRight, 60 + 15, so the height is measured at the width layoutViews() gives
// the description. Change the three together.
constexpr int kFILDescInset = 75;

// Must use the same font size as m_contentLabel, 14, for the measured height to fit. An empty
// description counts as 0.
double filTextHeight(const QString &text, double width)
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(ECTSPublicStyle::systemFont(14));
    return metrics.boundingRect(QRectF(0, 0, qMax(1.0, width), 100000), Qt::TextWordWrap, text).height();
}
} // namespace

ECFreightInsuranceListCell::ECFreightInsuranceListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECOrderRecordTimelineCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    const QColor line = ECTSPublicStyle::hex(kLineHex);
    setLineColour(m_topFlowLineView, line);
    setLineColour(m_bottomFlowLineView, line);
    m_bottomLineView = new QWidget(content);
    m_bottomLineView->setObjectName(QStringLiteral("bottomLineView"));
    fillColour(m_bottomLineView, line);
    m_statusLabel = new QLabel(content);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    // The name is shown literally, even if it contains markup.
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setFont(ECTSPublicStyle::systemFont(14));
    m_timeLabel->setFont(ECTSPublicStyle::systemFont(13));
    ECTSPublicStyle::setTextColor(m_timeLabel, ECTSPublicStyle::theme(ECTSPublicStyle::kMainFourId));
    m_contentLabel->setFont(ECTSPublicStyle::systemFont(14));
    // Starts the cell in the highlighted look. The name gets its colour later, in fill().
    changeTopHightColor(true);
}

double ECFreightInsuranceListCell::heightWithModel(const ECFreightInsuranceListModel &entry, double screenWidth)
{
    // At a width of 375 the text wraps at 300. Text 51 high gives 55 + 51 = 106; text 17 high
    // gives 72, which is raised to the minimum of 92.5. The minimum applies until the text exceeds
    // 37.5.
    const double height = kBaseHeight + filTextHeight(entry.desc, screenWidth - kFILDescInset);
    return qMax(kMinimumHeight, height);
}

void ECFreightInsuranceListCell::changeTopHightColor(bool highlighted)
{
    m_highlighted = highlighted;
    // A round dot: the colour painted as a circle (a style-sheet radius on a filled view paints nothing).
    QNRoundedBox::apply(m_topCircleView, {double(kFILDot) / 2,
                                          ECTSPublicStyle::theme(highlighted ? ECTSPublicStyle::kMainOneId : ECTSPublicStyle::kMainFourId),
                                          0, QColor(), true});
    ECTSPublicStyle::setTextColor(m_contentLabel,
                                  ECTSPublicStyle::theme(highlighted ? ECTSPublicStyle::kMainBlackId : ECTSPublicStyle::kMainFourId));
}

void ECFreightInsuranceListCell::fill(const ECFreightInsuranceListModel &entry)
{
    const char *nameColour = ECTSPublicStyle::kMainBlackId;
    // Only the first row looks at the state code; in later rows a "460" or "230" stays black like
    // the rest.
    if (m_indexPath.row == 0)
        nameColour = entry.stateToB == QLatin1String("460") || entry.stateToB == QLatin1String("230")
            ? ECTSPublicStyle::kAssistOneId
            : ECTSPublicStyle::kMainOneId;
    ECTSPublicStyle::setTextColor(m_statusLabel, ECTSPublicStyle::theme(nameColour));
    m_statusLabel->setText(entry.stateNameToB);
    m_timeLabel->setText(entry.time);
    m_contentLabel->setText(entry.desc);
    layoutViews();
}

void ECFreightInsuranceListCell::layoutViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    // Taken from the current text, so the name must be set before the layout runs. The time starts
    // 10 to its right.
    const int statusWidth = m_statusLabel->sizeHint().width();
    m_statusLabel->setGeometry(kFILLeft, kFILStatusTop, statusWidth, kFILStatusHeight);
    // The time gets what is left: with w = 375 and a name 56 wide, 375 - 60 - 56 - 10 - 15 = 234.
    // A name that fills the row leaves it 0 rather than a negative width.
    m_timeLabel->setGeometry(kFILLeft + statusWidth + kFILTimeGap, kFILStatusTop, qMax(0, w - kFILLeft - statusWidth - kFILTimeGap - kFILRight),
                             kFILStatusHeight);
    const int textWidth = qMax(1, w - kFILLeft - kFILRight);
    const int contentTop = kFILStatusTop + kFILStatusHeight + kFILContentGap;
    // Starts at 15 + 20 + 4 = 39 and leaves the row's last point free for the separator.
    m_contentLabel->setGeometry(kFILLeft, contentTop, textWidth, qMax(0, h - contentTop - 1));
    // Centres the dot on the name: 15 + (20 - 10) / 2 = 20.
    const int dotTop = kFILStatusTop + (kFILStatusHeight - kFILDot) / 2;
    m_topCircleView->setGeometry(kFILDotLeft, dotTop, kFILDot, kFILDot);
    const int lineX = kFILDotLeft + kFILDot / 2 - 1;
    // Two points wide at 32 + 5 - 1 = 36, so it straddles the dot's centre at 37, and runs from
    // the row's top to the dot.
    m_topFlowLineView->setGeometry(lineX, 0, 2, dotTop);
    m_bottomLineView->setGeometry(kFILLeft, h - 1, textWidth, 1);
    // Runs from the dot's lower edge at 30 to just above the separator: in a row 106 high, 106 - 1
    // - 30 = 75. The lower bound covers a cell that has no proper height yet.
    m_bottomFlowLineView->setGeometry(lineX, dotTop + kFILDot, 2, qMax(0, h - 1 - dotTop - kFILDot));
}

#include "moc_ECFreightInsuranceListCell.cpp"
