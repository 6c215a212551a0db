/*
 * Builds and fills the rows of a task's guide ranking, or their column header.
 * taskCellFromTableView reuses or makes a cell for the row kind, and setUp creates the parts with
 * that kind's fonts, colours and fixed captions. setContentModel then fills guide rows only, and
 * resizeEvent places the parts by the same m_header flag. The rank arrives as ready text, so
 * medals are chosen by comparing strings.
 */
#include "ECTaskStatisticalResultsCell.h"

#include "ECShoppGuideTaskListModel.h"
#include "ECStatisticsGuideStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNTableView.h"

#include <QLabel>

#include <cmath>

using namespace ECStatisticsGuideStyle;

namespace {
QLabel *ecTsrLabel(QWidget *parent, const char *name, bool header, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(header ? 12 : 14));
    label->setAlignment(align);
    setTextColor(label, header ? tertiaryText() : titleText());
    return label;
}
} // namespace

ECTaskStatisticalResultsCell::ECTaskStatisticalResultsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
}

// Only 1 means the header; any other cellType gives a guide row. The two kinds have separate
// identifiers because setUp, which settles fonts and captions, is not repeated for a dequeued
// cell.
ECTaskStatisticalResultsCell *ECTaskStatisticalResultsCell::taskCellFromTableView(QNTableView *tableView, quint64 cellType)
{
    const bool header = cellType == 1;
    const QString identifier = header ? QStringLiteral("ECTaskStatisticalResultsHeader") : QStringLiteral("ECTaskStatisticalResultsCell");
    auto *cell = tableView ? qobject_cast<ECTaskStatisticalResultsCell *>(tableView->dequeueReusableCellWithIdentifier(identifier))
                           : nullptr;
    if (!cell) {
        cell = new ECTaskStatisticalResultsCell(CellStyle::Default, identifier);
        cell->setUp(header);
    }
    return cell;
}

void ECTaskStatisticalResultsCell::setUp(bool header)
{
    m_header = header;
    m_icon = new QNButton(contentView());
    m_icon->setObjectName(QStringLiteral("guideIcon"));
    m_icon->setTitleFont(systemFont(13, true));
    m_icon->setTitleColor(secondaryText());
    // Lets taps pass through the badge to the row beneath it.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title = ecTsrLabel(contentView(), "titleLabel", header, Qt::AlignLeft | Qt::AlignVCenter);
    m_complete = ecTsrLabel(contentView(), "completeLabel", header, Qt::AlignRight | Qt::AlignVCenter);
    m_completion = ecTsrLabel(contentView(), "completionLabel", header, Qt::AlignRight | Qt::AlignVCenter);
    if (header) {
        m_icon->hide();
        m_title->setText(QStringLiteral("排名/导购"));
        m_complete->setText(QStringLiteral("完成数"));
        m_completion->setText(QStringLiteral("完成率"));
    }
}

// The match is exact, so "01" earns a medal but "1" does not; other texts give an empty name.
QString ECTaskStatisticalResultsCell::medalOf(const QString &sort)
{
    if (sort == QLatin1String("01"))
        return QStringLiteral("ECStatistics_GoldMedal");
    if (sort == QLatin1String("02"))
        return QStringLiteral("ECStatistics_SilverMedal");
    if (sort == QLatin1String("03"))
        return QStringLiteral("ECStatistics_CopperMedal");
    return QString();
}

// Rounds to the nearest whole number, and in the default rounding mode a half goes to the even
// neighbour: 62.5 gives "62%" and 63.5 gives "64%".
QString ECTaskStatisticalResultsCell::rateText(double finishRate)
{
    return QStringLiteral("%1%").arg(qint64(std::nearbyint(finishRate)));
}

// A header ignores models so that its captions are not overwritten, and a null model leaves a
// guide row as it was. The cast is unchecked, so the model must be a task list entry.
void ECTaskStatisticalResultsCell::setContentModel(const QNBaseModelPtr &model)
{
    const auto guide = std::static_pointer_cast<ECShoppGuideTaskListModel>(model);
    if (!guide || m_header)
        return;
    const QString medal = medalOf(guide->sort);
    // An empty image removes the medal left by the guide a reused cell showed before.
    m_icon->setImage(medal.isEmpty() ? QImage() : QNImageAsset::imageNamed(medal, QSize(kBadgeSize, kBadgeSize)));
    m_icon->setTitle(guide->sort);
    m_title->setText(guide->guideName);
    m_complete->setText(QString::number(guide->taskFinishNum));
    m_completion->setText(rateText(guide->finishRate));
}

void ECTaskStatisticalResultsCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    // The constructor creates no parts, so a resize before setUp has nothing to place.
    if (!m_title)
        return;
    const int left = kCardInset + kCardPadding;
    const int right = width() - kCardInset - kCardPadding;
    const int h = height();
    m_icon->setGeometry(left, (h - kBadgeSize) / 2, kBadgeSize * 2, kBadgeSize);
    // A header has no visible badge, so its title starts at the card's padding; a guide's name
    // starts after the badge, at 30 + 48 + 6 = 84.
    m_title->setGeometry(m_header ? left : left + kBadgeSize * 2 + 6, 0, 140, h);
    // Both figures keep to the right edge: at width 375 the rate spans 275 to 345 and the count
    // 195 to 265.
    m_completion->setGeometry(right - 70, 0, 70, h);
    m_complete->setGeometry(right - 150, 0, 70, h);
}

#include "moc_ECTaskStatisticalResultsCell.cpp"
