/*
 * Runs a sliding panel in which a date range is picked from a table with one row per month.
 * Showing it starts the slide, makes the months if there are none and scrolls to the relevant one.
 * A tap travels from the cell's block to the view model, which decides the new marks; the visible
 * cells are then refilled, and a complete range is reported. The open flag, the remembered frame
 * and the swipe filter are kept in step by the base start and end animations, so an override that
 * does not call them leaves all three untouched.
 */
#include "QNCalendarController.h"
#include "PZViewAnimation.h"

#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNCalendarControllerCell.h"
#include "QNCalendarControllerHeaderView.h"
#include "QNCalendarStyle.h"
#include "QNCalendarView.h"
#include "QNDispatch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>
#include <QtMath>

namespace {
// Seconds from a day's midnight to its last second: 24 * 3600 - 1.
constexpr qint64 kCalendarControllerLastSecond = 86399;
} // namespace

QNCalendarController::QNCalendarController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

QNCalendarController::~QNCalendarController()
{
    // The filter sits on the application object, which usually outlives the panel.
    setSwipeWatching(false);
}

QNCalendarViewModel *QNCalendarController::viewModel()
{
    // Made on first use, because the table's questions and the show calls all go through this
    // getter. The controller keeps ownership of the returned pointer.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNCalendarViewModel>(this);
    return m_viewModel.get();
}

QNCalendarControllerHeaderView *QNCalendarController::headerView()
{
    if (!m_headerView) {
        // The header's content starts under the status bar.
        const double statusBar = PZIphoneAdaptation::isIPhoneX() ? 44 : QNCalendarStyle::kStatusBarHeight;
        m_headerView = new QNCalendarControllerHeaderView(statusBar, this);
        m_headerView->resize(width(), int(QNCalendarStyle::kHeaderBaseHeight + statusBar));
        // The guarded pointer turns a back tap that arrives after the panel is gone into a no-op.
        QPointer<QNCalendarController> self(this);
        m_headerView->backBlock = [self] {
            if (self)
                self->subDismiss();
        };
    }
    return m_headerView;
}

void QNCalendarController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    // The getter creates the header, and layoutPanel does nothing until it exists, so this order
    // matters.
    headerView()->show();
    layoutPanel();
}

void QNCalendarController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->show();
    layoutPanel();
}

void QNCalendarController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPanel();
}

void QNCalendarController::layoutPanel()
{
    // A resize or the table's setup can come before the header is made; viewDidLoad lays the panel
    // out once it is there.
    if (!m_headerView)
        return;
    const int headerHeight = m_headerView->height();
    m_headerView->setGeometry(0, 0, width(), headerHeight);
    tableView()->setGeometry(0, headerHeight, width(), height() - headerHeight);
}

void QNCalendarController::showWithPrevSection(qint64 prevSection, qint64 prevItemIndex, qint64 startTimeStamp,
                                               qint64 endTimeStamp)
{
    loadViewIfNeeded();
    // The model is given the midnight of the end day: an end of 172799 becomes 86400. The table is
    // reloaded only when the model reports a reset.
    if (viewModel()->isResetDataListWithStartTimeStamp(startTimeStamp, endTimeStamp - kCalendarControllerLastSecond))
        tableView()->reloadData();
    // Set after the reset, so the caller's pair is what remains in the model.
    viewModel()->section = prevSection;
    viewModel()->itemIndex = prevItemIndex;
    show();
}

void QNCalendarController::show()
{
    loadViewIfNeeded();
    showStartAnimate();
    // Months that already exist are reused, and the marks on them survive closing and showing
    // again.
    if (viewModel()->monthCount() == 0) {
        viewModel()->prepareData();
        tableView()->reloadData();
    }
    // Comes after the reload, since the row positions are read from the table.
    scrollToStartMonth();
}

void QNCalendarController::scrollToStartMonth()
{
    QNTableView *table = tableView();
    const qint64 row = viewModel()->getScrollToRowNum();
    // A month outside the table leaves the scroll position alone.
    if (row < 0 || row >= table->numberOfRowsInSection(0))
        return;
    const QRectF rect = table->rectForRowAtIndexPath(QNIndexPath::indexPathForRow(int(row), 0));
    table->setContentOffsetY(int(rect.top()), true);
}

void QNCalendarController::slideTo(const QRect &target)
{
    // Easing in and out; a newer slide takes over from where this one has got to.
    const QRect from = geometry();
    const QNLatestRequest::Ticket ticket = m_slideMotion.next();
    QPointer<QNCalendarController> self(this);
    PZViewAnimation::animate(this, QNCalendarStyle::kSlideMs / 1000.0, [self, ticket, from, target](double p) {
        if (!self || !ticket.isLatest())
            return;
        // Going from 375 to 45, the halfway point is 375 - 330 * 0.5 = 210. At p = 1 the result is
        // exactly the target.
        auto mix = [p](int a, int b) { return int(std::lround(a + (b - a) * p)); };
        self->setGeometry(mix(from.x(), target.x()), mix(from.y(), target.y()), mix(from.width(), target.width()),
                          mix(from.height(), target.height()));
    });
}

void QNCalendarController::showStartAnimate()
{
    // Shown again while open: the frame to go back to is still the one from before.
    if (!m_isOpen)
        m_rememberedFrame = geometry();
    m_isOpen = true;
    // The qualified call is needed: a plain show() would enter this class's own show and come back
    // here without end.
    QWidget::show();
    raise();
    setSwipeWatching(true);
    // Only the left edge changes; size and top stay those of the remembered frame.
    QRect target = m_rememberedFrame;
    target.moveLeft(int(QNCalendarStyle::kPanelLeft));
    slideTo(target);
}

void QNCalendarController::showEndAnimate()
{
    m_isOpen = false;
    setSwipeWatching(false);
    // The widget is not hidden, it only slides back to where it was before opening.
    slideTo(m_rememberedFrame);
}

void QNCalendarController::subDismiss()
{
    // The back control, the swipe and the direct close all come through here, so one override
    // covers them.
    showEndAnimate();
}

void QNCalendarController::clickCalendarAction(qint64 section, qint64 itemIndex)
{
    QNCalendarViewModel *model = viewModel();
    const QList<qint64> rows = model->dataHandleWithSection(section, itemIndex);
    // An empty answer means the tap changed nothing, so there is nothing to redraw or report.
    if (rows.isEmpty())
        return;
    // Only the marks changed, never the row heights: refill the month views in place.
    for (QNTableViewCell *cell : tableView()->visibleCells()) {
        if (auto *row = qobject_cast<QNCalendarControllerCell *>(cell))
            row->calendarView()->setUpWithCalendarModel(model->monthAt(row->section));
    }
    // -1 stands for an end not yet marked. After a first tap only the start is set and nothing is
    // reported; the block runs before the panel closes.
    if (model->startTimeStamp() != -1 && model->endTimeStamp() != -1) {
        if (m_selectedBlock)
            m_selectedBlock(model->getDateStr(), model->startTimeStamp(), model->endTimeStamp(), model->section,
                            model->itemIndex);
        if (m_isDirectBack)
            subDismiss();
    }
}

int QNCalendarController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return viewModel()->monthCount();
}

QNTableViewCell *QNCalendarController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNCalendarControllerCell>(table);
    // The table has a single section; what the cell calls its section is the month's row number,
    // and it comes back with each tap.
    cell->section = indexPath.row;
    QPointer<QNCalendarController> self(this);
    cell->calendarClickDayBlock = [self](qint64 section, qint64 itemIndex) {
        if (self)
            self->clickCalendarAction(section, itemIndex);
    };
    cell->setBaseModel(viewModel()->monthAt(indexPath.row));
    return cell;
}

double QNCalendarController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QNCalendarModelPtr month = viewModel()->monthAt(indexPath.row);
    const double lines = month ? month->calendarLineNum() : 0;
    // Days are as high as they are wide. With 294 points between the side insets a day is 42, so
    // five lines take 210 plus the title band. A missing month leaves just the band.
    return lines * ((table->width() - 2 * QNCalendarStyle::kGridSideInset) / 7.0) + QNCalendarStyle::kTitleBand;
}

void QNCalendarController::setSwipeWatching(bool on)
{
    // Repeated shows must not install the filter again, and at application exit qApp may already
    // be null.
    if (on == m_swipeWatching || !qApp)
        return;
    m_swipeWatching = on;
    // Forgets a half-finished swipe, so an old press cannot pair with a later release.
    m_swipePressed = false;
    // A right swipe may start on any child (a day, the header), so watch the presses that
    // reach the panel's widgets while it is open.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool QNCalendarController::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QNBaseGeneralTableController::eventFilter(watched, event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // The filter sees the mouse events of the whole application. Those for other widgets, or for
    // objects that are not widgets, pass through uncounted.
    if (!widget || (widget != this && !isAncestorOf(widget)))
        return QNBaseGeneralTableController::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress) {
        m_swipePressed = true;
        // Global coordinates, because press and release may reach different widgets.
        m_swipeStart = mouse->globalPosition().toPoint();
    } else if (m_swipePressed) {
        // An ignored release travels on to the parent widgets and passes this filter again;
        // clearing the flag first makes one swipe close the panel once.
        m_swipePressed = false;
        const QPoint delta = mouse->globalPosition().toPoint() - m_swipeStart;
        // The move must be clearly sideways: 100 across with 40 down counts if it is long enough,
        // 100 with 60 does not. Closing is deferred until the current mouse event has been
        // delivered.
        if (delta.x() >= QNCalendarStyle::kSwipeMinDistance && delta.x() > 2 * qAbs(delta.y()))
            QNDispatch::async(this, [this] { subDismiss(); });
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

#include "moc_QNCalendarController.cpp"
