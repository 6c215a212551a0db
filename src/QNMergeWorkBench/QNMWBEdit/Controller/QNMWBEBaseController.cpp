/*
 * Builds a module's sub-editor from two views over one view model: a card of tiles drawn from
 * itemList and a table with one grid row per catalogue group. The page is created by class name,
 * given its module before it is pushed, and then loads the catalogue while the chosen tiles are
 * already on show. Taps from either grid come back queued into clickItemWithType, which changes
 * the view model first and then touches just the tiles concerned. Edits stay in itemList until
 * finishedAction copies them into the shared module and calls backBlock. Geometry for the card,
 * the table and the bottom bar comes from place(), which is run again on resizes and list changes.
 */
#include "QNMWBEBaseController.h"

#include "PZButton.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNLine.h"
#include "QNMWBEditCell.h"
#include "QNMWBPublicHeaderView.h"
#include "QNMWBTileGrid.h"
#include "QNMWBTiles.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIScrollView_Addition.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {
namespace mwbs = QNMergeWorkBenchStyle;
constexpr int kSubEditTableGap = 10;

// One catalogue group's row: its entries marked to add or as already chosen; a tap on one
// that may be added reports it.
class QNMWBESubCell : public QNBaseTableViewCell
{
public:
    // The identifier has to match the one used to dequeue in tableViewCellForRowAtIndexPath, which
    // casts the result to this class without a check.
    QNMWBESubCell() : QNBaseTableViewCell(CellStyle::Default, QStringLiteral("QNMWBESubCell"))
    {
        setShowsSeparator(false);
        UIView_PZ::setBackgroundColor(contentView(), QBrush(Qt::white));
        m_grid = new QNMWBTileGrid(contentView());
        m_grid->numberOfItemsBlock = [this] { return m_group ? int(m_group->menuList.size()) : 0; };
        // Records the mark each tile is drawn with, growing the list as tiles are asked for, so
        // that refreshMarks can later tell which tiles are out of date.
        m_grid->cellForItemBlock = [this](QNMWBTileGrid *grid, int index) {
            const QNMWBItemBaseModel &entry = m_group->menuList.at(index);
            if (m_shownMarks.size() <= index)
                m_shownMarks.resize(index + 1);
            m_shownMarks[index] = entry.isSelected;
            return qnmwbEditTile(grid, m_group->moduleType(), entry, entry.isSelected ? QNMWBTileFlag::Selected : QNMWBTileFlag::Add);
        };
        // An entry already chosen does not answer a tap here; it is taken out through its tile in
        // the card above.
        m_grid->didSelectItemBlock = [this](int index) {
            if (m_group && index < m_group->menuList.size() && !m_group->menuList.at(index).isSelected && clickItemBlock)
                clickItemBlock(m_group->menuList.at(index));
        };
    }
    std::function<void(const QNMWBItemBaseModel &entry)> clickItemBlock;
    QNMWBTileGrid *grid() const { return m_grid; }
    // The tiles whose mark no longer says what is chosen told again; the rest stay as they are.
    void refreshMarks()
    {
        if (!m_group)
            return;
        // Bounded by both counts, because the grid may still hold the number of tiles from its
        // last reload. A tile with no recorded mark counts as changed. With marks {false, true,
        // false} and entry 0 just chosen, only tile 0 is reloaded.
        for (int i = 0; i < m_group->menuList.size() && i < m_grid->itemCount(); ++i) {
            if (i >= m_shownMarks.size() || m_shownMarks.at(i) != m_group->menuList.at(i).isSelected)
                m_grid->reloadItem(i);
        }
    }

protected:
    void dataFill(const QNBaseModelPtr &model) override
    {
        // The cast is unchecked, so the cell must be given a catalogue group and no other model.
        // The old marks are cleared because they belong to the group the recycled cell showed
        // before, and the layout is set before the tiles are filled.
        m_group = std::static_pointer_cast<QNMWBEditSubPageModel>(model);
        m_shownMarks.clear();
        place();
        m_grid->reloadData();
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QNBaseTableViewCell::resizeEvent(event);
        place();
    }

private:
    // Runs on both filling and resizing, since the tile layout depends on the row's width as well
    // as on the group's settings. The grid's width is clamped at 0 for a row narrower than its two
    // margins.
    void place()
    {
        if (!m_group)
            return;
        const QNMWBECustomModel &c = m_group->customModel();
        const int w = contentView()->width();
        qnmwbEditLayOutGrid(m_grid, c, w, m_group->menuList.size(), c.editCollectionViewLDis, c.editCollectionViewRDis);
        m_grid->setGeometry(int(c.editCollectionViewLDis), 0, qMax(0, int(w - c.editCollectionViewLDis - c.editCollectionViewRDis)),
                            contentView()->height());
    }

    QNMWBEditSubPageModelPtr m_group;
    QNMWBTileGrid *m_grid = nullptr;
    QList<bool> m_shownMarks; // the mark each tile was filled with
};
} // namespace

// An empty name, a name that creates nothing and an object of another class all end as a null page
// and take the missing-page branch. The arguments are set before the push because viewDidLoad
// reads the module's settings from the view model.
QWidget *QNMWBEBaseController::open(QWidget *from, const Args &args, bool animated)
{
    const QString name = args.editModel ? args.editModel->editCustomModel().editVCClsName : QString();
    auto *page = qobject_cast<QNMWBEBaseController *>(name.isEmpty() ? nullptr : QNClassRegistry::instance().create(name));
    if (!page)
        return QNJumpVCViewModel::showMissingPage(from, name);
    page->setArgs(args);
    return QNJumpVCViewModel::pushPage(from, page, animated, name);
}

// The module has to be in the view model before takeItemsOfModule runs, as the chosen list is
// taken from it.
void QNMWBEBaseController::setArgs(const Args &args)
{
    backBlock = args.backBlock;
    viewModel()->editModel = args.editModel;
    viewModel()->takeItemsOfModule();
    setWindowTitle(QStringLiteral("添加%1").arg(args.editModel ? args.editModel->moduleName : QString()));
}

QNMWBEBaseController::QNMWBEBaseController(QWidget *parent) : QNBaseGeneralTableController(1, parent) {}

QNMWBEBaseController::~QNMWBEBaseController() = default;

// Created on first use, so setArgs can fill it before the page has loaded. Code that reads
// m_viewModel directly, such as place(), does not create it.
QNMWBEBaseViewModel *QNMWBEBaseController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBEBaseViewModel>(this);
    return m_viewModel.get();
}

// Looked up by object name inside the bar, so the result is null until viewDidLoad has built the
// bar.
PZButton *QNMWBEBaseController::finishButton() const
{
    return m_bottomBar ? m_bottomBar->findChild<PZButton *>(QStringLiteral("PZBarRightButton")) : nullptr;
}

PZButton *QNMWBEBaseController::cancelButton() const
{
    return m_bottomBar ? m_bottomBar->findChild<PZButton *>(QStringLiteral("PZBarLeftButton")) : nullptr;
}

// Depends on the number of chosen entries, so the card may change height with an add or a removal.
// The view model must already exist; place() checks that before calling.
double QNMWBEBaseController::cardHeight() const
{
    const QNMWBEModelPtr &module = m_viewModel->editModel;
    return module ? module->chosenCardHeight(m_viewModel->itemList.size()) : 0;
}

void QNMWBEBaseController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(mwbs::hex(mwbs::kCardBackground)));
    // The address and list key come from virtual methods of the concrete page, which is why they
    // are read here: during the base constructor the subclass's overrides are not yet in effect.
    viewModel()->requestUrl = getRequestUrl();
    viewModel()->listKey = listKey();
    const QNMWBEModelPtr module = viewModel()->editModel;
    const QNMWBECustomModel settings = module ? module->editCustomModel() : QNMWBECustomModel();

    m_card = new QWidget(this);
    UIView_PZ::setBackgroundColor(m_card, QBrush(Qt::white));
    m_cardHeader = new QNMWBPublicHeaderView(m_card);
    m_cardHeader->setUpWithType(QNMWBPublicHeaderView::TypeTitle);
    m_cardHeader->setUpTitle(QStringLiteral("已添加"), settings.editVCSubName);
    m_chosenScroll = new QScrollArea(m_card);
    m_chosenScroll->setFrameShape(QFrame::NoFrame);
    m_chosenScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chosenScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chosenScroll->setWidgetResizable(false);
    UIView_PZ::setBackgroundColor(m_chosenScroll->viewport(), QBrush(Qt::white));
    m_chosenGrid = new QNMWBTileGrid;
    m_chosenScroll->setWidget(m_chosenGrid);
    m_chosenGrid->numberOfItemsBlock = [this] { return int(viewModel()->itemList.size()); };
    m_chosenGrid->cellForItemBlock = [this](QNMWBTileGrid *grid, int index) {
        return qnmwbEditTile(grid, viewModel()->editModel->moduleType(), viewModel()->itemList.at(index), QNMWBTileFlag::Delete);
    };
    m_chosenGrid->didSelectItemBlock = [this](int index) {
        // Queued because the removal takes away the very tile whose tap the grid is still
        // handling. With this page as the context object, Qt drops the call if the page is
        // destroyed first.
        const int at = index;
        QMetaObject::invokeMethod(this, [this, at] { clickItemWithType(2, {}, at); }, Qt::QueuedConnection);
    };
    m_chosenGrid->moveItemBlock = [this](int from, int to) {
        // The list takes the new order at once, while the redraw waits until the grid has finished
        // handling the drop.
        viewModel()->moveItem(from, to);
        QMetaObject::invokeMethod(this, [this] { reloadChosen(); }, Qt::QueuedConnection);
    };
    m_emptyView = new QWidget(m_card);
    UIView_PZ::setBackgroundColor(m_emptyView, QBrush(Qt::white));
    m_emptyLabel = new QLabel(settings.editEmptyTitle, m_emptyView);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setFont(mwbs::font(12));
    QPalette palette = m_emptyLabel->palette();
    palette.setColor(QPalette::WindowText, mwbs::hex(mwbs::kNoticeTimeText));
    m_emptyLabel->setPalette(palette);
    m_card->show();

    // The callbacks below can outlive the page, for example when the catalogue answers after the
    // user has left, so they hold a guarded pointer and test it first.
    QPointer<QNMWBEBaseController> self(this);
    m_bottomBar = PZButton::bottomTooBarView(QStringLiteral("取消"), QStringLiteral("完成"), [self](PZButton *, int index) {
        if (!self)
            return;
        if (index == 0)
            self->cancelAction();
        else
            self->finishedAction();
    });
    m_bottomBar->setParent(this);
    m_bottomBar->show();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    // Shows the entries already chosen without waiting for the catalogue request below.
    reloadChosen();

    showLoading();
    // A failed request takes the loading sign away but leaves the table as it was; the card and
    // the bottom bar do not depend on the answer.
    viewModel()->requestEditPageWithCompleteBlock([self](bool success) {
        if (!self)
            return;
        self->hideLoading();
        if (success)
            self->tableView()->reloadData();
    });
}

// The table is given its parent before place() runs, since place() finds it with findChild. If the
// card does not exist yet, place() returns early and the reloadChosen call in viewDidLoad does the
// positioning.
void QNMWBEBaseController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    table->show();
    place();
}

void QNMWBEBaseController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    place();
}

// Redraws the whole card, for opening and after a drag; single adds and removals go through
// clickItemWithType instead. place() comes first so that the tiles are built with the current
// columns and item size.
void QNMWBEBaseController::reloadChosen()
{
    if (!m_chosenGrid)
        return;
    m_emptyView->setVisible(viewModel()->itemList.isEmpty());
    place();
    m_chosenGrid->reloadData();
}

// Lays out everything from the page's size, the module type's settings and the number of chosen
// entries. It does nothing until the card and the module are there, and can be called any number
// of times.
void QNMWBEBaseController::place()
{
    if (!m_card || !m_viewModel || !m_viewModel->editModel)
        return;
    const QNMWBECustomModel &c = m_viewModel->editModel->editCustomModel();
    const int w = width();
    const int card = int(std::lround(cardHeight()));
    m_card->setGeometry(0, 0, w, card);
    UIView_PZ::setCornerRadius(m_card, 8, UIRectCorner::allCorners);
    const int header = int(c.cellHeaderHeight);
    m_cardHeader->setGeometry(0, 0, w, header);
    // Has to come before the line count below, which reads the grid's columns and item size.
    qnmwbEditLayOutGrid(m_chosenGrid, c, w, m_viewModel->itemList.size(), c.editCollectionViewLDis, c.editCollectionViewRDis);
    const int areaWidth = qMax(0, int(w - c.subEditCVLDis - c.subEditCVRDis));
    // What the card has left under its header: a card of 200 with a header of 44 and a
    // subEditCVBHeight of 12 gives 144. The result is never below 0.
    const int areaHeight = qMax(0, card - header - int(c.subEditCVBHeight));
    m_chosenScroll->setGeometry(int(c.subEditCVLDis), header, areaWidth, areaHeight);
    // Function cards keep every card on its own line and scroll past the lines shown; the other
    // types never hold more than their card shows.
    const bool scrolls = m_viewModel->editModel->moduleType() == QNMWBEModel::CustomModules;
    // Division rounded up: 9 entries in 4 columns give (9 + 3) / 4 = 3 lines. The divisor is kept
    // at 1 or more so that a grid without columns does not divide by zero.
    const int lines = int((m_viewModel->itemList.size() + m_chosenGrid->columns() - 1) / qMax(1, m_chosenGrid->columns()));
    const int contentHeight = int(std::ceil(lines * m_chosenGrid->itemSize().height()));
    // The scroll area does not resize its widget, so the grid's size is set here. Content taller
    // than the visible area is what makes scrolling possible; a short list still fills the area.
    m_chosenGrid->resize(areaWidth, scrolls ? qMax(areaHeight, contentHeight) : areaHeight);
    m_emptyView->setGeometry(0, header + int(c.editEmptyTHeight), w, int(c.editEmptyHeight));
    m_emptyLabel->setGeometry(0, 33, w, 14);
    const int barHeight = m_bottomBar ? qMax(m_bottomBar->height(), int(PZButton::frameOf(m_bottomBar).height())) : 0;
    if (m_bottomBar)
        m_bottomBar->setGeometry(0, height() - barHeight, w, barHeight);
    // The table takes what lies between the card and the bar. On a page 800 high with a card of
    // 200 and a bar of 60 it starts at 210 and is 530 high.
    const int top = card + kSubEditTableGap;
    if (QNTableView *table = findChild<QNTableView *>())
        table->setGeometry(0, top, w, qMax(0, height() - barHeight - top));
}

void QNMWBEBaseController::clickItemWithType(uint type, const QNMWBItemBaseModel &newItemModel, int itemIndex)
{
    // One tile in or out of the chosen card, and in the catalogue only the tiles whose mark
    // changed: the other tiles stay as they are and the catalogue is not asked again.
    const bool wasEmpty = viewModel()->itemList.isEmpty();
    if (type == 1) {
        // An empty answer means the entry may be added; otherwise the text is shown and neither
        // the list nor the tiles change.
        const QString refusal = viewModel()->checkProgress();
        if (!refusal.isEmpty()) {
            QNSVP::showSVPWithType(2, refusal, 2, true, nullptr);
            return;
        }
        if (!viewModel()->addItem(newItemModel))
            return;
        // The view model is changed before the grid is told, because the grid reads its count and
        // entries from itemList. The new entry is taken to be the last one.
        if (m_chosenGrid)
            m_chosenGrid->insertItem(int(viewModel()->itemList.size() - 1));
    } else if (type == 2) {
        // The index was taken at the time of the tap and the call arrives queued, so the list may
        // have shrunk since. A second queued tap on the only tile finds index 0 against size 0 and
        // is dropped.
        if (itemIndex < 0 || itemIndex >= viewModel()->itemList.size())
            return;
        viewModel()->removeItemAt(itemIndex);
        if (m_chosenGrid)
            m_chosenGrid->removeItem(itemIndex);
    } else {
        return;
    }
    if (m_chosenGrid) {
        const bool empty = viewModel()->itemList.isEmpty();
        m_emptyView->setVisible(empty);
        // The hint beside "已添加" shows on opening whatever the count; once the card has
        // turned empty or full here it shows exactly while there are tiles.
        if (empty != wasEmpty)
            m_cardHeader->setUpHiddenSubTitle(empty);
        place();
    }
    // Comes after the view model's change, as the rows compare their drawn marks with the entries'
    // current isSelected.
    refreshCatalogueMarks();
    // Heard last, when place() has given the grid its new height; the function-card page scrolls
    // by that geometry. The default block is empty and is skipped.
    if (const std::function<void(uint)> heard = handleFinishedBlock())
        heard(type);
}

// Each group is one row, so row 0 of every section is enough. The dynamic_cast passes over a
// section for which the table returns no cell; such a row takes its marks from the model when it
// is filled.
void QNMWBEBaseController::refreshCatalogueMarks()
{
    QNTableView *table = tableView();
    for (int section = 0; section < viewModel()->dataList().size(); ++section) {
        if (auto *row = dynamic_cast<QNMWBESubCell *>(table->cellForRowAtIndexPath({section, 0})))
            row->refreshMarks();
    }
}

std::function<void(uint action)> QNMWBECustomModulesController::handleFinishedBlock()
{
    QPointer<QNMWBECustomModulesController> self(this);
    return [self](uint action) {
        if (!self || action != 1)
            return;
        const QNMWBEModelPtr module = self->viewModel()->editModel;
        const qsizetype count = self->viewModel()->itemList.size();
        if (!module || count == 0)
            return;
        const QNMWBECustomModel &c = module->editCustomModel();
        // Entries are compared with a number of lines, which works because function cards take one
        // line each. With a limit of 3, the third card does not scroll and the fourth does.
        if (c.hasSubEditMaxLineNum && count <= c.subEditMaxLineNum)
            return;
        QScrollArea *area = self->editCollectionScrollView();
        const QRect last = self->editCollectionView()->frameForItem(int(count - 1));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. A tile at y 180
        // that is 60 high ends at 240; in a viewport of 200 the offset becomes 40. A tile that
        // already fits gives 0.
        UIScrollView_Addition::setContentOffset(area, QPointF(0, qMax(0, last.bottom() + 1 - area->viewport()->height())), true);
    };
}

// The list is written into the module before backBlock is called, so a listener that redraws from
// the module sees the new entries. Without a module the page just closes.
void QNMWBEBaseController::finishedAction()
{
    const QNMWBEModelPtr module = viewModel()->editModel;
    if (module) {
        module->menuList = viewModel()->itemList;
        if (backBlock)
            backBlock(true, module->moduleType(), module->menuList);
    }
    if (auto *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->popViewControllerAnimated(true);
}

// Leaves the module as it was, since the edits exist only in the view model's itemList.
void QNMWBEBaseController::cancelAction()
{
    if (auto *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->popViewControllerAnimated(true);
}

QNTableViewCell *QNMWBEBaseController::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    auto *cell = static_cast<QNMWBESubCell *>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("QNMWBESubCell")));
    if (!cell)
        cell = new QNMWBESubCell;
    QPointer<QNMWBEBaseController> self(this);
    // Set on each use, recycled cells included. The entry is copied into the queued call, which
    // runs after the tap is over because an add reloads the tapped tile.
    cell->clickItemBlock = [self](const QNMWBItemBaseModel &entry) {
        if (self)
            QMetaObject::invokeMethod(self, [self, entry] { if (self) self->clickItemWithType(1, entry, 0); }, Qt::QueuedConnection);
    };
    cell->setBaseModel(viewModel()->groupAt(indexPath.section));
    return cell;
}

double QNMWBEBaseController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const QNMWBEditSubPageModelPtr group = viewModel()->groupAt(indexPath.section);
    // The height calculation is told whether this is the last group: with 4 groups, only section 3
    // passes true. A missing group gets height 0.
    return group ? group->calcCellHeight(indexPath.section == viewModel()->dataList().size() - 1) : 0;
}

double QNMWBEBaseController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    const QNMWBEditSubPageModelPtr group = viewModel()->groupAt(section);
    return group ? group->customModel().cellHeaderHeight : 0;
}

QWidget *QNMWBEBaseController::tableViewViewForHeaderInSection(QNTableView *tableView, int section)
{
    // A missing group still gets a header, of type 1 and with an empty title, so the table is
    // never handed a null view.
    QNMWBPublicHeaderView *header = QNMWBPublicHeaderView::headerView(tableView, 20, section == 0);
    const QNMWBEditSubPageModelPtr group = viewModel()->groupAt(section);
    header->setUpWithType(group ? group->customModel().cellHeaderType : 1);
    header->setUpTitle(group ? group->productName : QString(), QString());
    return header;
}

QWidget *QNMWBEBaseController::tableViewViewForFooterInSection(QNTableView *, int)
{
    auto *footer = new QNLineView(mwbs::hex(mwbs::kEditSectionFooter), nullptr, 0.5);
    // The line is thinner than the footer, which is 1 high, so the edge decides where in it the
    // line is drawn.
    footer->setEdge(Qt::TopEdge);
    return footer;
}

#include "moc_QNMWBEBaseController.cpp"
