/*
 * Lets the user pick one task type and a creation date range, and hands both to the opener's block
 * on confirm or reset. The page's state is m_taskTypesArr with its isSeleter marks and the two
 * millisecond timestamps; the views are redrawn from these by reloadCollection, which ends in
 * layoutCollection. Replies, taps and calendar picks change the state first and then redraw. Code
 * that touches the range goes through reloadCreationTime, which rebuilds the header text before
 * the redraw. The page is reused between showings, so marks and views outlive a dismissal.
 */
#include "ECTaskRecordFilterController.h"

#include "ECTaskPagesStyle.h"
#include "ECTaskRecordCalendarController.h"
#include "ECTaskRecordCenterViewModel.h"
#include "ECTaskRecordFilterViewModel.h"
#include "ECTaskRecordFilterViews.h"
#include "PZIphoneAdaptation.h"
#include "QNCalendarViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QScrollArea>

namespace {
const QString kFilterRangeTooLong = QStringLiteral("选择时间跨度超限");
// An exclusive limit: checkStartTimeStamp accepts up to five whole months and refuses six.
constexpr int kFilterMaxMonths = 6;
constexpr double kFilterHeaderHeight = 50;

// Formats the day in the local time zone; the division drops the milliseconds.
QString filterDayText(qint64 ms)
{
    return QDateTime::fromSecsSinceEpoch(ms / 1000).toString(QStringLiteral("yyyy/MM/dd"));
}
} // namespace

ECTaskRecordFilterController::ECTaskRecordFilterController(QWidget *parent)
    : ECTaskFilterPageBase(parent)
{
}

ECTaskRecordFilterController::~ECTaskRecordFilterController() = default;

ECTaskRecordFilterViewModel *ECTaskRecordFilterController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECTaskRecordFilterViewModel>(this);
    return m_viewModel.get();
}

// Built on first use as a child of the page. The bar reports a button index, which
// bottomViewBtnbClick interprets.
ECTaskRecordFilterBottomView *ECTaskRecordFilterController::bottomView()
{
    if (!m_bottomView) {
        m_bottomView = new ECTaskRecordFilterBottomView(this);
        m_bottomView->setIsReset(false);
        QPointer<ECTaskRecordFilterController> self(this);
        m_bottomView->bottomViewBlock = [self](qint64 index) {
            if (self)
                self->bottomViewBtnbClick(index);
        };
    }
    return m_bottomView;
}

// Built on first use, so a page whose time row is never tapped has no calendar. Code that must not
// create one, such as resizeEvent and dismiss, tests m_calendarController instead of calling this.
ECTaskRecordCalendarController *ECTaskRecordFilterController::calendarController()
{
    if (!m_calendarController) {
        m_calendarController = new ECTaskRecordCalendarController(this);
        m_calendarController->setIsDirectBack(true);
        m_calendarController->setGeometry(rect());
        QPointer<ECTaskRecordFilterController> self(this);
        m_calendarController->setSelectedCalendarItemBlock(
            [self](const QString &, qint64 start, qint64 end, qint64 section, qint64 itemIndex) {
                if (self)
                    self->calendarDidSelect(start, end, section, itemIndex);
            });
        // Undoes the hiding done in chooseTime as the sheet starts to close. The stack may be gone
        // by then, hence the test of navigation().
        m_calendarController->setCallBackBlock([self] {
            if (self && self->navigation())
                self->navigation()->setNavigationBarHidden(false);
        });
        m_calendarController->hide();
    }
    return m_calendarController;
}

ECTaskRecordFilterHeaderView *ECTaskRecordFilterController::headerView(int section) const
{
    return section == 0 || section == 1 ? m_headers[section].data() : nullptr;
}

// m_cells never shrinks, so it can hold hidden cells left from a longer type list; the cut at the
// number of types leaves those out.
QList<ECTaskRecordFilterCell *> ECTaskRecordFilterController::chipCells() const
{
    return m_cells.mid(0, m_taskTypesArr.size());
}

void ECTaskRecordFilterController::viewDidLoad()
{
    ECTaskFilterPageBase::viewDidLoad();
    setWindowTitle(QStringLiteral("筛选"));
    // The views come before the request, so the time section already works while the types are
    // loading or if they fail to load.
    setUpSubViews();
    reloadTaskFilterType();
}

void ECTaskRecordFilterController::setUpSubViews()
{
    paintWhite(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collection = new QWidget();
    paintWhite(m_collection);
    m_scroll->setWidget(m_collection);
    // The scroll area must not resize the content: layoutCollection sets its full height, and that
    // height is what makes it scroll.
    m_scroll->setWidgetResizable(false);
    for (int section = 0; section < 2; ++section)
        m_headers[section] = new ECTaskRecordFilterHeaderView(m_collection);
    QPointer<ECTaskRecordFilterController> self(this);
    m_headers[1]->tapBlock = [self] {
        if (self)
            self->chooseTime();
    };
    m_footer = new QWidget(m_collection);
    paintWhite(m_footer);
    m_scroll->show();
    bottomView()->show();
    // Has to come last: layoutCollection tests just m_scroll and then uses both headers and the
    // footer.
    reloadCollection();
}

void ECTaskRecordFilterController::resizeEvent(QResizeEvent *event)
{
    ECTaskFilterPageBase::resizeEvent(event);
    layoutCollection();
    if (m_calendarController)
        m_calendarController->setGeometry(rect());
}

void ECTaskRecordFilterController::layoutCollection()
{
    // A resize can arrive before viewDidLoad has built the views.
    if (!m_scroll)
        return;
    const double w = ECTaskPagesStyle::screenWidth();
    const double s = ECTaskPagesStyle::scale();
    const double barTop = height() - ECTaskPagesStyle::kHomeIndicator - ECTaskPagesStyle::kBottomBarHeight;
    // The bar sits 34 points above the bottom on every device.
    bottomView()->setGeometry(int((width() - w) / 2), int(barTop), int(w), int(ECTaskPagesStyle::kBottomBarHeight));
    // Keeps the height from going negative while the page is shorter than the bar and its bottom
    // margin.
    m_scroll->setGeometry(0, 0, width(), qMax(0, int(barTop)));

    // Two columns of pills. With w = 375 and s = 1 a pill is (375 - 25 - 10) / 2 = 170 wide and
    // 170 * 60 / 340 = 30 high. Three types then sit at y 60, 60 and 100, and the time header at
    // 60 + 2 * 30 + 10 + 20 = 150.
    const double inset = 12.5 * s;
    const double spacing = 10 * s;
    const double itemWidth = (w - 2 * inset - spacing) / 2;
    const double itemHeight = itemWidth * 60 / 340;
    double y = 0;
    m_headers[0]->setGeometry(0, 0, int(w), int(kFilterHeaderHeight));
    y += kFilterHeaderHeight + spacing; // section 0: header, then top inset
    const int count = int(m_taskTypesArr.size());
    // Relies on there being a cell for every type, so a change to m_taskTypesArr must be followed
    // by reloadCollection before anything lays out the page.
    for (int i = 0; i < count; ++i) {
        const double x = inset + (i % 2) * (itemWidth + spacing);
        const double top = y + (i / 2) * (itemHeight + spacing);
        m_cells.at(i)->setGeometry(int(x), int(top), int(itemWidth), int(itemHeight));
    }
    // Rounds up, so an odd last pill gets a row of its own. With no types there are 0 rows, and
    // qMax stops the gap term from becoming -1 * spacing.
    const int rows = (count + 1) / 2;
    y += rows * itemHeight + qMax(0, rows - 1) * spacing + 20 * s;
    m_headers[1]->setGeometry(0, int(y), int(w), int(kFilterHeaderHeight));
    y += kFilterHeaderHeight + spacing + 20 * s; // section 1: no items, only its insets
    const double footer = 20 + (PZIphoneAdaptation::isIPhoneX() ? ECTaskPagesStyle::kHomeIndicator : 0);
    m_footer->setGeometry(0, int(y), int(w), int(footer));
    y += footer;
    m_collection->resize(int(w), int(y));
}

// Grows the pool of cells to the number of types, refills it and hides the surplus. Cells are
// kept, not deleted, because this also runs from inside a cell's own tapBlock, where deleting that
// cell would destroy the function being executed.
void ECTaskRecordFilterController::reloadCollection()
{
    if (!m_collection)
        return;
    QPointer<ECTaskRecordFilterController> self(this);
    while (m_cells.size() < m_taskTypesArr.size()) {
        auto *cell = new ECTaskRecordFilterCell(m_collection);
        cell->tapBlock = [self](const ECTaskRecordFilterItemModel &model) {
            if (self)
                self->collectionItemdModel(model);
        };
        m_cells.append(cell);
    }
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        ECTaskRecordFilterCell *cell = m_cells.at(i);
        if (i < m_taskTypesArr.size()) {
            cell->setCellModel(m_taskTypesArr.at(i));
            cell->show();
        } else {
            cell->hide();
        }
    }
    // Section headers, configured as each is shown.
    ECTaskRecordFilterHeaderView *types = m_headers[0];
    // This header is a plain title, so it lets mouse events through; the time header below must
    // receive them, as a tap on it opens the calendar.
    types->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    types->setTitle(QStringLiteral("任务类型"));
    types->setIsShowSeparatedLine(false);
    types->setShowArrow(false);
    types->setPlaceholder(QString());
    types->setSubTitle(QString());
    ECTaskRecordFilterHeaderView *time = m_headers[1];
    time->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    time->setTitle(QStringLiteral("创建时间"));
    time->setIsShowSeparatedLine(true);
    time->setShowArrow(true);
    time->setPlaceholder(QStringLiteral("请选择"));
    time->setSubTitle(m_creationTime);
    layoutCollection();
}

void ECTaskRecordFilterController::reloadTaskFilterType()
{
    QPointer<ECTaskRecordFilterController> self(this);
    viewModel()->requestAllTaskTypeSuccessBlock(
        [self](const QList<ECTaskRecordFilterItemModel> &types) {
            if (!self)
                return;
            // The new list replaces the old one together with its marks. The redraw goes through
            // reloadCreationTime, which ends in reloadCollection.
            self->m_taskTypesArr = types;
            self->reloadCreationTime();
        },
        [](const QString &) {
            // The request layer has told the user; the type section stays empty.
        });
}

// Single choice with toggle: with type 1 marked, a tap on type 2 moves the mark there, and another
// tap on type 2 leaves none marked. The bar's reset flag follows the type mark alone; picking a
// date range doesn't touch it.
void ECTaskRecordFilterController::collectionItemdModel(const ECTaskRecordFilterItemModel &model)
{
    for (ECTaskRecordFilterItemModel &item : m_taskTypesArr) {
        if (item.taskType == model.taskType) {
            item.isSeleter = !item.isSeleter;
            bottomView()->setIsReset(item.isSeleter);
        } else {
            item.isSeleter = false;
        }
    }
    reloadCollection();
}

void ECTaskRecordFilterController::chooseTime()
{
    // The bar is hidden while the calendar is open and comes back through the calendar's callback
    // block. The geometry is set after this, in case the page's size changed with the bar.
    if (navigation())
        navigation()->setNavigationBarHidden(true);
    ECTaskRecordCalendarController *calendar = calendarController();
    calendar->setGeometry(rect());
    // The page keeps milliseconds, the calendar works in seconds; calendarDidSelect converts back.
    const qint64 start = m_startTimeStamp / 1000;
    const qint64 end = m_endTimeStamp / 1000;
    calendar->showWithPrevSection(m_prevSection, m_prevItemIndex, start, end);
    // On the first showing the months did not exist yet when the range was handed over: mark
    // it now, redraw, and open at its first month.
    if (calendar->viewModel()->isResetDataListWithStartTimeStamp(start, end)) {
        calendar->tableView()->reloadData();
        calendar->scrollToStartMonth();
    }
}

bool ECTaskRecordFilterController::checkStartTimeStamp(qint64 startTimeStamp, qint64 endTimeStamp)
{
    // An end of -1 is taken as not set, so there is no span to measure.
    if (startTimeStamp == -1 || endTimeStamp == -1)
        return true;
    const QDate start = QDateTime::fromSecsSinceEpoch(startTimeStamp).date();
    const QDate end = QDateTime::fromSecsSinceEpoch(endTimeStamp).date();
    // The month component of the calendar difference: whole months, less one when the end's
    // day of month has not reached the start's.
    int months = (end.year() - start.year()) * 12 + end.month() - start.month();
    // 15 January to 14 July counts as 6 - 1 = 5 months and passes; to 15 July it is 6 and is
    // refused. Only the day numbers are compared, so 31 August to 28 February also counts as 5.
    if (end.day() < start.day())
        --months;
    return months < kFilterMaxMonths;
}

void ECTaskRecordFilterController::calendarDidSelect(qint64 startSeconds, qint64 endSeconds, qint64 section,
                                                     qint64 itemIndex)
{
    // Refused before anything is stored, so the earlier range, its header text and the remembered
    // calendar position all stay.
    if (!checkStartTimeStamp(startSeconds, endSeconds)) {
        QNSVP::showSVPWithType(1, kFilterRangeTooLong, 2, true, nullptr);
        return;
    }
    m_prevSection = section;
    m_prevItemIndex = itemIndex;
    m_startTimeStamp = startSeconds * 1000;
    m_endTimeStamp = endSeconds * 1000;
    reloadCreationTime();
}

void ECTaskRecordFilterController::bottomViewBtnbClick(qint64 index)
{
    switch (index) {
    case 1: {
        // 0 is what the opener gets when no type is marked.
        qint64 taskType = 0;
        for (const ECTaskRecordFilterItemModel &item : std::as_const(m_taskTypesArr)) {
            if (item.isSeleter) {
                taskType = item.taskType;
                break;
            }
        }
        // Copied before the page is dismissed and the opener's code runs, so the call works on the
        // values as confirmed and no longer reads the page's members.
        const DidSelectFilterBlock block = m_didSelectFilterBlock;
        const qint64 start = m_startTimeStamp;
        const qint64 end = m_endTimeStamp;
        dismiss();
        if (block)
            block(taskType, start, end);
        break;
    }
    // Closes without calling the block, so the opener's filter stays as it was.
    case 2:
        dismiss();
        break;
    case 0:
        reloadCollectionView(false);
        break;
    default:
        break;
    }
}

// Reset takes effect at once, with no confirm needed: the range returns to the record centre's
// initial one, the page closes and the opener is told.
void ECTaskRecordFilterController::reloadCollectionView(bool keepSelection)
{
    if (!keepSelection) {
        for (ECTaskRecordFilterItemModel &item : m_taskTypesArr)
            item.isSeleter = false;
    }
    m_startTimeStamp = ECTaskRecordCenterViewModel::initialTaskCreateStartTime();
    m_endTimeStamp = ECTaskRecordCenterViewModel::initialTaskCreateEndTime();
    dismiss();
    if (m_didSelectFilterBlock)
        m_didSelectFilterBlock(0, m_startTimeStamp, m_endTimeStamp);
    // The page lives on after closing, so its bar, pills and header text are brought up to date
    // here for the next showing.
    bottomView()->setIsReset(false);
    reloadCreationTime();
}

void ECTaskRecordFilterController::reloadCreationTime()
{
    // Both ends must be set for a text such as 2024/01/05-2024/03/05; a 0 in either one leaves it
    // empty.
    if (m_startTimeStamp != 0 && m_endTimeStamp != 0)
        m_creationTime = filterDayText(m_startTimeStamp) + QLatin1Char('-') + filterDayText(m_endTimeStamp);
    else
        m_creationTime.clear();
    reloadCollection();
}

void ECTaskRecordFilterController::show()
{
    if (navigation())
        return; // already on screen
    // Loading comes before the refresh because reloadCollection does nothing until the collection
    // exists.
    loadViewIfNeeded();
    // The header shows the range handed in, not the one of the last showing.
    reloadCreationTime();
    presentOverTopPage();
}

void ECTaskRecordFilterController::dismiss()
{
    // The calendar is a child of the page and would still cover it at the next showing. It is
    // hidden directly, without the closing slide or its callback, since the stack whose bar that
    // callback restores is going away too.
    if (m_calendarController)
        m_calendarController->hide();
    ECTaskFilterPageBase::dismiss();
}

#include "moc_ECTaskRecordFilterController.cpp"
