/*
 * Runs one package edit from load to save. viewDidLoad hands orderNo to the edit view model and
 * requests the detail; upDataAndUI then picks m_package, derives hasDistributionGoods from it and
 * offers a toast, a notice or the buttons. Those two members and m_saving gate saveAction, which
 * validates the form and asks, after which saveEditLogistics copies the form into the view model
 * and sends it. The table has no sections until the detail is in, and the form is built when it is
 * first asked for. The derived class changes how the package is named and what the goods row
 * shows.
 */
#include "ECEditLogisticsController.h"

#include "ECEmbeddedLogisticsForm.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderDistributionGoodsDesCell.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECShipPageLeave.h"
#include "ECShipPageSetUp.h"
#include "ECShipPageStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNAlertView.h"
#include "QNBaseTableViewCell.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNTableViewCell.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QPalette>
#include <QResizeEvent>

namespace {
// These indexes must stay in step with the count of 3 in numberOfSectionsInTableView.
constexpr int kEditGoodsSection = 0;
constexpr int kEditFormSection = 1;
constexpr int kEditRowsSection = 2;
constexpr int kEditNoticeHeight = 65;
constexpr double kEditGoodsHeaderHeight = 10;
const QString kEditFormCellId = QStringLiteral("ECEditLogisticsFormCell");
} // namespace

// --- opening

ECEditLogisticsController *ECEditLogisticsController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECEditLogisticsController>(from, args, animated);
}

ECEditLogisticsController::Args ECEditLogisticsController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    // packageID stays empty here even if params carry one, which is what makes
    // loadCurrentPackModel fall back to the first package.
    map.take("orderNo", args.orderNo);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECEditLogisticsController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECEditLogisticsController::setArgs(const Args &args)
{
    // orderNo has to be in place before viewDidLoad, which copies it into the view model.
    // packageID is read later, when the detail has arrived.
    orderNo = args.orderNo;
    packageID = args.packageID;
}

ECEditLogisticsController::ECEditLogisticsController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECEditLogisticsController::~ECEditLogisticsController() = default;

ECEditLogisticsViewModel *ECEditLogisticsController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECEditLogisticsViewModel>(this);
    return m_viewModel.get();
}

ECQueryDeliveryDetailViewModel *ECEditLogisticsController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

ECOrderLogisticsController *ECEditLogisticsController::logisticsController()
{
    // Held by a QPointer because the form is reparented into a table cell and can be destroyed
    // with it; the next call then builds a fresh, empty form.
    if (!m_logisticsController) {
        // Started empty: no default company is looked up, the merchant enters both again.
        m_logisticsController =
            ECEmbeddedLogisticsForm::create(this, !showPackageGoods(), [this](ECOrderLogisticsController *form) {
                form->viewModel()->expressChannel = 0;
                form->viewModel()->setLogisticsbillType(ECOrderLogisticsViewModel::BillTypeTyped);
                // Read once, at creation. The table asks for the form after the detail has loaded,
                // so an earlier call from elsewhere would take the flag from a detail that is not
                // filled yet.
                form->setIsDistribution(deliveryDetailViewModel()->deliveryDetailModel.isDistributionOrder());
            });
    }
    return m_logisticsController;
}

double ECEditLogisticsController::packageGoodsHeight() const
{
    return ECShipPageStyle::kNoneHeight;
}

QNTableViewCell *ECEditLogisticsController::goodsListCell(QNTableView *table)
{
    // This form shows no goods but keeps the row, so the section indexes are the same for both
    // classes. The cell is plain and packageGoodsHeight gives it the none height.
    const QString id = QStringLiteral("ECEditLogisticsNoGoodsCell");
    QNTableViewCell *cell = table->dequeueReusableCellWithIdentifier(id);
    if (!cell)
        cell = new QNBaseTableViewCell(QNTableViewCell::CellStyle::Default, id);
    return cell;
}

// --- loading

void ECEditLogisticsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("修改物流"));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    // Must precede loadDeliveryDetail, which takes the order number from the view model and not
    // from this page.
    viewModel()->orderNo = orderNo;
    loadDeliveryDetail();
}

void ECEditLogisticsController::resizeEvent(QResizeEvent *event)
{
    // The bar, the table and the notice are placed by hand, not by a layout, so they have to
    // follow a new size here.
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomBar();
    if (m_tableHeaderView)
        m_tableHeaderView->setFixedWidth(width());
}

void ECEditLogisticsController::loadDeliveryDetail()
{
    ECShipPageSetUp::loadDeliveryDetail(this, deliveryDetailViewModel(), viewModel()->orderNo, [this] { upDataAndUI(); });
}

void ECEditLogisticsController::upDataAndUI()
{
    // The order matters: loadCurrentPackModel sets m_package, contentDistributionGoods inspects
    // it, and the branch below depends on both results.
    viewModel()->setKeyValues(deliveryDetailViewModel()->deliveryDetailModel.keyValues);
    loadCurrentPackModel();
    contentDistributionGoods();
    if (!m_package) {
        // Nothing to edit: saving would change no package, so no buttons are offered.
        ECShipPageSetUp::toast(packageID.isEmpty() ? QStringLiteral("该订单暂无包裹") : QStringLiteral("未找到该包裹"));
    } else if (hasDistributionGoods) {
        addTableHeader();
    } else {
        addEditButtons();
    }
    // Comes last so the table reads the new rows, and the form is created from the loaded detail.
    tableView()->reloadData();
}

void ECEditLogisticsController::loadCurrentPackModel()
{
    // Cleared first, so an ID without a match leaves no package from an earlier load. With
    // packages "7" and "9", an empty packageID picks "7", "9" picks the second, and "8" leaves
    // m_package empty.
    m_package.reset();
    const QList<ECOrderBeatchLogisticsOrderModel> &packages = deliveryDetailViewModel()->deliveryDetailModel.logisticsOrderList;
    if (packageID.isEmpty()) {
        if (!packages.isEmpty())
            m_package = packages.constFirst();
        return;
    }
    for (const ECOrderBeatchLogisticsOrderModel &package : packages) {
        if (package.ID == packageID) {
            m_package = package;
            return;
        }
    }
}

void ECEditLogisticsController::contentDistributionGoods()
{
    hasDistributionGoods = false;
    if (!m_package)
        return;
    for (const ECOrderGoodsModel &item : m_package->itemList) {
        // One such item settles it for the whole package: source types 1, 2, 1 stop at the second
        // item, and saveAction then refuses the package.
        if (item.goodsSourceType == 2) {
            hasDistributionGoods = true;
            return;
        }
    }
}

void ECEditLogisticsController::addTableHeader()
{
    // upDataAndUI can run again after another load; the notice from the first run is kept.
    if (m_tableHeaderView)
        return;
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("editLogisticsDistributionNotice"));
    // Without this a plain child widget would not paint the palette's window colour set below.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QString::fromLatin1(ECShipPageStyle::kGreyFill)));
    header->setPalette(palette);
    header->setFixedSize(width(), kEditNoticeHeight);
    auto *notice = new ECOrderDistributionGoodsDesCell(QNTableViewCell::CellStyle::Default,
                                                       QStringLiteral("ECOrderDistributionGoodsDesCell"), header);
    notice->setGeometry(0, 0, width(), kEditNoticeHeight);
    notice->show();
    m_tableHeaderView = header;
    tableView()->setTableHeaderView(header);
}

void ECEditLogisticsController::addEditButtons()
{
    // A repeated load keeps the existing buttons and their callback.
    if (m_buttonsView)
        return;
    if (!m_bottomBar)
        m_bottomBar = ECShipPageSetUp::newBottomBar(this, QStringLiteral("editLogisticsBar"));
    m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, width(), ECShipPageStyle::kBarHeight), 0,
                                             viewModel()->loadOpBtnsModel(), m_bottomBar);
    // The callback is stored in the buttons view, so it holds a guarded pointer and not the page
    // itself.
    QPointer<ECEditLogisticsController> self(this);
    m_buttonsView->setActionBlock([self](qint64 index, const QNGeneralButtonsModel &) {
        if (!self)
            return;
        // Relies on the order of loadOpBtnsModel: index 0 goes back without saving, and any other
        // index saves.
        if (index == 0)
            self->leave();
        else
            self->saveAction();
    });
    // Children added to a page that is already visible stay hidden until shown explicitly.
    m_buttonsView->show();
    m_bottomBar->show();
    // Places the new bar now instead of waiting for the next resize.
    layoutBottomBar();
}

void ECEditLogisticsController::layoutBottomBar()
{
    // Until buttons are offered, and for a package without them, the table takes the full page.
    if (!m_bottomBar) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar);
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, width(), ECShipPageStyle::kBarHeight);
}

// --- saving

void ECEditLogisticsController::saveAction()
{
    // Repeats the conditions under which buttons are offered, because this method is public, and
    // ignores a tap while an update is running.
    if (!m_package || hasDistributionGoods || m_saving)
        return;
    if (!logisticsController()->valiuelogisticsSign())
        return;
    QPointer<ECEditLogisticsController> self(this);
    // The answer arrives through a callback, by which time the page may be gone. Index 0 is
    // cancel; the one other button, index 1, starts the save.
    QNAlertView::ask(
        [self](int index) {
            if (self && index != 0)
                self->saveEditLogistics();
        },
        QString(), QStringLiteral("确定修改?"), QStringLiteral("取消"), {QStringLiteral("修改")});
}

void ECEditLogisticsController::saveEditLogistics()
{
    // Checked again because the state may have changed while the question was open: a reload can
    // clear m_package, or an earlier answer may already have started a save.
    if (!m_package || m_saving)
        return;
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECEditLogisticsViewModel *edit = viewModel();
    edit->ID = m_package->ID;
    edit->deliveryNo = form->sacnNo;
    // Sign type 0 means logistics are needed. The form is read at this point, after the
    // confirmation, so the values sent are the ones it holds now.
    edit->isNeedLogistics = form->logisticsSignType() == 0;
    // With no company chosen, an empty model replaces whatever a previous attempt left in the view
    // model.
    edit->expressesModel = form->expressesModel().value_or(ECExpressesModel());
    // Set before the request goes out, so a second save returns at the check above. Both callbacks
    // clear it.
    m_saving = true;
    showLoading();
    QPointer<ECEditLogisticsController> self(this);
    edit->updateDeliveryOrderSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->m_saving = false;
            self->hideLoading();
            ECShipPageSetUp::toast(message);
            // The other pages are told while this one is still on the stack; leave comes after.
            self->refreshOrderDetail();
            self->leave();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // Cleared on failure too, otherwise saveAction would ignore further attempts.
            self->m_saving = false;
            self->hideLoading();
            // The network layer has shown a failed request's reason; a refusal inside a
            // successful answer is shown here. The form keeps what was entered.
            ECShipPageSetUp::toast(message);
        });
}

void ECEditLogisticsController::refreshOrderDetail()
{
    // The receivers are named by class name strings, so renaming one of those classes needs the
    // same change here.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this,
        {QStringLiteral("ECOrderDetailController"), QStringLiteral("ECPackageManagePageController"),
         QStringLiteral("ECCyclePurchaseLogistcsViewController")},
        {});
}

void ECEditLogisticsController::leave()
{
    // Back to the page that opened this one, found by identity once the stack is idle: a page
    // pushed above meanwhile (a picker, the scan page) goes with it rather than the opener.
    QPointer<ECEditLogisticsController> self(this);
    ECShipPageLeave::whenSettled(this, [self] {
        // Looked up again when the callback runs, since the page may have been destroyed or taken
        // off its stack while waiting. A null self also ends here, before the stack is searched.
        QNNavigationViewController *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr;
        if (!nav)
            return;
        const QList<QWidget *> stack = nav->viewControllers();
        const qsizetype at = stack.indexOf(self.data());
        // With the stack [A, B, this, picker], at is 2 and the pop goes to B, taking the picker
        // along. An at of 0 means nothing lies below, and -1 means this page is no longer in the
        // stack; both do nothing.
        if (at > 0)
            nav->popToViewController(stack.at(at - 1), true);
    });
}

// --- table

int ECEditLogisticsController::numberOfSectionsInTableView(QNTableView *)
{
    // Zero sections before the detail arrives keeps the table from asking for cells, and so from
    // creating the form too early.
    return deliveryDetailViewModel()->hasDeliveryDetail() ? 3 : 0;
}

int ECEditLogisticsController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == kEditRowsSection)
        return int(viewModel()->keyValues().size());
    return 1;
}

QNTableViewCell *ECEditLogisticsController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    if (indexPath.section == kEditGoodsSection)
        return goodsListCell(table);
    if (indexPath.section == kEditFormSection)
        return ECEmbeddedLogisticsForm::cell(table, kEditFormCellId, logisticsController(), width());
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    const QList<QNCommonCellModelPtr> &rows = viewModel()->keyValues();
    // value() yields a null model for a row out of range, where at() would assert. The index and
    // count are passed along with it, as they are in the height method.
    cell->setModel(rows.value(indexPath.row), indexPath.row, int(rows.size()));
    return cell;
}

double ECEditLogisticsController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == kEditGoodsSection)
        return packageGoodsHeight();
    // The form reports its own height. A change reloads the table through the handler set in
    // ECEmbeddedLogisticsForm::create, which brings the new value here.
    if (indexPath.section == kEditFormSection)
        return logisticsController()->viewModel()->viewHeitht;
    const QList<QNCommonCellModelPtr> &rows = viewModel()->keyValues();
    return QNCommonCell::heightOfRow(rows.value(indexPath.row), indexPath.row, int(rows.size()));
}

double ECEditLogisticsController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    // The gap above the goods exists only when goods are shown; the form's section gets none.
    if (section == kEditGoodsSection)
        return showPackageGoods() ? kEditGoodsHeaderHeight : ECShipPageStyle::kNoneHeight;
    if (section == kEditRowsSection)
        return ECShipPageStyle::kSpacerHeight;
    return ECShipPageStyle::kNoneHeight;
}

double ECEditLogisticsController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECEditLogisticsController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    // Must use the same conditions as the header heights above, so that a spacer view goes with a
    // section that has spacer height.
    if ((section == kEditGoodsSection && showPackageGoods()) || section == kEditRowsSection)
        return UIView_Extension::tableViewSpaceView();
    return UIView_Extension::tableViewNoneSpaceView();
}

QWidget *ECEditLogisticsController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECEditLogisticsController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Rows have no action of their own; this just clears the highlight.
    table->deselectRowAtIndexPath(indexPath, true);
}

// --- the package tab's form

ECEditBeatchLogisticsController *ECEditBeatchLogisticsController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECEditBeatchLogisticsController>(from, args, animated);
}

ECEditLogisticsController::Args ECEditBeatchLogisticsController::fromVariantMap(const QVariantMap &params,
                                                                                QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    // Taken in addition to the base's key, so loadCurrentPackModel looks for this package. If the
    // key is absent, it stays empty and the first package is used.
    map.take("packageID", args.packageID);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECEditBeatchLogisticsController::handOffParameters(const QVariantMap &params)
{
    // Same body as the base, but here `this` has the derived type.
    return qnHandOffParameters(this, params);
}

ECEditBeatchLogisticsController::ECEditBeatchLogisticsController(QWidget *parent)
    : ECEditLogisticsController(parent)
{
}

double ECEditBeatchLogisticsController::packageGoodsHeight() const
{
    const auto &package = currentLogisticsOrderModel();
    // A missing package and one without items both collapse the strip, while the row itself
    // remains.
    return package && !package->itemList.isEmpty() ? ECShipPageStyle::kGoodsStripHeight : ECShipPageStyle::kNoneHeight;
}

QNTableViewCell *ECEditBeatchLogisticsController::goodsListCell(QNTableView *table)
{
    ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
    const auto &package = currentLogisticsOrderModel();
    // Set even when there is no package, so a reused cell does not keep showing earlier goods.
    cell->setDataList(package ? package->itemList : QList<ECOrderGoodsModel>());
    return cell;
}

#include "moc_ECEditLogisticsController.cpp"
