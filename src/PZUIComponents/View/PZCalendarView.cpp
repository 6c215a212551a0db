/*
 * Lets the user pick one day or a range from a scrolling run of months. reloadCalendarData() turns
 * the start month and month count into m_dataArray, which the grid reads back through its blocks;
 * initUI() creates the parts once and places them again on resize and show. A tapped cell goes to
 * didSelectItem(), which updates startDate and endDate, redraws the grid and, without a confirm
 * bar, reports through selectedActionBlock; with the bar, sureAction() reports.
 * sheetCalendarView() puts the same view in a sheet.
 */
#include "PZCalendarView.h"

#include "Date_PZ.h"
#include "PZAlertController.h"
#include "PZButton.h"
#include "PZCalendarCollectionView.h"
#include "PZCalendarDayCell.h"
#include "PZCalendarYearMonthView.h"
#include "PZLabel.h"
#include "PZImageView.h"
#include "PZMenuBar.h"
#include "PZSheetItem.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr int kCalendarWeekBarHeight = 30;
constexpr int kCalendarHeaderHeight = 40;
constexpr int kCalendarItemHeight = 54;
constexpr int kCalendarSectionInset = 15;
constexpr qint64 kCalendarSecondsPerDay = 24 * 60 * 60;
} // namespace

// Sets the starting month but loads no data: after this constructor the grid stays empty until
// reloadCalendarData() runs.
PZCalendarView::PZCalendarView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    const QDateTime now = QNClock::now();
    dataStartYear = Date_PZ::year(now);
    dataStartMonth = Date_PZ::month(now);
    setObjectName(QStringLiteral("PZCalendarView"));
    setGeometry(frame);
}

PZCalendarView::PZCalendarView(const QRect &frame, PZCalendarOptionsType optionsType, bool isShowSure, QWidget *parent)
    : PZCalendarView(frame, parent)
{
    this->optionsType = optionsType;
    this->isShowSure = isShowSure;
    reloadCalendarData();
    initUI();
}

PZCalendarView::~PZCalendarView()
{
    PZCalendarService::resetdata();
}

QString PZCalendarView::monthText(int year, int month)
{
    return QStringLiteral("%1年%2月").arg(year).arg(month);
}

PZMenuBar *PZCalendarView::weekBar()
{
    if (!m_weekBar) {
        m_weekBar = new PZMenuBar(QRect(0, 0, width(), kCalendarWeekBarHeight), PZMenuItemEqualSpace::equalWidth, this);
        m_weekBar->setObjectName(QStringLiteral("calendarWeekBar"));
        m_weekBar->setMinItemSize(QSizeF(width() / 7.0, kCalendarWeekBarHeight));
        m_weekBar->setItemSpace(0);
        // The current tab looks like the others: the row only names the weekdays.
        m_weekBar->setSelectedTitleFont(m_weekBar->normalTitleFont());
        m_weekBar->setSelectedTitleColor(m_weekBar->normalTitleColor());
        m_weekBar->updateWithTitleItems({QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
                                         QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                         QStringLiteral("六")});
        // After the titles, which show the line: the week row has no selection line.
        m_weekBar->selectedLineView()->hide();
        m_weekBar->setBackgroundColor(QColor(Qt::white));
    }
    return m_weekBar;
}

PZCalendarYearMonthView *PZCalendarView::yearMonthView()
{
    if (!m_yearMonthView) {
        m_yearMonthView = new PZCalendarYearMonthView(QRect(0, kCalendarWeekBarHeight, width(), kCalendarHeaderHeight), this);
        m_yearMonthView->setObjectName(QStringLiteral("calendarYearMonthView"));
    }
    return m_yearMonthView;
}

PZCalendarCollectionView *PZCalendarView::collectionView()
{
    if (!m_collectionView) {
        m_collectionView = new PZCalendarCollectionView(this);
        m_collectionView->setHeaderHeight(kCalendarHeaderHeight);
        m_collectionView->setSectionInset(kCalendarSectionInset, kCalendarSectionInset);
        m_collectionView->setItemSize(QSizeF((width() - 2 * kCalendarSectionInset) / 7.0, kCalendarItemHeight));
        // The blocks hold a bare this because the grid is a child of this view and goes with it.
        // Their indices point into m_dataArray, so the grid must be reloaded whenever that array
        // is replaced.
        m_collectionView->numberOfSectionsBlock = [this] { return int(m_dataArray.size()); };
        m_collectionView->numberOfItemsBlock = [this](int section) { return int(m_dataArray.at(section).days.size()); };
        m_collectionView->cellForItemBlock = [this](PZCalendarDayCell *cell, int section, int item) {
            configureCell(cell, section, item);
        };
        m_collectionView->headerForSectionBlock = [this](PZCalendarYearMonthView *header, int section) {
            // Section 0's month is named by the floating label above it.
            const PZCalendarMonth &month = m_dataArray.at(section);
            header->updateWithText(section == 0 ? QString() : monthText(month.year, month.month));
        };
        m_collectionView->didSelectItemBlock = [this](int section, int item) { didSelectItem(section, item); };
        m_collectionView->willBeginDraggingBlock = [this] { m_startContentOffset = m_collectionView->contentOffset(); };
        m_collectionView->didScrollBlock = [this] {
            const QPointF offset = m_collectionView->contentOffset();
            // Compares with the previous report, since m_startContentOffset moves along below. The
            // grid reports a scroll before it updates its headers, so the two header blocks see
            // the direction of this very scroll. An unchanged offset counts as down.
            m_calendarScrollDirection = offset.y() - m_startContentOffset.y() > 0 ? PZCalendarScrollDirection::up
                                                                                  : PZCalendarScrollDirection::down;
            m_startContentOffset = offset;
        };
        m_collectionView->willDisplayHeaderBlock = [this](int section) {
            // When scrolling back to earlier months, a section comes into view at the top, so its
            // month takes the label. In the other direction new sections enter at the bottom and
            // are passed over.
            if (m_calendarScrollDirection != PZCalendarScrollDirection::down || section >= m_dataArray.size())
                return;
            const PZCalendarMonth &month = m_dataArray.at(section);
            yearMonthView()->updateWithText(monthText(month.year, month.month));
        };
        m_collectionView->didEndDisplayingHeaderBlock = [this](int section) {
            if (section < 0 || section >= m_dataArray.size()
                || m_calendarScrollDirection != PZCalendarScrollDirection::up)
                return;
            // The month that now has the top: the one after the month that left.
            const PZCalendarMonth &month = m_dataArray.at(section);
            // December rolls over: when December 2024 leaves the top, the label reads "2025年1月".
            yearMonthView()->updateWithText(month.month == 12 ? monthText(month.year + 1, 1)
                                                              : monthText(month.year, month.month + 1));
        };
    }
    return m_collectionView;
}

PZButton *PZCalendarView::sureButton() const
{
    return m_sureBar ? m_sureBar->findChild<PZButton *>() : nullptr;
}

void PZCalendarView::initUI()
{
    const int w = width();
    const int h = height();
    if (!m_sureBar) {
        QPointer<PZCalendarView> self(this);
        m_sureBar = PZButton::bottomButtonView(QStringLiteral("确定"), [self](PZButton *, int) {
            if (self)
                self->sureAction();
        });
        m_sureBar->setObjectName(QStringLiteral("calendarSureBar"));
        // The factory returns the bar without a parent. Changing a widget's parent hides it, so
        // its visibility is set below.
        m_sureBar->setParent(this);
    }
    const int barHeight = int(UIScreen_PZ::bottomTooBarContainerHeight());
    m_sureBar->move(0, h - barHeight);
    PZCalendarCollectionView *grid = collectionView();
    PZMenuBar *bar = weekBar();
    if (isShowSure) {
        m_sureBar->show();
        grid->setGeometry(0, bar->height(), w, h - bar->height() - barHeight);
    } else {
        m_sureBar->hide();
        grid->setGeometry(0, bar->height(), w, h - bar->height());
    }
    for (QWidget *view : {static_cast<QWidget *>(bar), static_cast<QWidget *>(grid), m_sureBar}) {
        view->raise();
        if (view != m_sureBar)
            view->show();
    }
    const QSizeF itemSize((w - 2 * kCalendarSectionInset) / 7.0, kCalendarItemHeight);
    // setItemSize() deletes the cells and leaves the old section tops, so a reload must follow.
    // Skipping an unchanged size keeps a plain show or a change of height from rebuilding the
    // grid.
    if (grid->itemSize() != itemSize) {
        grid->setItemSize(itemSize);
        grid->reloadData();
    }
    PZCalendarYearMonthView *header = yearMonthView();
    // Covers the grid's own pinned header, so one label names the month at the top. The label and
    // its shadow must be raised after the grid, which was itself raised above.
    header->setGeometry(0, kCalendarWeekBarHeight, w, kCalendarHeaderHeight);
    if (!m_shadow) {
        m_shadow = new QLabel(this);
        m_shadow->setTextFormat(Qt::PlainText);
        m_shadow->setObjectName(QStringLiteral("calendarShadow"));
        m_shadow->setScaledContents(true);
        m_shadow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzui_image_shadow_down"))));
        // Decoration: taps go to the days below it.
        m_shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Just under the floating label (a child would be clipped to the label's bounds).
    m_shadow->setGeometry(0, kCalendarWeekBarHeight + kCalendarHeaderHeight, w, 10);
    header->show();
    header->raise();
    m_shadow->show();
    m_shadow->raise();
}

void PZCalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    initUI();
}

void PZCalendarView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    initUI();
}

void PZCalendarView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

void PZCalendarView::reloadCalendarData()
{
    m_dataArray = PZCalendarService::monthAtYear(dataStartYear, dataStartMonth, rangMonthCount);
    PZCalendarCollectionView *grid = collectionView();
    grid->reloadData();
    int section = PZCalendarService::service()->currendMonthAtSection();
    if (section < 0 || section >= m_dataArray.size())
        section = 0; // a value left by another run of the generator
    if (!m_dataArray.isEmpty()) {
        // For a section starting at 310 this gives an offset of 350, its first row; taking off the
        // 40 of the header below brings it to 310.
        grid->scrollToItemAtTop(section, 0);
        const QPointF offset = grid->contentOffset();
        // The month's header stands above its first row.
        grid->setContentOffset(QPointF(offset.x(), offset.y() - kCalendarHeaderHeight));
        const PZCalendarMonth &month = m_dataArray.at(section);
        yearMonthView()->updateWithText(monthText(month.year, month.month));
    }
    // The scrolls above left a direction behind. With none, neither header block touches the label
    // when a later resize of the grid brings headers in or out.
    m_calendarScrollDirection = PZCalendarScrollDirection::none;
    PZCalendarService::resetdata();
}

void PZCalendarView::configureCell(PZCalendarDayCell *cell, int section, int item) const
{
    const PZCalendarDay &day = m_dataArray.at(section).days.at(item);
    // Cells are reused, and are built with "今天" in this label. updateWithDate() writes it just for
    // some days, so it is emptied here first.
    cell->todayTitleLabel()->setText(QString());
    if (day.emptyDay || !day.date) {
        cell->dayTitleLabel()->setText(QString());
        cell->dayTitleLabel()->setBackgroundColor(std::nullopt);
        cell->startEndTitleLabel()->setText(QString());
        // A reused cell may carry the veil of a day out of bounds; a blank has no bounds.
        cell->enabledView()->hide();
        cell->setEnabled(true);
    } else {
        cell->updateWithDate(*day.date, canSelectedMinDate, canSelectedMaxDate, startDate, endDate);
    }
    // A single chosen day is filled like the start of a range but has no "开始" caption, so this
    // must come after updateWithDate().
    if (optionsType == PZCalendarOptionsType::single)
        cell->startEndTitleLabel()->setText(QString());
}

// Null for a date outside the loaded months and for one scrolled out of view. Blank cells hold no
// date and match nothing.
PZCalendarDayCell *PZCalendarView::cellForDate(const QDateTime &date) const
{
    if (!m_collectionView)
        return nullptr;
    for (int s = 0; s < m_dataArray.size(); ++s)
        for (int i = 0; i < m_dataArray.at(s).days.size(); ++i)
            if (m_dataArray.at(s).days.at(i).date == date)
                return m_collectionView->cellForItem(s, i);
    return nullptr;
}

int PZCalendarView::dayCount(const QDateTime &start, const QDateTime &end) const
{
    // Counts both ends and ignores their order: from the 1st to the 3rd is 172800 seconds, or 2
    // days, which gives 3. The same day twice gives 1.
    const qint64 seconds = end.secsTo(start);
    return int(std::abs(seconds / kCalendarSecondsPerDay)) + 1;
}

void PZCalendarView::didSelectItem(int section, int item)
{
    if (section < 0 || section >= m_dataArray.size() || item < 0 || item >= m_dataArray.at(section).days.size())
        return;
    // Empty for a blank cell. The range limit counts both ends, so span is one day less: a limit
    // of 7 gives 6 days, and a range from the 10th ends on the 16th at the latest.
    const std::optional<QDateTime> tapped = m_dataArray.at(section).days.at(item).date;
    // Below one day the shortened end would fall before the start: one day is the least range.
    const qint64 span = qint64(std::max(maxSelectedDayCount, 1) - 1) * kCalendarSecondsPerDay;
    QPointer<PZCalendarView> self(this);

    if (!startDate || optionsType == PZCalendarOptionsType::single) {
        startDate = tapped;
    } else if (!endDate) {
        // A blank cell has no day to end the range on: the start stays as it is.
        if (!tapped)
            return;
        const QDateTime start = *startDate;
        // A tap before the start turns the range round, then the limit cuts its end: with a limit
        // of 7, a start on the 20th and a tap on the 10th give the 10th to the 16th.
        if (*tapped < start) {
            endDate = start;
            startDate = tapped;
            const QDateTime limit = startDate->addSecs(span);
            if (limit < *endDate)
                endDate = limit;
        } else {
            const QDateTime limit = start.addSecs(span);
            endDate = limit < *tapped ? limit : *tapped;
        }
        if (!isShowSure && selectedActionBlock) {
            const QDateTime s = *startDate;
            const QDateTime e = *endDate;
            selectedActionBlock(s, e, dayCount(s, e));
            if (!self)
                return;
        }
    } else {
        const QDateTime start = *startDate;
        const QDateTime end = *endDate;
        if (tapped && (*tapped == start || *tapped == end)) {
            startDate = tapped;
            endDate = tapped;
        } else if (tapped && *tapped < start) {
            // The end stays if the longer range still fits. With a limit of 7 and the 12th to the
            // 16th chosen, a tap on the 11th gives the 11th to the 16th; a tap on the 9th falls
            // before the 10th, so just the new start is kept.
            if (*tapped < end.addSecs(-span))
                endDate.reset();
            startDate = tapped;
        } else if (tapped && *tapped <= start.addSecs(span)) {
            endDate = tapped;
        } else {
            // Too far after the start, so a new range begins at the tapped day. A blank cell also
            // ends up here and clears both dates.
            startDate = tapped;
            endDate.reset();
        }
    }

    m_collectionView->reloadData();
    // Comes last because the block may delete this view, and no member is used after it. After a
    // tap on a blank startDate is empty and nothing is reported.
    if (startDate && optionsType == PZCalendarOptionsType::single && !isShowSure && selectedActionBlock)
        selectedActionBlock(*startDate, std::nullopt, 1);
}

void PZCalendarView::sureAction()
{
    if (!selectedActionBlock)
        return;
    if (optionsType == PZCalendarOptionsType::range) {
        // A range without an end reports nothing, so the button has no effect until a second day
        // is tapped.
        if (startDate && endDate)
            selectedActionBlock(*startDate, *endDate, dayCount(*startDate, *endDate));
    } else if (startDate) {
        selectedActionBlock(*startDate, std::nullopt, 1);
    }
}

PZCalendarView *PZCalendarView::sheetCalendarView(PZCalendarOptionsType optionsType, bool isShowSure,
                                                  SelectedActionBlock selectedActionBlock)
{
    // Result shared by the two closures below, which outlive this function: the view's closure
    // fills it in, and the sheet's closure passes it on to the caller.
    struct Shared {
        std::optional<QDateTime> start;
        std::optional<QDateTime> end;
        int dayCount = 0;
        QPointer<PZAlertController> sheet;
    };
    auto shared = std::make_shared<Shared>();
    const QRect frame(0, 0, int(UIScreen_PZ::width()), int(UIScreen_PZ::height() * 0.7 - 45));
    auto *view = new PZCalendarView(frame, optionsType, isShowSure);
    view->selectedActionBlock = [shared](std::optional<QDateTime> start, std::optional<QDateTime> end, int count) {
        // Stored before the sheet is dismissed, so the sheet's closure finds the choice in place.
        // The sheet is held by a QPointer because it may be gone by then.
        shared->start = std::move(start);
        shared->end = std::move(end);
        shared->dayCount = count;
        if (shared->sheet)
            shared->sheet->dismissSheetView();
        PZCalendarService::resetdata();
    };
    PZAlertController *sheet = PZAlertController::sheetWithTitleItem(
        PZSheetItem::itemWithTitle(QStringLiteral("选择日期")), view, QString(), QString(),
        [shared, selectedActionBlock](QWidget *, int) {
            if (selectedActionBlock)
                selectedActionBlock(shared->start, shared->end, shared->dayCount);
        });
    shared->sheet = sheet;
    view->m_sheet = sheet;
    return view;
}

#include "moc_PZCalendarView.cpp"
