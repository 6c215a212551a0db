/*
 * Runs the customer ranking page: a table whose callbacks read straight from one view model, a
 * title menu over that same view model, and two bar buttons for search and for the explanation
 * pop-up. viewDidLoad builds the menu and the buttons once the base has run. The menu's callback
 * starts a header refresh; when a load finishes, the base handles it first and a header load then
 * updates the menu's subtitle. The view model and the pop-up are made on first use, so neither
 * depends on viewDidLoad.
 */
#include "ECGroupBuyCustomsController.h"

#include "CALayer_PZ.h"
#include "ECGroupBuyAwardViewModel.h"
#include "ECGroupBuyCustomsCell.h"
#include "ECGroupBuyCustomsSearchController.h"
#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyRankMenu.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QHBoxLayout>

ECGroupBuyCustomsController::ECGroupBuyCustomsController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECGroupBuyCustomsController::~ECGroupBuyCustomsController() = default;

ECGroupBuyCustomViewModel *ECGroupBuyCustomsController::viewModel()
{
    // Built on the first call, so a table callback that arrives before viewDidLoad still gets a
    // model. Later calls return the same object, which the page keeps owning.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyCustomViewModel>(this);
    return m_viewModel.get();
}

ECStatisticsDesMonostratumController *ECGroupBuyCustomsController::desMonostratumController()
{
    // The QPointer reads null once the pop-up has been destroyed, so the next call builds a new
    // one instead of returning a dangling pointer. As a child of the page it is deleted with it.
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

void ECGroupBuyCustomsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    ECGroupBuyDataStyle::setBackground(this, ECGroupBuyDataStyle::white());
    tableView()->setSeparatorColor(Qt::transparent);
    // A rounded list without a scroll indicator, inset from the page.
    tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CALayer_PZ::setCornerRadius(tableView(), ECGroupBuyDataStyle::kRankTableRadius);
    // The menu and button callbacks capture this guarded pointer and do nothing once the page is
    // gone; a captured `this` would dangle.
    QPointer<ECGroupBuyCustomsController> self(this);
    m_menu = new ECGroupBuyRankMenu(this, QStringLiteral("我的客户"), viewModel(), [self] {
        if (self)
            self->tableHeaderBeginRefreshing();
    });

    // One bar item carries both buttons, so they sit side by side in a container that serves as
    // that item's view.
    auto *container = new QWidget;
    auto *layout = new QHBoxLayout(container);
    // The pair keeps clear of the screen's right edge, with room between its two buttons.
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setSpacing(6);
    const QString searchImage = QStringLiteral("ECSearch_Big");
    QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(searchImage, searchImage, [self](QAbstractButton *) {
        if (self)
            ECGroupBuyCustomsSearchController::open(self, {});
    });
    const QString desImage = QStringLiteral("ECStatistics_Des_Big");
    QNBarButtonItem *des = UIBarButtonItem_Extension::itemWithImageName(desImage, desImage, [self](QAbstractButton *button) {
        if (self)
            self->desBtnAction(button, self->viewModel()->myCustomDes);
    });
    search->customView()->setObjectName(QStringLiteral("customsSearchButton"));
    des->customView()->setObjectName(QStringLiteral("customsDesButton"));
    // The cast gives null if the item's view is not a button, and searchButton() then returns
    // null.
    m_searchButton = qobject_cast<QAbstractButton *>(search->customView());
    m_desButton = qobject_cast<QAbstractButton *>(des->customView());
    layout->addWidget(search->customView());
    layout->addWidget(des->customView());
    // Sizes the container from its layout before it goes into the bar: two buttons 30 wide would
    // give 30 + 6 + 30 + 10 = 76.
    container->adjustSize();
    auto *item = new QNBarButtonItem(container, this);
    // The layout has taken over the views of the two items. Making the items children of the
    // combined one ties their lifetime to it.
    search->setParent(item);
    des->setParent(item);
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

void ECGroupBuyCustomsController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    using namespace ECGroupBuyDataStyle;
    // Inset at the top and both sides but flush with the bottom: with a side of 15 and a top of
    // 10, a page of 375 by 600 gets a list of 345 by 590.
    tableView()->setGeometry(kRankTableSide, kRankTableTop, width() - 2 * kRankTableSide, height() - kRankTableTop);
}

ECGroupBuyCustomsCell *ECGroupBuyCustomsController::cellAt(int row)
{
    // Null when the table has no cell for the row or the cell is of another type.
    return qobject_cast<ECGroupBuyCustomsCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECGroupBuyCustomsController::desBtnAction(QWidget *button, const QStringList &descriptionDes)
{
    if (!button)
        return;
    // The button need not be a descendant of the page, so its centre goes up to the shared window
    // and back down into page coordinates. For a page starting at 64 and a button centred at 42, y
    // is 42 - 64 = -22, and the pop-up receives -17.
    const QPoint centre = mapFrom(window(), button->mapTo(window(), button->rect().center()));
    desMonostratumController()->showToController(this, ECGroupBuyAwardViewModel::safeExplanations(descriptionDes),
                                                 centre.y() + 5);
}

int ECGroupBuyCustomsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGroupBuyCustomsController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyCustomsCell::cellFromTableView<ECGroupBuyCustomsCell>(table);
    // Rows count from 0 and ranks from 1, so row 0 gets 1 and row 9 gets 10.
    cell->rangk = indexPath.row + 1;
    // value() yields a default element for a row beyond the list, where operator[] would be out of
    // range.
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    return cell;
}

double ECGroupBuyCustomsController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECGroupBuyDataStyle::kCustomRowHeight;
}

// Tapping a row does nothing on this page.
void ECGroupBuyCustomsController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) {}

void ECGroupBuyCustomsController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // The menu is created late in viewDidLoad, so a load that finishes earlier finds it null.
    // Loading further rows leaves the subtitle alone.
    if (isHeader && m_menu)
        m_menu->updateSubtitle();
}

#include "moc_ECGroupBuyCustomsController.cpp"
