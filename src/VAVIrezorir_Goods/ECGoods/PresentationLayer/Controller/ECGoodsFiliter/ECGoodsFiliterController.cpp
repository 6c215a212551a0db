/*
 * Runs the goods filter page: it keeps the panel's views placed, feeds the table from the view
 * model and turns taps into choices. The table has one section per condition with a single row
 * holding its chips, so a section number doubles as the condition's index throughout. A chip tap
 * goes to the view model, whose answer decides between redrawing chips and opening the sub panel;
 * a choice made there comes back through subFiliterSelectedItem. Opening and closing both work by
 * moving m_shift, from which layoutPanel derives every frame. The application-wide event filter is
 * installed by show() and removed on dismissal, so the two must stay paired.
 */
#include "ECGoodsFiliterController.h"

#include "ECGoodsFiliterBottomView.h"
#include "ECGoodsFiliterCollectionViewCell.h"
#include "ECGoodsFiliterSectionHeaderView.h"
#include "ECGoodsFiliterStyle.h"
#include "ECGoodsFiliterSubController.h"
#include "ECGoodsFiliterTableViewCell.h"
#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "QNClock.h"
#include "QNTableView.h"
#include "UIAlertController_PZ.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace GFS = ECGoodsFiliterStyle;

namespace {
// Chip taps closer together than this are one tap.
constexpr qint64 kGoodsFiliterTapGapMs = 1000;
// A drag at least this far to the right, and more sideways than up or down, is a right swipe.
constexpr int kGoodsFiliterSwipeDistance = 40;
// Used both to tag a new header and to ask the table for a used one; if the two differed, no
// header would ever be found for reuse.
const QString kGoodsFiliterHeaderId = QStringLiteral("ECGoodsFiliterSectionHeaderView");
} // namespace

ECGoodsFiliterController::ECGoodsFiliterController(QWidget *parent) : QNBaseGeneralTableController(1, parent) {}

ECGoodsFiliterController::~ECGoodsFiliterController()
{
    // A page destroyed while still shown has not gone through dismissFromFiliter, where the filter
    // is otherwise removed.
    qApp->removeEventFilter(this);
}

ECGoodsFiliterViewModel *ECGoodsFiliterController::viewModel()
{
    // Built on first use, because the host's hand-over reaches the view model before the page has
    // been shown or its views loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGoodsFiliterViewModel>(this);
    return m_viewModel.get();
}

QWidget *ECGoodsFiliterController::statusBarView()
{
    if (!m_statusBarView) {
        m_statusBarView = new QWidget(this);
        GFS::setBackground(m_statusBarView, GFS::white());
    }
    return m_statusBarView;
}

ECGoodsFiliterBottomView *ECGoodsFiliterController::bottomView()
{
    // The bar is created without a parent and then adopted, which leaves it hidden until
    // viewDidLoad shows it. The QPointer in the block turns a tap that arrives after the page is
    // gone into nothing.
    if (!m_bottomView) {
        m_bottomView = ECGoodsFiliterBottomView::xibView();
        m_bottomView->setParent(this);
        QPointer<ECGoodsFiliterController> self(this);
        m_bottomView->bottomViewBlock = [self](int tag) {
            if (self)
                self->bottomButtonAction(tag);
        };
    }
    return m_bottomView;
}

ECGoodsFiliterSubController *ECGoodsFiliterController::subFiliterViewController()
{
    if (!m_subFiliterViewController) {
        auto *sub = new ECGoodsFiliterSubController(this);
        // Parked just beyond the right edge, as wide as the panel. On a page 375 wide with the
        // 45-point strip that is x 375 and width 330, so sliding to x 45 covers the panel exactly.
        sub->setGeometry(width(), 0, width() - GFS::kStripWidth, height());
        QPointer<ECGoodsFiliterController> self(this);
        sub->selectedSubItemBlock = [self](const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex) {
            if (self)
                self->subFiliterSelectedItem(subModel, section, itemIndex);
        };
        sub->loadViewIfNeeded();
        sub->show();
        // Siblings stack in order of creation, so the sub panel is lifted over the table and the
        // bottom bar.
        sub->raise();
        m_subFiliterViewController = sub;
    }
    return m_subFiliterViewController;
}

ECGoodsFiliterSubController *ECGoodsFiliterController::existingSubFiliterViewController() const
{
    return m_subFiliterViewController;
}

void ECGoodsFiliterController::setUpWithConditionList(std::shared_ptr<QVariantList> conditionList, CTMediatorBlock finished)
{
    // The list is shared with the host, not copied: what the view model later writes into it is
    // what the host reads.
    viewModel()->filiterConditionList = std::move(conditionList);
    // Wraps the plain bool in the QVariant that the mediator's callback takes. The host may pass
    // an empty callback; the check inside keeps the call harmless.
    filiterBlock = [finished](bool hasCondition) {
        if (finished)
            finished(QVariant(hasCondition));
    };
}

void ECGoodsFiliterController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    // The page fills no background of its own, so the window beneath shows through the colour laid
    // down in paintEvent.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
    QNTableView *table = tableView();
    GFS::setBackground(table->viewport(), GFS::white());
    table->setSeparatorColor(GFS::white());
    statusBarView()->show();
    bottomView()->show();
    // Starts the panel a full page width to the right, out of sight, so that the slide in show()
    // has somewhere to come from.
    m_shift = width();
    layoutPanel();

    showLoading();
    QPointer<ECGoodsFiliterController> self(this);
    // viewDidLoad is the one place that requests the conditions; later openings reuse the loaded
    // views and the answer. Both callbacks check the page first, since the answer may come after
    // it has been destroyed.
    viewModel()->requestFiliterListSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->refreshData();
        },
        [self](const QString &) {
            // The request layer has shown the message; the empty panel can be closed.
            if (self)
                self->hideLoading();
        });
}

void ECGoodsFiliterController::addSubTableview()
{
    QNBaseGeneralTableController::addSubTableview();
    // Puts the table into the panel's frame at once, in place of whatever frame the base class
    // gave it.
    layoutPanel();
}

void ECGoodsFiliterController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPanel();
    // A closed sub panel is parked again at the new right edge, because its show() records the
    // current geometry as the place to return to. An open one is left where it is.
    if (m_subFiliterViewController && !m_subFiliterViewController->isOpen())
        m_subFiliterViewController->setGeometry(width(), 0, width() - GFS::kStripWidth, height());
}

// Places the white status strip, the table and the bottom bar as one block. With a page 375 wide
// and the 45-point strip, the panel is 330 wide; shift 0 puts it at x 45, and shift 375 at x 420,
// wholly outside the page.
void ECGoodsFiliterController::layoutPanel()
{
    const int w = width();
    const int h = height();
    const int top = GFS::statusBarHeight();
    const int bottom = GFS::bottomInset();
    const int x = GFS::kStripWidth + m_shift;
    const int panel = qMax(0, w - GFS::kStripWidth);
    // statusBarView() and bottomView() create their widgets when called, so a resize that comes
    // before loading must not get this far.
    if (isViewLoaded() || m_statusBarView) {
        // The table takes what is left between the status strip and the bottom bar with its inset;
        // qMax stops a very low page from giving a negative height.
        tableView()->setGeometry(x, top, panel, qMax(0, h - top - GFS::kBottomBarHeight - bottom));
        statusBarView()->setGeometry(x, 0, panel, top);
        bottomView()->setGeometry(x, h - GFS::kBottomBarHeight - bottom, panel,
                                  bottom > 0 ? GFS::kBottomBarHeightNotched : GFS::kBottomBarHeight);
    }
}

// Moves the panel from its present shift to the given one, then calls finished. Starting from
// m_shift rather than from a fixed end lets a slide be reversed halfway without a jump.
void ECGoodsFiliterController::slidePanel(int shift, std::function<void()> finished)
{
    // Qt does not emit finished for an animation stopped before its end, so an interrupted slide
    // drops its callback. That is how reopening during a close cancels the hiding.
    if (m_slide)
        m_slide->stop();
    const int ms = PZAnimationClock::milliseconds(GFS::kSlideMs / 1000.0);
    // With no duration the panel jumps to its place. The callback still goes through the animation
    // clock with a zero delay, so dismissFromFiliter has to check m_shown again when it runs.
    if (ms <= 0) {
        m_shift = shift;
        layoutPanel();
        if (finished)
            PZAnimationClock::after(0, this, std::move(finished));
        return;
    }
    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(m_shift);
    slide->setEndValue(shift);
    slide->setDuration(ms);
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_shift = value.toInt();
        layoutPanel();
    });
    if (finished)
        connect(slide, &QVariantAnimation::finished, this, std::move(finished));
    m_slide = slide;
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECGoodsFiliterController::show()
{
    if (m_shown)
        return;
    QWidget *window = UIAlertController_PZ::window();
    if (!window)
        return;
    // The host is remembered before the page moves to the window, since dismissal gives the page
    // back to it. On later openings the parent is already m_owner and nothing is recorded or
    // connected again.
    if (parentWidget() != window && parentWidget() != m_owner) {
        m_owner = parentWidget();
        // Shown, the page is the window's child: it goes with its host all the same.
        if (m_owner)
            connect(m_owner, &QObject::destroyed, this, &QObject::deleteLater, Qt::UniqueConnection);
    }
    // Qt hides a widget when its parent changes, hence the explicit QWidget::show() below. The
    // geometry must be set before m_shift, which is taken from the new width.
    setParent(window);
    setGeometry(window->rect());
    m_shown = true;
    m_shift = width();
    QWidget::show();
    raise();
    loadViewIfNeeded();
    // Needed for every opening after the first: viewDidLoad does not run again, and the views may
    // still have frames from an earlier window size.
    layoutPanel();
    qApp->installEventFilter(this);
    // Presented with the cross-dissolve: the dim comes in with the panel's slide.
    PZViewAnimation::fade(this, 0.0, 1.0);
    slidePanel(0);
}

void ECGoodsFiliterController::dismissFromFiliter()
{
    // Not before the conditions have answered: the request's loading view is up until then.
    if (!viewModel()->hasRequested || !m_shown)
        return;
    m_shown = false;
    qApp->removeEventFilter(this);
    // An open sub panel slides back along with the page, so the next opening starts with the
    // filter panel alone.
    if (m_subFiliterViewController)
        m_subFiliterViewController->subDismiss();
    // The fade starts from the current opacity, so closing during the opening fade does not flash
    // to full strength first.
    QPointer<ECGoodsFiliterController> self(this);
    // Dismissed with the cross-dissolve while the panel slides out.
    PZViewAnimation::fade(this, PZViewAnimation::opacityOf(this), 0.0);
    slidePanel(width(), [self] {
        // The page may have been opened again before this runs; hiding it then would take away a
        // page the user is looking at.
        if (!self || self->m_shown)
            return;
        self->hide();
        self->setGraphicsEffect(nullptr);
        // The host keeps the page, and with it the choices, for the next showing.
        self->setParent(self->m_owner);
    });
}

void ECGoodsFiliterController::swipeAction(Qt::Edge towards)
{
    if (towards == Qt::RightEdge)
        dismissFromFiliter();
}

void ECGoodsFiliterController::refreshData()
{
    tableView()->reloadData();
}

// Handles a chip tap. The view model's answer has three forms: no value means nothing to do, an
// empty list means the option opens the sub panel, and a filled list names the chips to redraw.
void ECGoodsFiliterController::clickFiliterItem(qint64 section, qint64 itemIndex)
{
    const qint64 now = QNClock::nowMs();
    // The gap is counted from the last accepted tap, as ignored ones do not move the date. After a
    // tap at 5000 ms, one at 5900 is dropped and one at 6000 counts.
    if (lastClickedDate && now - *lastClickedDate < kGoodsFiliterTapGapMs)
        return;
    lastClickedDate = now;
    ECGoodsFiliterViewModel *vm = viewModel();
    const std::optional<QList<qint64>> redraw = vm->clickFiliterItem(section, itemIndex);
    if (!redraw)
        return;
    if (redraw->isEmpty()) {
        const ECGoodsFiliterListModelPtr condition = vm->conditionAt(section);
        subFiliterViewController()->showWithItemModel(condition->itemAt(itemIndex), section, itemIndex);
        return;
    }
    // The subtitle is worked out before fillHeader reads it from the condition. Only the touched
    // header and chips are updated, without reloading the table.
    vm->getSubTitleSection(section, itemIndex);
    if (ECGoodsFiliterSectionHeaderView *header = headerView(int(section)))
        fillHeader(header, int(section));
    if (ECGoodsFiliterTableViewCell *cell = conditionCell(int(section)))
        cell->reloadItemsAtIndexPaths(*redraw);
}

// Called with the section and item index of the option that opened the sub panel. The header is
// refreshed even when the view model then reports no chips to redraw.
void ECGoodsFiliterController::subFiliterSelectedItem(const ECGoodsFiliterItemModelPtr &subModel, qint64 section, qint64 itemIndex)
{
    ECGoodsFiliterViewModel *vm = viewModel();
    vm->getSubTitleSelectedItem(subModel, section, itemIndex);
    if (ECGoodsFiliterSectionHeaderView *header = headerView(int(section)))
        fillHeader(header, int(section));
    const std::optional<QList<qint64>> redraw = vm->subFiliterSelectedItem(subModel, section, itemIndex);
    if (!redraw)
        return;
    if (ECGoodsFiliterTableViewCell *cell = conditionCell(int(section)))
        cell->reloadItemsAtIndexPaths(*redraw);
}

void ECGoodsFiliterController::bottomButtonAction(int tag)
{
    // An unknown tag must leave the host's list alone and must not close the page.
    if (tag != ECGoodsFiliterBottomView::ResetTag && tag != ECGoodsFiliterBottomView::ConfirmTag)
        return;
    if (tag == ECGoodsFiliterBottomView::ResetTag) {
        viewModel()->resetFiliterHasSelected();
        tableView()->reloadData();
    }
    // The list is written before the host is told, so the callback can read it. Dismissal leaves
    // the hiding to the end of the slide, so the host may hear while the panel is still moving
    // out.
    const bool hasCondition = viewModel()->setFiliterList();
    dismissFromFiliter();
    if (filiterBlock)
        filiterBlock(hasCondition);
}

// Null when the views are not loaded or the table has no such cell; callers then skip the redraw,
// and the choice itself stays in the view model. The const_cast is there because tableView() is
// not const.
ECGoodsFiliterTableViewCell *ECGoodsFiliterController::conditionCell(int section) const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECGoodsFiliterTableViewCell *>(const_cast<ECGoodsFiliterController *>(this)->tableView()->cellForRowAtIndexPath({section, 0}));
}

ECGoodsFiliterSectionHeaderView *ECGoodsFiliterController::headerView(int section) const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECGoodsFiliterSectionHeaderView *>(const_cast<ECGoodsFiliterController *>(this)->tableView()->headerViewForSection(section));
}

int ECGoodsFiliterController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECGoodsFiliterController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return 1;
}

QNTableViewCell *ECGoodsFiliterController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGoodsFiliterTableViewCell>(tableView);
    QPointer<ECGoodsFiliterController> self(this);
    // The indexes come from the cell, which learns its section through setFiliterModel below.
    cell->selectedItemBlock = [self](qint64 section, qint64 itemIndex) {
        if (self)
            self->clickFiliterItem(section, itemIndex);
    };
    cell->setFiliterModel(viewModel()->conditionAt(indexPath.section), indexPath.section);
    // Set both ways, so a cell that served another section before ends up right. With four
    // sections, 0 to 2 show the line and 3 hides it.
    cell->lineView()->setVisible(indexPath.section != numberOfSectionsInTableView(tableView) - 1);
    return cell;
}

double ECGoodsFiliterController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECGoodsFiliterListModelPtr condition = viewModel()->conditionAt(indexPath.section);
    if (!condition)
        return ECGoodsFiliterTableViewCell::heightForItemCount(0);
    // Kept in the record: its options never change once answered.
    if (condition->cellHeight < 0)
        condition->cellHeight = ECGoodsFiliterTableViewCell::heightForItemCount(condition->itemList.size());
    return condition->cellHeight;
}

double ECGoodsFiliterController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return GFS::kSectionHeaderHeight;
}

double ECGoodsFiliterController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return GFS::kSectionFooterHeight;
}

QWidget *ECGoodsFiliterController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    auto *header = qobject_cast<ECGoodsFiliterSectionHeaderView *>(tableView->dequeueReusableHeaderFooterViewWithIdentifier(kGoodsFiliterHeaderId));
    if (!header) {
        header = new ECGoodsFiliterSectionHeaderView;
        QNTableView::setHeaderFooterReuseIdentifier(header, kGoodsFiliterHeaderId);
    }
    // Runs for new and reused headers alike and overwrites both texts, so nothing is left from the
    // section a header showed before.
    fillHeader(header, section);
    return header;
}

QWidget *ECGoodsFiliterController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return new QWidget;
}

void ECGoodsFiliterController::fillHeader(ECGoodsFiliterSectionHeaderView *header, int section)
{
    const ECGoodsFiliterListModelPtr condition = viewModel()->conditionAt(section);
    header->titleLabel()->setText(viewModel()->getTitle(section));
    header->subTItleLabel()->setText(condition ? condition->subTitle : QString());
}

void ECGoodsFiliterController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), GFS::hex(GFS::kDimHex));
}

// Presses at x below the strip width are used up here; others go on to the base class. Until the
// conditions have answered, dismissFromFiliter ignores the call and the press has no effect.
void ECGoodsFiliterController::mousePressEvent(QMouseEvent *event)
{
    // The dimmed strip beside the panel closes it.
    if (event->position().x() < GFS::kStripWidth) {
        dismissFromFiliter();
        return;
    }
    QNBaseGeneralTableController::mousePressEvent(event);
}

// Compares press and release positions in global coordinates, since the two events may reach
// different widgets. From a press at (100, 300), a release at (150, 320) is a swipe: 50 across is
// at least 40 and more than 20 down. A release at (150, 360) is not, as 60 down exceeds 50.
bool ECGoodsFiliterController::eventFilter(QObject *watched, QEvent *event)
{
    // A swipe anywhere on the page: the application's events, since the panel's rows and
    // buttons take the mouse themselves.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // The filter sees the whole application's events; those for widgets outside the page are
        // passed on untouched.
        if (m_shown && (widget == this || isAncestorOf(widget))) {
            const QPoint at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            if (type == QEvent::MouseButtonPress) {
                m_pressAt = at;
            } else if (at != m_pressAt) {
                const QPoint from = m_pressAt;
                m_pressAt = at; // a release passed on to the parents counts once
                const QPoint delta = at - from;
                if (delta.x() >= kGoodsFiliterSwipeDistance && std::abs(delta.y()) < delta.x()) {
                    ECGoodsFiliterSubController *sub = m_subFiliterViewController;
                    // A swipe on the open sub panel only takes that panel back; anywhere else on
                    // the page it closes the whole filter.
                    if (sub && sub->isOpen() && (widget == sub || sub->isAncestorOf(widget)))
                        sub->backAction();
                    else
                        swipeAction(Qt::RightEdge);
                    // Swallows the release, so the widget under the pointer does not also treat
                    // the end of the swipe as a tap.
                    return true;
                }
            }
        }
    }
    return QNBaseGeneralTableController::eventFilter(watched, event);
}

#include "moc_ECGoodsFiliterController.cpp"
