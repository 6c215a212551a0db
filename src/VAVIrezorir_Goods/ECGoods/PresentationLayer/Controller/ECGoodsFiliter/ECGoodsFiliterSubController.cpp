/*
 * Slides a list of one option's sub-conditions in over the filter panel and reports the row
 * chosen. showWithItemModel stores the option and its position in the view model, and the table
 * callbacks read the option back from there, so one panel can serve many options. show() draws
 * what the option already holds and fetches only when its list is empty. Choosing a row marks it,
 * passes it to selectedSubItemBlock and slides the panel back to the frame recorded on opening.
 */
#include "ECGoodsFiliterSubController.h"

#include "ECGoodsFiliterStyle.h"
#include "ECGoodsSubFiliterCell.h"
#include "ECGoodsSubFiliterSectionHeaderView.h"
#include "PZAnimationClock.h"
#include "QNTableView.h"

#include <QVariantAnimation>

namespace GFS = ECGoodsFiliterStyle;

ECGoodsFiliterSubController::ECGoodsFiliterSubController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECGoodsFiliterSubController::~ECGoodsFiliterSubController() = default;

ECGoodsFiliterSubViewModel *ECGoodsFiliterSubController::viewModel()
{
    // Created on first use and then kept, so the option, section and item index set before show()
    // are still there when a row is chosen.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGoodsFiliterSubViewModel>(this);
    return m_viewModel.get();
}

void ECGoodsFiliterSubController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    GFS::setBackground(this, GFS::white());
    tableView()->setSeparatorColor(GFS::theme(GFS::kAssistSevenId));
}

// The three values must be in place before show(), which reads the option at once. Section and
// item index are not used for drawing; they go back with the choice, so the filter page knows
// which chip it belongs to.
void ECGoodsFiliterSubController::showWithItemModel(const ECGoodsFiliterItemModelPtr &itemModel, qint64 section, qint64 itemIndex)
{
    viewModel()->itemModel = itemModel;
    viewModel()->section = section;
    viewModel()->itemIndex = itemIndex;
    show();
}

void ECGoodsFiliterSubController::show()
{
    loadViewIfNeeded();
    // Recorded only when going from closed to open. Taken while open, it would be the open frame,
    // and subDismiss would have nowhere to return to.
    if (!m_open)
        orginFrame = geometry();
    m_open = true;
    QRect target = orginFrame;
    // Only the left edge moves and the size stays. A frame parked at x 375 and 330 wide moves to x
    // 45, so its right side meets the page's edge at 375.
    target.moveLeft(GFS::kStripWidth);
    raise();
    QWidget::show();
    slideTo(target);
    // The default choice is set before the reload so that the rows are drawn with it. Reloading at
    // once also replaces the previous option's title and rows before any fetch.
    viewModel()->setDefaultSelectedItem(viewModel()->itemModel ? viewModel()->itemModel->subModelList
                                                               : QList<ECGoodsFiliterItemModelPtr>());
    tableView()->reloadData();
    const ECGoodsFiliterItemModelPtr option = viewModel()->itemModel;
    // An option that already has its sub-conditions needs no request. One whose list is still
    // empty, after a failure for instance, is asked for again at the next showing.
    if (!option || !option->subModelList.isEmpty())
        return;
    showLoading();
    QPointer<ECGoodsFiliterSubController> self(this);
    viewModel()->getSubConditionsSuccessBlock(
        [self, option] {
            if (!self)
                return;
            self->hideLoading();
            // The panel may show another option by now; it redraws what it shows.
            self->tableView()->reloadData();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

// Closes the panel; a second call does nothing. isOpen() turns false as the way back starts, so a
// swipe during the slide counts for the filter page. The widget is not hidden, only moved back to
// its recorded frame.
void ECGoodsFiliterSubController::subDismiss()
{
    if (!m_open)
        return;
    m_open = false;
    slideTo(orginFrame);
}

void ECGoodsFiliterSubController::backAction()
{
    subDismiss();
}

void ECGoodsFiliterSubController::slideTo(const QRect &frame)
{
    // A running slide is stopped first, or two animations would set the geometry in turn. The new
    // one starts from the current geometry, so a panel turned back halfway carries on from where
    // it is.
    if (m_slide)
        m_slide->stop();
    const int ms = PZAnimationClock::milliseconds(GFS::kSlideMs / 1000.0);
    // Without a duration the frame is set directly and no animation is made.
    if (ms <= 0) {
        setGeometry(frame);
        return;
    }
    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(geometry());
    slide->setEndValue(frame);
    slide->setDuration(ms);
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setGeometry(value.toRect()); });
    m_slide = slide;
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// The panel has a single section, so its header is looked up at section 0 and its rows in that
// same section. Both lookups give null while the views are not loaded.
ECGoodsSubFiliterSectionHeaderView *ECGoodsFiliterSubController::headerView() const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECGoodsSubFiliterSectionHeaderView *>(const_cast<ECGoodsFiliterSubController *>(this)->tableView()->headerViewForSection(0));
}

ECGoodsSubFiliterCell *ECGoodsFiliterSubController::rowCell(int row) const
{
    if (!isViewLoaded())
        return nullptr;
    return qobject_cast<ECGoodsSubFiliterCell *>(const_cast<ECGoodsFiliterSubController *>(this)->tableView()->cellForRowAtIndexPath({0, row}));
}

int ECGoodsFiliterSubController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    const ECGoodsFiliterItemModelPtr option = viewModel()->itemModel;
    // No option set means an empty table, as does an option whose sub-conditions have not arrived.
    return option ? int(option->subModelList.size()) : 0;
}

QNTableViewCell *ECGoodsFiliterSubController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGoodsSubFiliterCell>(tableView);
    const ECGoodsFiliterItemModelPtr option = viewModel()->itemModel;
    // The row is checked against the list as it is now; a row beyond its end gives a cell without
    // a model.
    if (option && indexPath.row < option->subModelList.size())
        cell->setItemModel(option->subModelList.at(indexPath.row));
    return cell;
}

double ECGoodsFiliterSubController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return GFS::kSubRowHeight;
}

double ECGoodsFiliterSubController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // The panel starts at the very top of the page, so its header also takes in the status bar's
    // height, which the filter page covers with a separate strip.
    return GFS::kSubHeaderHeight + GFS::statusBarHeight();
}

double ECGoodsFiliterSubController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return GFS::kSectionFooterHeight;
}

QWidget *ECGoodsFiliterSubController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    // A new header is made for each request, with the title of the option currently set, so a
    // reload is enough to change the title.
    auto *header = new ECGoodsSubFiliterSectionHeaderView(GFS::statusBarHeight());
    const ECGoodsFiliterItemModelPtr option = viewModel()->itemModel;
    header->titleLabel()->setText(option ? option->title : QString());
    QPointer<ECGoodsFiliterSubController> self(this);
    header->backBlock = [self] {
        if (self)
            self->backAction();
    };
    return header;
}

QWidget *ECGoodsFiliterSubController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return new QWidget;
}

// Reports a choice and closes. If the panel was opened for item 2 of section 1, a tap on row 3
// hands over the fourth sub-condition with section 1 and item index 2.
void ECGoodsFiliterSubController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(tableView, indexPath);
    ECGoodsFiliterSubViewModel *vm = viewModel();
    if (!vm->itemModel || indexPath.row >= vm->itemModel->subModelList.size())
        return;
    // The row is marked before the block runs, so the filter page receives the sub-condition with
    // its state already updated.
    vm->setSelectedStatus(indexPath.row);
    const ECGoodsFiliterItemModelPtr chosen = vm->itemModel->subModelList.at(indexPath.row);
    // The page takes the choice before the way back starts, so its header and chips can be redrawn
    // by the time the panel uncovers them.
    if (selectedSubItemBlock)
        selectedSubItemBlock(chosen, vm->section, vm->itemIndex);
    subDismiss();
}

#include "moc_ECGoodsFiliterSubController.cpp"
