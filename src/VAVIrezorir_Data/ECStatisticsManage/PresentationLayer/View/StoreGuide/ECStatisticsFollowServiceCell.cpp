/*
 * Shows one progress line on a card row: title, percentage, bar and a sentence with bold figures.
 * dataFill() feeds the same rate to scalText() for the label and to barFraction() for the bar, so
 * the two follow different rules for limits and rounding. resizeEvent() fits the bar between title
 * and percentage.
 */
#include "ECStatisticsFollowServiceCell.h"

#include "ECBarProgressParView.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsShoppGuideProgressModel.h"
#include "ECStatisticsShoppGuideViewModel.h"

#include "QNMarkupLabel.h"

#include <QLabel>

#include <cmath>

using namespace ECStatisticsGuideStyle;

ECStatisticsFollowServiceCell::ECStatisticsFollowServiceCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    m_title = new QLabel(contentView());
    m_title->setObjectName(QStringLiteral("cellTitleLabel"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(systemFont(14, true));
    setTextColor(m_title, titleText());
    // The line's figures are bold: simple markup, every server text in it escaped.
    m_subTitle = new QNMarkupLabel(QNMarkup::simpleRules(), contentView());
    m_subTitle->setObjectName(QStringLiteral("cellSubTitlelabel"));
    m_subTitle->setFont(systemFont(12));
    setTextColor(m_subTitle, secondaryText());
    m_scal = new QLabel(contentView());
    m_scal->setObjectName(QStringLiteral("scalLabel"));
    m_scal->setTextFormat(Qt::PlainText);
    m_scal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_scal->setFont(systemFont(12));
    setTextColor(m_scal, secondaryText());
    m_progress = new ECBarProgressParView(contentView());
    m_progress->setObjectName(QStringLiteral("progressView"));
}

QString ECStatisticsFollowServiceCell::scalText(double rate)
{
    // -100 marks a missing rate and must be tested before the next check, which would turn it into
    // "0%".
    if (rate == -100)
        return QStringLiteral("--%");
    if (rate <= 0)
        return QStringLiteral("0%");
    // Cuts the decimals instead of rounding, so 66.9 reads "66%" and 99.9 does not read as 100%.
    return QStringLiteral("%1%").arg(qint64(std::trunc(rate)));
}

double ECStatisticsFollowServiceCell::barFraction(double rate)
{
    // No upper limit: 150 gives 1.5, which the bar clips to a full track while the label reads
    // "150%". The -100 mark gives an empty bar.
    return rate <= 0 ? 0 : rate / 100.0;
}

void ECStatisticsFollowServiceCell::dataFill(const QNBaseModelPtr &model)
{
    const auto row = std::static_pointer_cast<ECStatisticsShoppGuideProgressModel>(model);
    if (!row)
        return;
    m_title->setText(row->title);
    m_subTitle->setText(ECStatisticsShoppGuideViewModel::boldMarkup(row->subTitle, row->boldParts));
    // The temporary byte array lives until the end of this statement, so the pointer is valid
    // during the call to hex() but must not be kept.
    m_progress->setProgressColor(hex(row->color.toLatin1().constData()));
    m_scal->setText(scalText(row->scal));
    m_progress->setProgressScal(barFraction(row->scal));
}

void ECStatisticsFollowServiceCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    const int left = kCardInset + kCardPadding;
    const int width = qMax(0, this->width() - 2 * left);
    m_title->setGeometry(left, 6, 60, 22);
    m_scal->setGeometry(left + width - 50, 6, 50, 22);
    // Takes 64 pixels for the title and 56 for the percentage with its gap. With 300 inside, the
    // bar is 180 wide and ends 6 pixels before the percentage.
    m_progress->setGeometry(left + 64, 14, qMax(0, width - 64 - 56), kProgressHeight);
    m_subTitle->setGeometry(left, 32, width, 24);
}

#include "moc_ECStatisticsFollowServiceCell.cpp"
