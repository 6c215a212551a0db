/*
 * Shows customer groups in a table, in one of two modes set by the view model's
 * isFromSearchController flag. In the plain mode viewDidLoad adds a floating tip card, and
 * layoutTip makes the table footer tall enough for the rows to scroll clear of it. In search mode
 * there is no card, and loading starts through loadDataWithSearchKey. The flag is read in
 * viewDidLoad, so it has to be set before that runs, as
 * getSubViewControllerOfSearchControllerWithVc does right after making a list. The store passes on
 * to the search list and to the customer list a tap opens.
 */
#include "ECCustomerGroupController.h"

#include "ECCusmainSearchController.h"
#include "ECCustomerGroupBottomTipView.h"
#include "ECCustomerGroupCell.h"
#include "ECMyCustomerStyle.h"
#include "ECMyCustomerViewController.h"
#include "PZIphoneAdaptation.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNTableView.h"
#include "UIScreen_PZ.h"

#include <QGraphicsDropShadowEffect>

#include <algorithm>
#include <cmath>

namespace {
// The footer's height without the card, and the least it may have with it.
constexpr int kGroupFooterHeight = 50;
// Clear space between the last group and the floating tip card (its shadow included).
constexpr int kGroupTipGap = 12;

// The tip card's top in the list: H − B − 12 − 40 − (S + 44) − 44 − 42, the screen's height less
// the bottom safe area B, the card's 12 margin and its 40, the navigation bar (the status bar S
// and 44), the page's tab menu and the tab bar. A hidden status bar counts 44 on a device with a
// bottom safe area, else 20.
int groupTipTop()
{
    // Example: a screen 812 high with a safe area and a status bar of 44 gives 812 − 34 − 12 − 40
    // − 88 − 44 − 42 = 552; one of 667 without a safe area and a bar of 20 gives 465.
    const bool safeArea = PZIphoneAdaptation::isIPhoneX();
    const double statusBar = UIScreen_PZ::statusBarFrameHeight();
    const double s = statusBar > 0 ? statusBar : (safeArea ? 44 : 20);
    const double b = safeArea ? 34 : 0;
    return int(std::lround(QNScreen::mainScreenHeight() - b - 12 - ECMyCustomerStyle::kTipHeight - (s + 44) - 44 - 42));
}

// Sets the footer widget and the height the table keeps for it together, as the two must agree.
// Without a footer widget only the table's value changes.
void setGroupFooterHeight(QNTableView *table, int height)
{
    if (QWidget *footer = table->tableFooterView())
        footer->setFixedHeight(height);
    table->setTableFooterViewHeight(height);
}
} // namespace

ECCustomerGroupController::ECCustomerGroupController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECCustomerGroupController::~ECCustomerGroupController() = default;

ECCustomerGroupViewModel *ECCustomerGroupController::viewModel()
{
    // Made on first use, so callers can set the mode, placeholder or key before the page has
    // loaded its view.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerGroupViewModel>(this);
    return m_viewModel.get();
}

void ECCustomerGroupController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    auto *footer = new QWidget;
    footer->setFixedHeight(kGroupFooterHeight);
    table->setTableFooterView(footer);
    table->setTableFooterViewHeight(kGroupFooterHeight);
    if (!viewModel()->isFromSearchController)
        addBottomTipView();
}

void ECCustomerGroupController::tableHeaderBeginRefreshing()
{
    // The result list waits for the first search.
    if (viewModel()->isFromSearchController)
        return;
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

QString ECCustomerGroupController::noDataShowDetailContent()
{
    if (viewModel()->isFromSearchController)
        return viewModel()->getEmptyAttrutedString().text;
    return QStringLiteral("管理员暂未设置客群数据");
}

bool ECCustomerGroupController::descriptionIsMarkupForEmptyDataSet(QNTableView *)
{
    // Has to agree with descriptionForEmptyDataSet, which returns unescaped plain text outside
    // search mode and HTML in it.
    return viewModel()->isFromSearchController;
}

QString ECCustomerGroupController::descriptionForEmptyDataSet(QNTableView *)
{
    if (!viewModel()->isFromSearchController)
        return noDataShowDetailContent();
    // keyLocation and keyLength cut the text into three runs: with 4 and 3, characters 0 to 3 are
    // plain, 4 to 6 take the theme colour and the rest from 7 is plain again.
    const ECCustomerGroupViewModel::EmptyText empty = viewModel()->getEmptyAttrutedString();
    const auto run = [](const QString &text, const QColor &color) {
        // Both strings go into one arg call, which replaces in a single pass, so a "%1" typed in
        // the searched name stays as it is.
        return QStringLiteral("<span style=\"color:%1;font-size:13px;\">%2</span>").arg(color.name(), text.toHtmlEscaped());
    };
    const QColor plain = ECMyCustomerStyle::hex(ECMyCustomerStyle::kEmptyTextHex);
    // Without pre-wrap, rich text would collapse repeated spaces in the searched name.
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    html += run(empty.text.left(empty.keyLocation), plain);
    html += run(empty.text.mid(empty.keyLocation, empty.keyLength), ECMyCustomerStyle::theme(ECMyCustomerStyle::kMainOneId));
    html += run(empty.text.mid(empty.keyLocation + empty.keyLength), plain);
    return html + QStringLiteral("</span>");
}

void ECCustomerGroupController::loadDataWithSearchKey(const QString &searchKey)
{
    // Set before the refresh, since the rows built afterwards hand this key to their cells.
    viewModel()->searchKey = searchKey;
    // Calls the base version directly, because this class's own override returns at once in search
    // mode.
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

ECCustomerGroupController *ECCustomerGroupController::getSubViewControllerOfSearchControllerWithVc(
    ECCustomerGroupController *controller)
{
    // A list of the given one's class (a derived list searches as itself).
    QObject *made = controller ? controller->metaObject()->newInstance() : nullptr;
    auto *list = qobject_cast<ECCustomerGroupController *>(made);
    // Reached when no list was given, when the class has no constructor that newInstance can
    // invoke, or when the object made is of another type; a plain group list then takes its place.
    // Deleting null is harmless.
    if (!list) {
        delete made;
        list = new ECCustomerGroupController;
    }
    list->viewModel()->isFromSearchController = true;
    if (controller)
        list->setStore(controller->m_store);
    // Returned without a parent, so the caller has to embed it or delete it.
    return list;
}

void ECCustomerGroupController::didClickSearchBarAction()
{
    // A guarded pointer, so the check after open also holds if the list has been destroyed by
    // then.
    QPointer<ECCustomerGroupController> results = getSubViewControllerOfSearchControllerWithVc(this);
    QWidget *pushed = ECCusmainSearchController::open(
        this, {viewModel()->getTitleOfSearchController(), results.data(),
               viewModel()->getInputPlaceholderOfSearchController()});
    // The search page owns the list it embeds; a list nobody took is dropped.
    if (!pushed && results && !results->parent())
        delete results.data();
}

// ---- rows

int ECCustomerGroupController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECCustomerGroupController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECCustomerGroupCell::cellFromTableView<ECCustomerGroupCell>(table);
    // Set ahead of the model, so the key is in place by the time setBaseModel runs.
    cell->searchKey = viewModel()->searchKey;
    if (const ECCustomerGroupModelPtr group = viewModel()->groupAt(indexPath.row))
        cell->setBaseModel(group);
    return cell;
}

double ECCustomerGroupController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // An index without a group gets a flat 50, as there is nothing to measure. For the others a
    // cellHeight of 0 or less means not measured yet.
    const ECCustomerGroupModelPtr group = viewModel()->groupAt(indexPath.row);
    if (!group)
        return 50;
    // Measured once per row and kept in the row.
    if (group->cellHeight <= 0)
        group->cellHeight = ECCustomerGroupCell::heightFor(*group, table->width());
    return group->cellHeight;
}

ECCustomerGroupCell *ECCustomerGroupController::cellAt(int row)
{
    // Null when the table returns no cell for the row.
    return qobject_cast<ECCustomerGroupCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECCustomerGroupController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECCustomerGroupModelPtr group = viewModel()->groupAt(indexPath.row);
    if (!group)
        return;
    // The customer list filters by a list of ids, so the single id is wrapped in one.
    ECMyCustomerViewController::open(
        this, {.title = group->crowdName, .crowdIdList = QVariantList{group->crowdId}, .store = m_store});
}

// ---- the tip card

void ECCustomerGroupController::addBottomTipView()
{
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("groupTipContainer"));
    auto *shadow = new QGraphicsDropShadowEffect(container);
    // The alpha comes to 0.06 and the blur radius below to 10.
    shadow->setColor(QColor::fromRgbF(0, 0.4588235294117647, 1, 0.3 * 0.2));
    shadow->setOffset(0, 4);
    shadow->setBlurRadius(5 * 2);
    container->setGraphicsEffect(shadow);
    auto *card = new ECCustomerGroupBottomTipView(container);
    // The callback is stored in the card, so it captures guarded pointers and no raw ones.
    QPointer<QWidget> holder = container;
    QPointer<QNTableView> table = tableView();
    card->closeBlock = [holder, table] {
        // Deletion is deferred because the card, and with it this callback, is a child of the
        // container; deleting at once would destroy the callback while it runs. Once the container
        // is gone m_tipContainer reads null, and layoutTip leaves the footer alone.
        if (holder)
            holder->deleteLater();
        if (table)
            setGroupFooterHeight(table, kGroupFooterHeight);
    };
    // Both pointers must be set before layoutTip, which does nothing while m_tipContainer is null.
    m_tipContainer = container;
    m_tipView = card;
    layoutTip();
    container->show();
    container->raise();
}

void ECCustomerGroupController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutTip();
}

// Clamps the card's top to the list, then derives the footer from it. With a list 600 high and a
// wanted top of 552, the top stays 552 and the footer is 600 − 552 + 12 = 60. With a list 500 high
// the top drops to 460 and the footer is 52. The inner max keeps the upper bound from going below
// 0, which std::clamp requires.
void ECCustomerGroupController::layoutTip()
{
    if (!m_tipContainer)
        return;
    // Kept within a list shorter than the screen's bars leave.
    const int y = std::clamp(groupTipTop(), 0, std::max(0, height() - ECMyCustomerStyle::kTipHeight));
    m_tipContainer->setGeometry(ECMyCustomerStyle::kTipSide, y, std::max(0, width() - 2 * ECMyCustomerStyle::kTipSide),
                                ECMyCustomerStyle::kTipHeight);
    // The list ends above the card, so its last group can be scrolled clear of it.
    setGroupFooterHeight(tableView(), std::max(kGroupFooterHeight, height() - y + kGroupTipGap));
    // The container has no layout, so the card is sized to it by hand.
    if (m_tipView)
        m_tipView->setGeometry(m_tipContainer->rect());
    m_tipContainer->raise();
}

#include "moc_ECCustomerGroupController.cpp"
