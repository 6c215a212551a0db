/*
 * Resends one package's waybill order from a table of three sections: goods, embedded form and
 * package facts. The table has no sections until the delivery detail is there;
 * deliveryDetailLoaded then picks the package, passes it to the facts' view model and its sender
 * to the form, adds the bar and reloads. The bar's button checks the form, asks for confirmation
 * and sends. Success first tells the other pages which order changed and then leaves, while a
 * failure keeps the page open. The arguments have to be set before viewDidLoad, which starts the
 * loading with orderNo.
 */
#include "ECRetrySendGoodsController.h"

#include "ECEmbeddedLogisticsForm.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECRetryExpressOrderViewModel.h"
#include "ECShipPageLeave.h"
#include "ECShipPageSetUp.h"
#include "ECShipPageStyle.h"
#include "ECSinglePackageEditViewModel.h"
#include "PZThemeManager.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNTableViewCell.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QPalette>
#include <QResizeEvent>

#include <cmath>

namespace {
constexpr int kRetryGoodsSection = 0;
constexpr int kRetryFormSection = 1;
constexpr int kRetryFactsSection = 2;
const QString kRetryFormCellId = QStringLiteral("ECRetrySendGoodsFormCell");

// Returns a widget without a parent, so the caller has to take it over. The height is rounded and
// kept at 1 or more: 9.6 gives 10 and 0.3 gives 1. A null colourId leaves the background
// unpainted.
QWidget *retrySpacer(double height, const char *colourId)
{
    auto *view = new QWidget;
    view->setFixedHeight(qMax(1, int(std::lround(height))));
    if (colourId) {
        // Without this Qt doesn't paint the palette's window colour for a child widget.
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QString::fromLatin1(colourId)));
        view->setPalette(palette);
    }
    return view;
}
} // namespace

ECRetrySendGoodsController *ECRetrySendGoodsController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECRetrySendGoodsController>(from, args, animated);
}

ECRetrySendGoodsController::Args ECRetrySendGoodsController::fromVariantMap(const QVariantMap &params,
                                                                            QStringList *taken)
{
    return ECShipPageSetUp::handOffArgs<Args>(params, taken);
}

QStringList ECRetrySendGoodsController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Copies the values and starts no load, so a call after viewDidLoad doesn't fetch the detail of a
// new order.
void ECRetrySendGoodsController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    packageID = args.packageID;
    filterType = args.filterType;
    indexPath = args.indexPath;
}

ECRetrySendGoodsController::ECRetrySendGoodsController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECRetrySendGoodsController::~ECRetrySendGoodsController() = default;

// Made on first use and kept by the page, so that later calls from the table answers read the same
// loaded detail. The caller must not delete the returned pointer.
ECQueryDeliveryDetailViewModel *ECRetrySendGoodsController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

ECSinglePackageEditViewModel *ECRetrySendGoodsController::packageEditViewModel()
{
    if (!m_packageEditViewModel)
        m_packageEditViewModel = QNBaseViewModel::viewModelWithVC<ECSinglePackageEditViewModel>(this);
    return m_packageEditViewModel.get();
}

ECRetryExpressOrderViewModel *ECRetrySendGoodsController::retryViewModel()
{
    if (!m_retryViewModel)
        m_retryViewModel = QNBaseViewModel::viewModelWithVC<ECRetryExpressOrderViewModel>(this);
    return m_retryViewModel.get();
}

ECOrderLogisticsController *ECRetrySendGoodsController::logisticsController()
{
    // The form's own top space only where no goods strip sits above it; the page fills it.
    if (!m_logisticsController)
        m_logisticsController = ECEmbeddedLogisticsForm::create(this, !showsGoodsStrip());
    return m_logisticsController;
}

void ECRetrySendGoodsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("重新发单"));
    tableView()->setSeparatorColor(Qt::transparent);
    hideRefreshHeader();
    loadDeliveryDetail();
    loadNoticeMessage();
}

void ECRetrySendGoodsController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Also runs before the detail has come, when there is no bar and the table gets the whole
    // page.
    layoutBottomBar();
}

void ECRetrySendGoodsController::loadDeliveryDetail()
{
    // Bound to the page by the loader: it runs only while the page lives.
    ECShipPageSetUp::loadDeliveryDetail(this, deliveryDetailViewModel(), orderNo, [this] { deliveryDetailLoaded(); });
}

void ECRetrySendGoodsController::loadNoticeMessage()
{
    ECShipPageSetUp::loadNoticeFooter(this, orderNo);
}

void ECRetrySendGoodsController::deliveryDetailLoaded()
{
    const ECOrderBeatchSendModel &detail = deliveryDetailViewModel()->deliveryDetailModel;
    // An order without packages ends here: no package is chosen, and neither the bar nor the form
    // is set up by this answer.
    if (detail.logisticsOrderList.isEmpty()) {
        tableView()->reloadData();
        return;
    }
    // Forgets the choice of an earlier load. With packages A and B, a packageID of B picks B, an
    // unknown C leaves none chosen, and an empty packageID picks A.
    m_package.reset();
    if (!packageID.isEmpty()) {
        for (const ECOrderBeatchLogisticsOrderModel &package : detail.logisticsOrderList) {
            if (package.ID == packageID) {
                m_package = package;
                break;
            }
        }
    } else {
        // first() needs a non-empty list, which the early return above ensures.
        m_package = detail.logisticsOrderList.first();
    }
    ECSinglePackageEditViewModel *holder = packageEditViewModel();
    if (m_package)
        holder->setPackInfo(*m_package);
    // Set even when no package matched, so the order's own rows don't depend on the choice.
    holder->setKeyValues(detail.keyValues);
    addBottomBar();

    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    // Without a chosen package the form keeps the sender it already has.
    if (m_package)
        form->shippAddressModel = m_package->logisticsSender;
    // The package went out with an electronic waybill: the form shows those rows.
    form->setLogisticsbillType(2);
    tableView()->reloadData();
}

void ECRetrySendGoodsController::addBottomBar()
{
    if (!m_bottomBar)
        m_bottomBar = ECShipPageSetUp::newBottomBar(this, QStringLiteral("retryBar"));
    // The package's operations only decide whether the button appears; its title and action are
    // fixed. The button is made once, so a later load adds no second one, and without it the bar
    // stays empty.
    if (!m_buttonsView && m_package && !m_package->operationList().isEmpty()) {
        QNGeneralButtonsModel button;
        button.title = QStringLiteral("重新发单");
        button.generalButtonType = QNGeneralButtonTypeFilled;
        m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, width(), ECShipPageStyle::kBarHeight), 0, {button},
                                                 m_bottomBar);
        QPointer<ECRetrySendGoodsController> self(this);
        m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &) {
            if (self)
                self->retryExpressOrder();
        });
        m_buttonsView->show();
    }
    m_bottomBar->show();
    layoutBottomBar();
}

void ECRetrySendGoodsController::layoutBottomBar()
{
    if (!m_bottomBar) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar);
    // The buttons take only the top kBarHeight of the bar; the bar's own place is set by the
    // shared helper above.
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, width(), ECShipPageStyle::kBarHeight);
}

void ECRetrySendGoodsController::retryExpressOrder()
{
    ECOrderLogisticsController *form = logisticsController();
    // Has to come before the check, so that a field still being edited is checked and sent with
    // its new text.
    form->commitEditing();
    if (!form->valiuelogisticsSign())
        return;
    ECEmbeddedLogisticsForm::askRetry(this, [this] { sendRetry(); });
}

// Runs after the confirmation. The request is filled from the form at this moment, so values
// changed since an earlier failed try are the ones sent.
void ECRetrySendGoodsController::sendRetry()
{
    showLoading();
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECRetryExpressOrderViewModel *retry = retryViewModel();
    retry->orderNo = orderNo;
    retry->isSplitPackage = false;
    // An empty id when no package was chosen.
    retry->deliveryId = m_package ? m_package->ID : QString();
    ECEmbeddedLogisticsForm::fillRetry(retry, form);
    QPointer<ECRetrySendGoodsController> self(this);
    retry->retryExpressOrderSuccessBlock(
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            // Done before leaving, because the callback search is handed this page and should run
            // while it is still on the navigation stack.
            self->refreshOrderList();
            // The pop waits for whenSettled, and the navigation controller is looked up only then;
            // if there is none, nothing is popped.
            ECShipPageLeave::whenSettled(self, [self] {
                if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                    nav->popViewControllerAnimated(true);
            });
        },
        [self](const QString &message) {
            if (!self)
                return;
            // The page and its form stay, so the user can correct the values and send again.
            ECShipPageSetUp::toast(message);
            self->hideLoading();
        });
}

// Puts in only the keys that have a value: with just an order number the map holds "orderNo"
// alone, and a receiver can tell a missing filter from an empty one.
void ECRetrySendGoodsController::refreshOrderList()
{
    QVariantMap params;
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    // An invalid QVariant holds nothing at all, a null one a type without a value; neither is
    // passed on.
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*indexPath));
    UIResponder_Callback::performOperationWithCallbackControllers(
        this,
        {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController"),
         QStringLiteral("ECCyclePurchaseLogistcsViewController")},
        params);
}

int ECRetrySendGoodsController::numberOfSectionsInTableView(QNTableView *)
{
    // Three sections or none, so the rows below are not asked for before there is a detail to
    // show.
    return deliveryDetailViewModel()->hasDeliveryDetail() ? 3 : 0;
}

int ECRetrySendGoodsController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // The goods and form sections have one row each, even when no package was named; the goods row
    // is then reduced to kNoneHeight instead of being left out.
    if (section == kRetryFactsSection)
        return int(packageEditViewModel()->keyValues().size());
    return 1;
}

QNTableViewCell *ECRetrySendGoodsController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                           const QNIndexPath &indexPath)
{
    if (indexPath.section == kRetryGoodsSection) {
        ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
        // An empty goods list stands in when packageID matched no package.
        cell->setDataList(m_package ? m_package->itemList : QList<ECOrderGoodsModel>());
        return cell;
    }
    if (indexPath.section == kRetryFormSection)
        return ECEmbeddedLogisticsForm::cell(table, kRetryFormCellId, logisticsController(), width());
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    const auto &rows = packageEditViewModel()->keyValues();
    cell->setModel(rows.value(indexPath.row), indexPath.row, int(rows.size()));
    return cell;
}

double ECRetrySendGoodsController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == kRetryGoodsSection)
        return showsGoodsStrip() ? ECShipPageStyle::kGoodsStripHeight : ECShipPageStyle::kNoneHeight;
    // Read from the form's view model on each call and not cached, so a reload picks up a form
    // that has grown or shrunk.
    if (indexPath.section == kRetryFormSection)
        return logisticsController()->viewModel()->viewHeitht;
    const auto &rows = packageEditViewModel()->keyValues();
    // Uses the same model, index and count as the cell answer, which keeps the measured and the
    // drawn row alike.
    return QNCommonCell::heightOfRow(rows.value(indexPath.row), indexPath.row, int(rows.size()));
}

double ECRetrySendGoodsController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    if (section == kRetryGoodsSection)
        return showsGoodsStrip() ? ECShipPageStyle::kGoodsStripHeaderHeight : ECShipPageStyle::kNoneHeight;
    if (section == kRetryFactsSection)
        return ECShipPageStyle::kSpacerHeight;
    return ECShipPageStyle::kNoneHeight;
}

double ECRetrySendGoodsController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECRetrySendGoodsController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    // The conditions have to match those of tableViewHeightForHeaderInSection. With an empty
    // packageID both fall through, giving kNoneHeight there and the empty view here.
    if (section == kRetryGoodsSection && showsGoodsStrip())
        return retrySpacer(ECShipPageStyle::kGoodsStripHeaderHeight, ECShipPageStyle::kGreyFill);
    if (section == kRetryFactsSection)
        return UIView_Extension::tableViewSpaceView();
    return UIView_Extension::tableViewNoneSpaceView();
}

QWidget *ECRetrySendGoodsController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECRetrySendGoodsController.cpp"
