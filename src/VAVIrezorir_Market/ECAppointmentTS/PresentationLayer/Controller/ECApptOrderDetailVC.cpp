/*
 * Shows one appointment as a sectioned table above a bottom button, both driven by the view
 * model's detail. viewDidLoad() hands the order number to the view model and loads; each
 * successful load sets up the button by status and redraws the table. The button opens the
 * handling sheet, whose result either reloads the page or pushes the list for linking orders,
 * which reloads it too when it reports back. These callbacks can outlive the page, so they hold it
 * through a QPointer and check it first.
 */
#include "ECApptOrderDetailVC.h"

#include "CTMediator_VAVIrezorir_Market.h"
#include "ECApptDisposeVC.h"
#include "ECApptHandleStyle.h"
#include "ECApptOrderDetailCell.h"
#include "ECAssociatedOrderListVC.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonCell.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"

#include <QPushButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
namespace Style = ECApptHandleStyle;
const QString kApptDetailSpaceReuse = QStringLiteral("ECApptOrderDetailSpace");

// Colours are written with their alpha. A plain name() would drop it and turn the transparent
// border of the filled button into a black one.
QString apptDetailButtonSheet(const QColor &background, const QColor &title, const QColor &border)
{
    return QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:%4px;}")
        .arg(background.name(QColor::HexArgb), title.name(QColor::HexArgb), border.name(QColor::HexArgb))
        .arg(Style::kDetailButtonRadius);
}
} // namespace

ECApptOrderDetailVC::ECApptOrderDetailVC(QWidget *parent) : QNBaseGeneralTableController(0, parent)
{
    setObjectName(QStringLiteral("ECApptOrderDetailVC"));
    // The bar is built with the page and stays hidden until a load says what it offers.
    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    Style::setBackground(m_bottomView, Style::hex(Style::kWhite));
    m_disposeBtn = new QPushButton(QStringLiteral("修改"), m_bottomView);
    m_disposeBtn->setObjectName(QStringLiteral("disposeBtn"));
    m_disposeBtn->setFont(Style::systemFont(15));
    connect(m_disposeBtn, &QPushButton::clicked, this, &ECApptOrderDetailVC::btnAction);
    m_bottomView->hide();
    // The height is set although the bar is hidden, so layouts before the first answer already
    // give the bar and its button their size.
    m_bottomViewHeight = Style::kDetailBarHeight;
}

ECApptOrderDetailVC::~ECApptOrderDetailVC() = default;

ECApptOrderDetailViewModel *ECApptOrderDetailVC::viewModel()
{
    // Made on first use; btnAction() and the table callbacks rely on it never being null.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECApptOrderDetailViewModel>(this);
    return m_viewModel.get();
}

void ECApptOrderDetailVC::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("预约单详情"));
    QPointer<ECApptOrderDetailVC> self(this);
    QNBarButtonItem *back = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("qn_navigtionbar_backBlack"), QStringLiteral("qn_navigtionbar_backBlack"),
        [self](QAbstractButton *) {
            if (self)
                self->backAction();
        });
    QNNavigationViewController::setLeftBarButtonItem(this, back);
    loadTableViewUI();
    // The only place where the number reaches the view model, so the opener has to set
    // reserveOrderId before the view loads, and this line has to stay ahead of loadData().
    viewModel()->reserveOrderId = reserveOrderId;
    loadData();
}

void ECApptOrderDetailVC::loadTableViewUI()
{
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    hideRefreshHeader();
    layoutPage();
}

void ECApptOrderDetailVC::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
}

// Places the table and the bar from the page's size, the opener's type and the bar values set by
// loadBtnUI(). With a height of 800, a home indicator of 34 and a bar of 50, the table ends at
// 716, which is also where the bar begins.
void ECApptOrderDetailVC::layoutPage()
{
    const double homeIndicator = PZIphoneAdaptation::isIPhoneX() ? Style::kHomeIndicator : 0;
    // The room kept under the table follows type as the opener handed it, whereas the bar's own
    // height follows the loaded status.
    const double gap = type == ECApptOrderDetailModel::kStatusClosed ? 0 : Style::kDetailBarHeight;
    tableView()->setGeometry(0, 0, width(), std::max(0, int(height() - homeIndicator - gap)));
    const int barHeight = int(m_bottomViewHeight);
    m_bottomView->setGeometry(0, int(height() - m_disposeViewBottom - barHeight), width(), barHeight);
    // The button never exceeds the bar and is centred in it: a button of 40 in a bar of 50 starts
    // at 5. A bar of height 0 also hides the button.
    const int buttonHeight = std::min(barHeight, Style::kDetailButtonHeight);
    m_disposeBtn->setGeometry(Style::kSide, (barHeight - buttonHeight) / 2, std::max(0, width() - 2 * Style::kSide),
                              buttonHeight);
    m_disposeBtn->setVisible(barHeight > 0);
}

// Used for the first load and again after an outcome was saved or orders were linked, so the
// status, button and rows come from the same fresh answer.
void ECApptOrderDetailVC::loadData()
{
    showLoading();
    QPointer<ECApptOrderDetailVC> self(this);
    viewModel()->loadApptOrderDetailSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->loadBtnUI();
            self->tableView()->reloadData();
        },
        [self] {
            // The network layer has shown the message; what was shown stays.
            if (self)
                self->hideLoading();
        });
}

// Needs a loaded detail, so it runs only from the success branch of loadData(). Every status other
// than closed and open gets the outlined 修改 button.
void ECApptOrderDetailVC::loadBtnUI()
{
    m_disposeViewBottom = PZIphoneAdaptation::isIPhoneX() ? Style::kHomeIndicator : 0;
    const int status = viewModel()->status();
    if (status == ECApptOrderDetailModel::kStatusClosed) {
        // A closed appointment offers no action: the height of 0 makes layoutPage() hide the
        // button.
        m_bottomViewHeight = 0;
        layoutPage();
        return;
    }
    m_bottomViewHeight = Style::kDetailBarHeight;
    m_bottomView->show();
    // Keeps the bar above the table wherever the two overlap.
    m_bottomView->raise();
    if (status == ECApptOrderDetailModel::kStatusOpen) {
        m_disposeBtn->setText(QStringLiteral("处理"));
        m_disposeBtn->setStyleSheet(apptDetailButtonSheet(Style::theme(Style::kMainOneId), Style::hex(Style::kWhite),
                                                          QColor(Qt::transparent)));
    } else {
        m_disposeBtn->setText(QStringLiteral("修改"));
        m_disposeBtn->setStyleSheet(apptDetailButtonSheet(Style::hex(Style::kWhite), Style::theme(Style::kMainOneId),
                                                          Style::theme(Style::kMainOneId)));
    }
    // Has to come last, since it turns the height and bottom distance set above into geometry.
    layoutPage();
}

void ECApptOrderDetailVC::btnAction()
{
    const ECApptOrderDetailModelPtr detail = viewModel()->detailModel;
    // Without a loaded detail there is no appointment number to hand to the sheet.
    if (!detail)
        return;
    // Made without a parent and not deleted here, because the stack that show() puts the sheet in
    // owns it.
    auto *sheet = new ECApptDisposeVC;
    sheet->store = store;
    sheet->viewModel()->reserveOrderId = detail->apptId;
    QPointer<ECApptOrderDetailVC> self(this);
    sheet->clickCallBack = [self](int code) {
        if (!self)
            return;
        // For example, 2 reloads the page, 4 opens the list of orders to link, and 0 does nothing,
        // as no outcome was saved.
        if (code >= 1 && code <= 3)
            self->operateFinishRefreshApptList();
        else if (code == 4)
            self->disposeClickCallBack();
    };
    m_disposeSheet = sheet;
    sheet->show();
}

void ECApptOrderDetailVC::operateFinishRefreshApptList()
{
    loadData();
}

void ECApptOrderDetailVC::disposeClickCallBack()
{
    const ECApptOrderDetailModelPtr detail = viewModel()->detailModel;
    QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this);
    // The detail supplies the ids for the list and the stack is what it is pushed on; without
    // either the request is dropped.
    if (!detail || !navigation)
        return;
    auto *page = new ECAssociatedOrderListVC;
    page->store = store;
    // The ids are set before the push, so the page has them when it comes up.
    page->viewModel()->queryWid = detail->queryWid;
    page->viewModel()->storeId = detail->storeId;
    page->viewModel()->reserveOrderId = detail->apptId;
    QPointer<ECApptOrderDetailVC> self(this);
    page->operateCallBack = [self] {
        if (self)
            self->loadData();
    };
    navigation->pushViewController(page, true);
}

void ECApptOrderDetailVC::backAction()
{
    // Called on each way back through this button, whether or not anything changed, and before the
    // pop, while the page is still in its stack.
    if (refreshCallBack)
        refreshCallBack();
    if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->popViewControllerAnimated(true);
}

int ECApptOrderDetailVC::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->sectionCount();
}

int ECApptOrderDetailVC::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return viewModel()->cellCount(section);
}

// Section 0 is the status. When the consumption list is shown, section 1 holds the amount in row 0
// and the linked orders below it; all remaining rows are common cells described by the view model.
QNTableViewCell *ECApptOrderDetailVC::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                       const QNIndexPath &indexPath)
{
    ECApptOrderDetailViewModel *model = viewModel();
    if (indexPath.section == 0) {
        ECApptOrderDetailCell *cell = ECApptOrderDetailCell::loadCellWithTableView(tableView, 0);
        cell->loadStatusData(model->detailModel);
        return cell;
    }
    if (indexPath.section == 1 && model->isShowConsumeList()) {
        if (indexPath.row == 0) {
            ECApptOrderDetailCell *cell = ECApptOrderDetailCell::loadCellWithTableView(tableView, 1);
            cell->loadConsumeData(model->detailModel, store.currencySign);
            return cell;
        }
        ECApptOrderDetailCell *cell = ECApptOrderDetailCell::loadCellWithTableView(tableView, 2);
        // The amount takes row 0, so row 3 shows the order at index 2. value() returns an empty
        // entry for an index outside the list instead of failing.
        cell->loadOrderData(model->detailModel->relatedOrderList.value(indexPath.row - 1), store.currencySign);
        return cell;
    }
    const QNCommonCellSection rows = model->rowsOfSection(indexPath.section);
    QNCommonCell *cell = QNCommonCell::cellFromTableView(tableView);
    // A row outside the section's list gets a cell without a model, so rows.at() is not called
    // with a bad index.
    if (indexPath.row >= 0 && indexPath.row < rows.size())
        cell->setModel(rows.at(indexPath.row), indexPath.row, int(rows.size()));
    return cell;
}

double ECApptOrderDetailVC::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    ECApptOrderDetailViewModel *model = viewModel();
    // Without the consumption list, the group rows are measured by the common cell itself; all
    // other cases, and rows outside the list, take the view model's height.
    if (indexPath.section >= model->firstGroupSection() && !model->isShowConsumeList()) {
        // Measured as the cell applies the row (the row keeps what was measured).
        const QNCommonCellSection rows = model->rowsOfSection(indexPath.section);
        if (indexPath.row >= 0 && indexPath.row < rows.size())
            return QNCommonCell::heightOfRow(rows.at(indexPath.row), indexPath.row, int(rows.size()));
    }
    return model->cellHeight(indexPath);
}

double ECApptOrderDetailVC::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return Style::kDetailHeaderHeight;
}

QWidget *ECApptOrderDetailVC::tableViewViewForHeaderInSection(QNTableView *tableView, int)
{
    if (QWidget *space = tableView->dequeueReusableHeaderFooterViewWithIdentifier(kApptDetailSpaceReuse))
        return space;
    auto *space = new QWidget;
    space->setAttribute(Qt::WA_TranslucentBackground);
    // Without this identifier the dequeue above would not find the view again, and each header
    // would be a new widget.
    QNTableView::setHeaderFooterReuseIdentifier(space, kApptDetailSpaceReuse);
    return space;
}

void ECApptOrderDetailVC::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    ECApptOrderDetailViewModel *model = viewModel();
    // Only linked orders react to a tap. Row 0 of that section is the amount, so a tap on row 2
    // opens the order at index 1.
    if (!model->isShowConsumeList() || indexPath.section != 1 || indexPath.row < 1)
        return;
    const ECApptRelatedOrderInfoPtr order = model->detailModel->relatedOrderList.value(indexPath.row - 1);
    if (!order)
        return;
    // The right only gates the interface: the order pages are checked by the server.
    if (!ECApptOrderDetailViewModel::checkPermissions()) {
        QNSVP::showSVPWithType(2, QStringLiteral("您没有处理该订单的权限，请联系管理员"), 2, true, nullptr);
        return;
    }
    QVariantMap parameter{{QStringLiteral("orderNo"), order->orderNo}};
    CTMediator_VAVIrezorir_Market::goToTransaction_orderDetail(this, &parameter);
}

// Turns a loose parameter map into typed arguments. A key that is absent leaves its field unset,
// which setArgs() takes as no change.
ECApptOrderDetailVC::Args ECApptOrderDetailVC::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("type", args.type);
    map.take("reserveOrderId", args.reserveOrderId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The list of accepted keys is optional; callers that do not need it pass null.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECApptOrderDetailVC::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Overwrites only what was handed over. It has to run before the view loads, since viewDidLoad()
// copies the order number into the view model and lays the page out by type.
void ECApptOrderDetailVC::setArgs(const Args &args)
{
    if (args.reserveOrderId)
        reserveOrderId = *args.reserveOrderId;
    if (args.type)
        type = *args.type;
    if (args.store)
        store = *args.store;
}

#include "moc_ECApptOrderDetailVC.cpp"
