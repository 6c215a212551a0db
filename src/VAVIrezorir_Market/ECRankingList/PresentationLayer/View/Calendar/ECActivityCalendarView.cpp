/*
 * Fills the period bar and reports which period is chosen. A new ranking goes from
 * setRankConfigModel() through reloadSubViews(), which looks up a default year, month and day, to
 * reloadContentWithMonth(), which sets the button, rebuilds the strip and selects a period. The
 * picker's confirmation enters at reloadContentWithMonth() too, so both ways share the same
 * selection rules. A default choice and a tap both end in
 * collectionViewDidSelectItemAtIndexPath(), which marks the period and calls the host's block.
 */
#include "ECActivityCalendarView.h"

#include "ECActivityCalendarCell.h"
#include "ECActivityCalendarController.h"
#include "ECActivityDetailStyle.h"
#include "PZViewAnimation.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNString.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace S = ECActivityDetailStyle;

namespace {
// Today in the device's calendar, on the app's clock.
QDate mcCalendarToday()
{
    // The offset is applied before the date is taken, so the day changes at local midnight and not
    // at midnight UTC.
    return QDateTime::fromMSecsSinceEpoch(QNClock::nowMs(), Qt::UTC).toOffsetFromUtc(QNClock::utcOffsetSeconds()).date();
}
} // namespace

ECActivityCalendarView::ECActivityCalendarView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("activityCalendarView"));
    S::setBackground(this, S::hex(S::kBarBackground));
    m_showPickBtn = new QPushButton(this);
    m_showPickBtn->setObjectName(QStringLiteral("calendarPickButton"));
    m_showPickBtn->setFlat(true);
    m_showPickBtn->setFont(S::systemFont(12, true));
    S::setTextColor(m_showPickBtn, S::hex(S::kTitleText));
    m_showPickBtn->setStyleSheet(QStringLiteral("text-align: left; border: none; padding: 0;"));
    m_arrowImg = new QLabel(this);
    QPixmap arrow = QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ECNav_arrow_down"), QSize(15, 15)));
    m_arrowImg->setPixmap(arrow);
    m_arrowImg->setScaledContents(true);
    m_arrowImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_contentView = new QScrollArea(this);
    m_contentView->setObjectName(QStringLiteral("calendarStrip"));
    m_contentView->setFrameShape(QFrame::NoFrame);
    m_contentView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip keeps the size reloadStrip() gives it and may grow wider than the viewport, which
    // is what makes it scroll.
    m_contentView->setWidgetResizable(false);
    m_contentView->viewport()->setAutoFillBackground(false);
    m_contentView->setStyleSheet(QStringLiteral("background: transparent;"));
    m_strip = new QWidget;
    m_strip->setAttribute(Qt::WA_TranslucentBackground);
    m_contentView->setWidget(m_strip);
    connect(m_showPickBtn, &QPushButton::clicked, this, [this] { showCalenPickView(); });
    m_seltedRow = 0;
    // Qt holds back a hidden widget's resize event until it is shown, so the first layout is done
    // by a direct call.
    resize(375, S::kBarHeight);
    layoutBar();
}

// The picker is created without a parent and can outlive the bar, so its block is emptied here.
// The QPointer is null if the picker has already gone.
ECActivityCalendarView::~ECActivityCalendarView()
{
    if (m_picker)
        m_picker->didClickConfirmBlock = {};
}

ECActivityCalendarCell *ECActivityCalendarView::cellAt(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index) : nullptr;
}

// The host's block runs before this returns: first with the ranking's own cycle id, if that is not
// 0, then for reward cycle types 2 and 3 again with the default period. The later call carries the
// period the strip marks. For other types the strip is left as it was and the height is 0.
double ECActivityCalendarView::setRankConfigModel(const ECActivityRankConfigModel &configModel, int status)
{
    m_configModel = configModel;
    m_status = status;
    if (configModel.cycleActivityId != 0 && callBackCycleActivityIdBlock)
        callBackCycleActivityIdBlock(configModel.cycleActivityId, status);
    if (configModel.rewardCycleType == 2 || configModel.rewardCycleType == 3) {
        reloadSubViews();
        return S::kBarHeight;
    }
    return 0;
}

// Status 3 takes the last year in the list. Otherwise only the current year counts: unlike the
// month and day lookups, this one has no fallback to the first entry, and callers must handle an
// empty result.
std::optional<ECActivityRankYearTimeModel> ECActivityCalendarView::defaultYearModel() const
{
    const auto &years = m_configModel.rankDateTimeList;
    if (years.isEmpty())
        return std::nullopt;
    if (m_status == 3)
        return years.last();
    const int today = mcCalendarToday().year();
    for (const auto &year : years) {
        if (year.rankYear == today)
            return year;
    }
    return std::nullopt;
}

// Without an entry for the current month the first one is taken: in March, a list of May and June
// gives May. The result is empty only for an empty month list.
std::optional<ECActivityRankMonthTimeModel> ECActivityCalendarView::defaultMonthModelwithYear(const ECActivityRankYearTimeModel &year) const
{
    const auto &months = year.rankMonthList;
    if (months.isEmpty())
        return std::nullopt;
    if (m_status == 3)
        return months.last();
    const int today = mcCalendarToday().month();
    for (const auto &month : months) {
        if (month.rankMonth == today)
            return month;
    }
    return months.first();
}

std::optional<ECActivityRankDayTimeModel> ECActivityCalendarView::defaultDayModelwithMonth(const ECActivityRankMonthTimeModel &month) const
{
    const auto &days = month.rankDayList;
    if (days.isEmpty())
        return std::nullopt;
    if (m_status == 3)
        return days.last();
    const int today = mcCalendarToday().day();
    for (const auto &day : days) {
        if (day.rankDay == today)
            return day;
    }
    return days.first();
}

// Chooses what the strip lists: the periods of the default day if it has any, else the days of the
// default month. A title is dropped where there is nothing to pick between. One month with one day
// of timed periods hides both titles; several months of plain days show just the month, such as
// "5月". An empty year list returns early and keeps the present strip.
void ECActivityCalendarView::reloadSubViews()
{
    if (m_configModel.rankDateTimeList.isEmpty())
        return;
    QString monthTitle;
    QString dayTitle;
    QList<ECActivityRankDayTimeModel> list;
    const auto year = defaultYearModel();
    if (year && !year->rankMonthList.isEmpty()) {
        // The month and day are read without a check below because their lists were found
        // non-empty, and both lookups then yield a value.
        const auto month = defaultMonthModelwithYear(*year);
        monthTitle = QStringLiteral("%1月").arg(month->rankMonth);
        list = month->rankDayList;
        if (!month->rankDayList.isEmpty()) {
            const auto day = defaultDayModelwithMonth(*month);
            if (!day->rankTimeList.isEmpty()) {
                dayTitle = QStringLiteral("%1日").arg(day->rankDay);
                list = day->rankTimeList;
                if (month->rankDayList.size() == 1 && year->rankMonthList.size() == 1) {
                    monthTitle.clear();
                    dayTitle.clear();
                }
            } else {
                dayTitle.clear();
                if (year->rankMonthList.size() == 1)
                    monthTitle.clear();
            }
        }
    }
    reloadContentWithMonth(monthTitle, dayTitle, list);
}

void ECActivityCalendarView::reloadContentWithMonth(const QString &month, const QString &day,
                                                    const QList<ECActivityRankDayTimeModel> &dataSource)
{
    // The button is 65 wide for month and day, 40 for a month alone, and takes no room at all
    // without a title.
    m_buttonWidth = 65;
    m_buttonInset = 10;
    bool buttonShown = true;
    if (QNString::isEmpty(month) && QNString::isEmpty(day)) {
        buttonShown = false;
        m_buttonWidth = 0;
        m_buttonInset = 0;
    } else if (QNString::isEmpty(day)) {
        m_buttonWidth = 40;
    }
    // Status 3 selects the last period; an empty list gives -1 here, which the range check below
    // turns into 0. Otherwise the loop runs to the end, so the last running period wins: ended,
    // ended, running, not started selects row 2. If the first has not started row 0 is taken, and
    // if the last has ended, the last row, unless a later running one replaces it.
    if (m_status == 3) {
        m_seltedRow = dataSource.size() - 1;
    } else {
        for (qsizetype i = 0; i < dataSource.size(); ++i) {
            const int status = dataSource.at(i).status;
            if (i == 0 && status == ECActivityPeriodStatus::kNotStarted)
                m_seltedRow = 0;
            if (i == dataSource.size() - 1 && status == ECActivityPeriodStatus::kEnded)
                m_seltedRow = i;
            if (status == ECActivityPeriodStatus::kRunning)
                m_seltedRow = i;
        }
    }
    // An index kept from a longer earlier list would point past this one: start at its first
    // period instead.
    if (m_seltedRow < 0 || m_seltedRow >= dataSource.size())
        m_seltedRow = 0;
    m_showPickBtn->setText(QNString::isEmpty(month) && QNString::isEmpty(day) ? QString() : month + day);
    m_showPickBtn->setVisible(buttonShown);
    m_arrowImg->setVisible(buttonShown);
    m_collectionDataSource = dataSource;
    // The order matters: the button's width decides the strip's room, and the cells must exist
    // before one of them can be marked and scrolled to.
    layoutBar();
    reloadStrip();
    manualSelectItem(int(m_seltedRow));
}

void ECActivityCalendarView::reloadStrip()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    const int count = collectionViewNumberOfItemsInSection();
    for (int i = 0; i < count; ++i) {
        ECActivityCalendarCell *cell = collectionViewCellForItemAtIndexPath(i);
        cell->setGeometry(i * (S::kItemWidth + S::kItemSpacing), 0, S::kItemWidth, S::kItemHeight);
        cell->show();
        m_cells.append(cell);
    }
    // There is one gap fewer than there are items: three items take three widths and two gaps.
    const int width = count > 0 ? count * S::kItemWidth + (count - 1) * S::kItemSpacing : 0;
    m_strip->resize(width, S::kItemHeight + 1);
}

ECActivityCalendarCell *ECActivityCalendarView::collectionViewCellForItemAtIndexPath(int index)
{
    auto *cell = new ECActivityCalendarCell(m_strip);
    cell->setObjectName(QStringLiteral("ECActivityCalendarCell"));
    cell->setInfoModel(m_collectionDataSource.at(index));
    // The row is looked up when the tap arrives, so it follows the cell's present place in the
    // list.
    connect(cell, &ECActivityCalendarCell::clicked, this, [this, cell] {
        const int at = int(m_cells.indexOf(cell));
        if (at >= 0)
            collectionViewDidSelectItemAtIndexPath(at);
    });
    return cell;
}

// An empty list ends here, so the host's block is not called for it.
void ECActivityCalendarView::manualSelectItem(int index)
{
    if (m_collectionDataSource.isEmpty() || index < 0 || index >= m_collectionDataSource.size())
        return;
    collectionViewDidSelectItemAtIndexPath(index);
}

void ECActivityCalendarView::collectionViewDidSelectItemAtIndexPath(int index)
{
    if (index < 0 || index >= m_collectionDataSource.size())
        return;
    // The chosen item glides to the strip's middle as far as the content allows.
    const int centre = index * (S::kItemWidth + S::kItemSpacing) + S::kItemWidth / 2;
    // With an item centred at 500 and a viewport 300 wide, the target is 350.
    PZViewAnimation::scrollTo(m_contentView, QPoint(centre - m_contentView->viewport()->width() / 2,
                                                    m_contentView->verticalScrollBar()->value()));
    for (qsizetype i = 0; i < m_collectionDataSource.size(); ++i)
        m_collectionDataSource[i].isSelected = i == index;
    // The cells are refreshed in place and not rebuilt, because a tap arrives here from inside the
    // signal of one of them.
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setInfoModel(m_collectionDataSource.at(i));
    // The report comes last, so a host that reads the bar from its block finds the new choice
    // already marked.
    if (callBackCycleActivityIdBlock) {
        const ECActivityRankDayTimeModel chosen = m_collectionDataSource.at(index);
        callBackCycleActivityIdBlock(chosen.cycleActivityId, chosen.status);
    }
}

void ECActivityCalendarView::showCalenPickView()
{
    auto *picker = new ECActivityCalendarController;
    picker->setDataSource(m_configModel.rankDateTimeList);
    const QDate today = mcCalendarToday();
    // The picker opens on today's date, whatever period the strip has marked.
    picker->configSelectedYear(QString::number(today.year()), QString::number(today.month()), QString::number(today.day()));
    QPointer<ECActivityCalendarView> self(this);
    picker->didClickConfirmBlock = [self](const QString &month, const QString &day,
                                          const QList<ECActivityRankDayTimeModel> &periods) {
        // The destructor empties the block of the latest picker only, so the block itself also
        // checks that the bar still exists.
        if (!self)
            return;
        // A null string means that this level has no title: "5" with a null day gives "5月" and no
        // day. An empty but non-null string would still get the suffix.
        const QString monthTitle = month.isNull() ? QString() : QStringLiteral("%1月").arg(month);
        const QString dayTitle = day.isNull() ? QString() : QStringLiteral("%1日").arg(day);
        self->reloadContentWithMonth(monthTitle, dayTitle, periods);
    };
    m_picker = picker;
    picker->show();
}

void ECActivityCalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

// With the 65-wide button at inset 10, the arrow starts at 70 and the strip at 85, so a bar 375
// wide leaves the strip 280. Without a button the strip starts at 10 and gets 355. The width stops
// at 0 on a very narrow bar.
void ECActivityCalendarView::layoutBar()
{
    m_showPickBtn->setGeometry(m_buttonInset, 15, m_buttonWidth, 24);
    // The arrow starts just inside the button's right edge, after the title.
    m_arrowImg->setGeometry(m_buttonInset + m_buttonWidth - 5, 15 + (24 - 15) / 2, 15, 15);
    const int left = m_buttonInset + m_buttonWidth + 10;
    m_contentView->setGeometry(left, 15, qMax(0, width() - left - 10), 24);
}

#include "moc_ECActivityCalendarView.cpp"
