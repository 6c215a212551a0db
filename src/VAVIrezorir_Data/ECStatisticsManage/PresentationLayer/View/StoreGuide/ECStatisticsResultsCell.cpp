/*
 * Builds and fills the rows of the guides' ranking card. cellFromTableView asks the table for a
 * reusable cell under the wanted layout's identifier and, failing that, makes one and runs setUp,
 * which fixes the header or guide role and the captions. From then on dataFill changes only the
 * texts and the badge, while layoutParts places the parts again on a resize or when the row's
 * place in the card changes. The store setting in m_shopType decides, through showsBonus, whether
 * there is a commission column.
 */
#include "ECStatisticsResultsCell.h"

#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsShoppGuideResultsListModel.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNTableView.h"

#include <QLabel>

using namespace ECStatisticsGuideStyle;

namespace {
// Keeps a setting's identifiers and indexes side by side, so that getRid and getNibIndex choose
// the same layout for the same arguments.
struct ResultsLayout
{
    const char *user;
    int userIndex;
    const char *header;
    int headerIndex;
};

// Settings above 2 share the last layout: 3 and 7 both give ECStatisticsResultsNoneUser, so their
// rows can reuse each other's cells.
ResultsLayout ecRcLayoutOf(quint64 shopType)
{
    switch (shopType) {
    case 0: return {"ECStatisticsResultsTargetUnitUser", 0, "ECStatisticsResultsTargetUnitHeader", 1};
    case 1: return {"ECStatisticsResultsUnitUser", 4, "ECStatisticsResultsUnitHeader", 5};
    case 2: return {"ECStatisticsResultsTargetUser", 2, "ECStatisticsResultsTargetHeader", 3};
    default: return {"ECStatisticsResultsNoneUser", 6, "ECStatisticsResultsNoneHeader", 7};
    }
}

QLabel *ecRcLabel(QWidget *parent, const char *name, double size, bool bold, const QColor &colour,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(size, bold));
    label->setAlignment(align);
    setTextColor(label, colour);
    return label;
}
} // namespace

ECStatisticsResultsCell::ECStatisticsResultsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : ECGuideRoundCornersCell(style, reuseIdentifier, parent)
{
    m_badge = new QNButton(contentView());
    m_badge->setObjectName(QStringLiteral("User_Btn"));
    m_badge->setTitleFont(systemFont(13, true));
    m_badge->setTitleColor(secondaryText());
    m_name = ecRcLabel(contentView(), "User_NameLabel", 14, false, titleText());
    m_sales = ecRcLabel(contentView(), "User_salesPerformance", 14, false, titleText(), Qt::AlignRight | Qt::AlignVCenter);
    m_bonus = ecRcLabel(contentView(), "User_bonusLabel", 14, false, titleText(), Qt::AlignRight | Qt::AlignVCenter);
    m_targetLabel = ecRcLabel(contentView(), "targetLabel", 12, false, tertiaryText(), Qt::AlignRight | Qt::AlignVCenter);
    m_targetLabel2 = ecRcLabel(contentView(), "targetLabel2", 12, false, tertiaryText(), Qt::AlignRight | Qt::AlignVCenter);
    m_sep = new QWidget(contentView());
    m_sep->setObjectName(QStringLiteral("User_cellSepLineView"));
    m_sep->setAutoFillBackground(true);
    setBackground(m_sep, separator());
    // The ranking's taps land on the row, not on its badge.
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ECStatisticsResultsCell::getRid(quint64 cellType, quint64 shopType)
{
    const ResultsLayout layout = ecRcLayoutOf(shopType);
    return QString::fromLatin1(cellType == 0 ? layout.user : layout.header);
}

int ECStatisticsResultsCell::getNibIndex(quint64 cellType, quint64 shopType)
{
    const ResultsLayout layout = ecRcLayoutOf(shopType);
    return cellType == 0 ? layout.userIndex : layout.headerIndex;
}

// The currency captions are written by setUp alone, so a dequeued cell keeps the currency it was
// made with and currencyName counts only for a new one. Without a table a new cell is made on each
// call.
ECStatisticsResultsCell *ECStatisticsResultsCell::cellFromTableView(QNTableView *tableView, quint64 cellType,
                                                                   quint64 shopType, const QString &currencyName)
{
    const QString identifier = getRid(cellType, shopType);
    auto *cell = tableView ? qobject_cast<ECStatisticsResultsCell *>(tableView->dequeueReusableCellWithIdentifier(identifier))
                           : nullptr;
    if (!cell) {
        cell = new ECStatisticsResultsCell(CellStyle::Default, identifier);
        cell->setUp(cellType != 0, shopType, currencyName);
    }
    // A cell made for setting 3 may be dequeued for setting 7, since both have the same
    // identifier; storing the setting again keeps shopType() true to the latest request.
    cell->m_shopType = shopType;
    return cell;
}

// Meant to run once per cell: a second call for a header would add another rankCaption label.
// m_shopType must be stored before the visibility lines, because showsBonus reads it.
void ECStatisticsResultsCell::setUp(bool header, quint64 shopType, const QString &currencyName)
{
    m_header = header;
    m_shopType = shopType;
    m_targetLabel->setText(QStringLiteral("业绩(%1)").arg(currencyName));
    m_targetLabel2->setText(QStringLiteral("提成奖励(%1)").arg(currencyName));
    m_targetLabel->setVisible(header);
    m_targetLabel2->setVisible(header && showsBonus());
    m_badge->setVisible(!header);
    m_name->setVisible(!header);
    m_sales->setVisible(!header);
    m_bonus->setVisible(!header && showsBonus());
    if (header) {
        auto *caption = ecRcLabel(contentView(), "rankCaption", 12, false, tertiaryText());
        caption->setText(QStringLiteral("排名/导购"));
    }
    layoutParts();
}

QString ECStatisticsResultsCell::medalOf(qint64 rank)
{
    switch (rank) {
    case 1: return QStringLiteral("ECStatistics_GoldMedal");
    case 2: return QStringLiteral("ECStatistics_SilverMedal");
    case 3: return QStringLiteral("ECStatistics_CopperMedal");
    default: return QString();
    }
}

// Ranks 1 to 3 get no title because the medal already tells the rank. 7 gives "07", 12 gives "12",
// and 0 falls through to the last line as "0".
QString ECStatisticsResultsCell::badgeTitle(qint64 rank)
{
    if (rank >= 1 && rank <= 3)
        return QString();
    if (rank >= 4 && rank <= 9)
        return QStringLiteral("0%1").arg(rank);
    return QString::number(rank);
}

// The cast is not checked at run time, so the model must really be a guide's results model; a null
// one leaves the row's former content in place.
void ECStatisticsResultsCell::dataFill(const QNBaseModelPtr &model)
{
    const auto guide = std::static_pointer_cast<ECStatisticsShoppGuideResultsListModel>(model);
    if (!guide)
        return;
    const QString medal = medalOf(guide->achievementRanking);
    // The empty image clears a medal left from earlier use, for instance when a cell that showed
    // rank 2 is filled with rank 5.
    m_badge->setImage(medal.isEmpty() ? QImage() : QNImageAsset::imageNamed(medal, QSize(kBadgeSize, kBadgeSize)));
    m_badge->setTitle(badgeTitle(guide->achievementRanking));
    m_name->setText(guide->name);
    m_bonus->setText(guide->deductAmount);
    m_sales->setText(guide->salesPerformanceAmount);
}

void ECStatisticsResultsCell::resizeEvent(QResizeEvent *event)
{
    ECGuideRoundCornersCell::resizeEvent(event);
    layoutParts();
}

// Columns are measured from the right edge. At width 375, left is 30 and right 345: with
// commission, the performance starts at 145 and the commission at 245, leaving 81 for the name;
// without it the performance moves to 245 and the name gets 181.
void ECStatisticsResultsCell::layoutParts()
{
    const int left = kCardInset + kCardPadding;
    const int right = width() - kCardInset - kCardPadding;
    const int h = height();
    const int column = 100;
    const int bonusLeft = right - column;
    const int salesLeft = showsBonus() ? bonusLeft - column : right - column;
    m_badge->setGeometry(left, (h - kBadgeSize) / 2, kBadgeSize, kBadgeSize);
    m_name->setGeometry(left + kBadgeSize + 10, 0, qMax(0, salesLeft - left - kBadgeSize - 10), h);
    m_sales->setGeometry(salesLeft, 0, column, h);
    m_bonus->setGeometry(bonusLeft, 0, column, h);
    m_targetLabel->setGeometry(salesLeft, 0, column, h);
    m_targetLabel2->setGeometry(bonusLeft, 0, column, h);
    // Found by its object name, which must match the one given in setUp; guide rows have no such
    // label and skip this.
    if (auto *caption = contentView()->findChild<QLabel *>(QStringLiteral("rankCaption")))
        caption->setGeometry(left, 0, 120, h);
    m_sep->setGeometry(left, h - 1, qMax(0, right - left), 1);
    // The last-row mark can change without a resize, which is why cardEndsChanged also leads here.
    m_sep->setVisible(!isLast());
}

#include "moc_ECStatisticsResultsCell.cpp"
