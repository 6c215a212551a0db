/*
 * Shows one package as a three-section table above an optional bottom bar, and sends its logistics
 * order again on request. The owner's packInfo and beatchModelsDetail must be set before the tab
 * loads: viewDidLoad passes them to the view model and the embedded form, from which the table
 * callbacks then read rows and heights. A button press goes through the form's check and a
 * question to the retry request. Success makes the tabbed page load again, while failure leaves
 * the tab and its form in place.
 */
#include "ECSinglePackageEditController.h"

#include "ECEmbeddedLogisticsForm.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderLogisticsController.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECPackageManagePageController.h"
#include "ECRetryExpressOrderViewModel.h"
#include "ECShipPageSetUp.h"
#include "ECShipPageStyle.h"
#include "ECSinglePackageEditViewModel.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNTableViewCell.h"
#include "UIView_Extension.h"

#include <QPalette>
#include <QResizeEvent>

#include <cmath>
#include <utility>

namespace {
// These are the table's section indexes from top to bottom. The row, cell, height and header
// callbacks all branch on them, and numberOfSectionsInTableView must return their count.
constexpr int kPkgEditGoodsSection = 0;
constexpr int kPkgEditFormSection = 1;
constexpr int kPkgEditRowsSection = 2;
constexpr int kPkgEditNoticeHeight = 40;
const QString kPkgEditFormCellId = QStringLiteral("logisticsCell");

// The same three states make the tabbed page choose this tab, so the two lists have to change
// together. Here they only decide whether the bar may carry a notice.
bool pkgEditFailedState(qint64 logisticsStatus)
{
    return logisticsStatus == 2 || logisticsStatus == 6 || logisticsStatus == 7;
}

QWidget *pkgEditSpacer(double height)
{
    auto *view = new QWidget;
    // Rounded to whole pixels but never below 1: a height of 0.4 rounds to 0 and becomes 1.
    view->setFixedHeight(qMax(1, int(std::lround(height))));
    // A plain child widget does not paint its palette's window colour unless it fills its
    // background.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QString::fromLatin1(ECShipPageStyle::kGreyFill)));
    view->setPalette(palette);
    return view;
}
} // namespace

ECSinglePackageEditController::ECSinglePackageEditController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECSinglePackageEditController::~ECSinglePackageEditController() = default;

ECSinglePackageEditViewModel *ECSinglePackageEditController::singlePackageEditViewModel()
{
    if (!m_singlePackageEditViewModel)
        m_singlePackageEditViewModel = QNBaseViewModel::viewModelWithVC<ECSinglePackageEditViewModel>(this);
    return m_singlePackageEditViewModel.get();
}

ECRetryExpressOrderViewModel *ECSinglePackageEditController::retryExpressOrderViewModel()
{
    if (!m_retryExpressOrderViewModel)
        m_retryExpressOrderViewModel = QNBaseViewModel::viewModelWithVC<ECRetryExpressOrderViewModel>(this);
    return m_retryExpressOrderViewModel.get();
}

ECOrderLogisticsController *ECSinglePackageEditController::logisticsController()
{
    // The form is held through a QPointer, which turns null if the form is deleted; the next call
    // then makes another.
    if (!m_logisticsController)
        m_logisticsController = ECEmbeddedLogisticsForm::create(this, false);
    return m_logisticsController;
}

void ECSinglePackageEditController::viewDidLoad()
{
    // The rows and the form are set up before the table is made: its first layout (made, then
    // shown) is already the tab's, and no row is measured and filled again for a reload.
    ECSinglePackageEditViewModel *model = singlePackageEditViewModel();
    model->setPackInfo(packInfo);
    model->setKeyValues(beatchModelsDetail.keyValues);
    fillLogisticsInfo();
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    addBottomView();
    loadNoticeMessage();
}

void ECSinglePackageEditController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Before the tab loads, its table would be made and filled here only to be filled again by
    // viewDidLoad; the load lays the table and the bar out itself.
    if (isViewLoaded())
        layoutBottomBar();
}

void ECSinglePackageEditController::fillLogisticsInfo()
{
    ECOrderLogisticsController *formPage = logisticsController();
    if (!formPage->isViewLoaded()) {
        // Its rows are measured at the width its row will give it (a wrapping company name
        // makes a taller row), before the tab's table places it there.
        formPage->setGeometry(0, 0, width(), formPage->height());
        formPage->tableView()->setGeometry(formPage->rect());
    }
    ECOrderLogisticsViewModel *form = formPage->viewModel();
    form->shippAddressModel = packInfo.logisticsSender;
    // The tab fills its form while it sets itself up and reloads its table once when done: the
    // form's height report would reload the table (and build its rows) for nothing before that.
    std::function<void(double)> heightReport = std::exchange(formPage->heightChangeBlock, nullptr);
    // The package went out with an electronic waybill: the form shows company, service and sender.
    form->setLogisticsbillType(2);
    // Put back once the bill type is set. Left null, later height changes of the form would no
    // longer be reported through this block.
    formPage->heightChangeBlock = std::move(heightReport);
}

void ECSinglePackageEditController::loadNoticeMessage()
{
    // The page is held weakly, so the detail's own order number stands in when the page is gone or
    // was not set.
    const QString orderNo = packageManagePage ? packageManagePage->orderNo : beatchModelsDetail.orderNo;
    ECShipPageSetUp::loadNoticeFooter(this, orderNo);
}

void ECSinglePackageEditController::addBottomView()
{
    // With no operations no bar is made, and layoutBottomBar reads a null m_bottomBGView as "the
    // table takes the whole tab".
    if (singlePackageEditViewModel()->operationList().isEmpty())
        return;
    // The bar itself is made once; a further call reuses it and only replaces the notice and
    // buttons inside.
    if (!m_bottomBGView)
        m_bottomBGView = ECShipPageSetUp::newBottomBar(this, QStringLiteral("packageEditBar"));
    // The notice needs both a failed state and a message: state 6 with a message gives 40, state 6
    // without one gives 0, and state 3 gives 0 even with a message. Zero also tells
    // addGeneralButtons to make no notice.
    m_noticeHeight = pkgEditFailedState(packInfo.logisticsStatus) && !packInfo.logisticsMessage.isEmpty()
                         ? kPkgEditNoticeHeight
                         : 0;
    // The total has to be set before layoutBottomBar, which places the bar and shortens the table
    // by it.
    m_bottomBarHeight = ECShipPageStyle::kBarHeight
                        + (PZIphoneAdaptation::isIPhoneX() ? ECShipPageStyle::kBarSafeAreaExtra : 0) + m_noticeHeight;
    addGeneralButtons(m_noticeHeight);
    m_bottomBGView->show();
    layoutBottomBar();
}

void ECSinglePackageEditController::addGeneralButtons(double noticeHeight)
{
    // Deleting through the QPointers leaves them null, so without a new notice layoutBottomBar
    // skips m_noticeView instead of touching the old one. Deleting a null pointer on the first
    // call does nothing.
    delete m_noticeView.data();
    delete m_buttonsView.data();
    if (noticeHeight != 0) {
        ECOrderDetailNoticeView *notice = ECOrderDetailNoticeView::xibView();
        notice->setParent(m_bottomBGView);
        // 2 and 7 failed outright; 6 only waits for a new waybill.
        notice->setType(packInfo.logisticsStatus == 2 || packInfo.logisticsStatus == 7 ? 1 : 0);
        notice->setNoticeStr(packInfo.logisticsMessage);
        notice->show();
        m_noticeView = notice;
    }
    const QList<QNGeneralButtonsModel> models = singlePackageEditViewModel()->loadOpBtnsModel();
    // Two models pass 0 as the second argument, three or more pass 1. The empty rectangle is
    // replaced when layoutBottomBar sets the geometry.
    m_buttonsView = new QNGeneralButtonsView(QRect(), models.size() >= 3 ? 1 : 0, models, m_bottomBGView);
    QPointer<ECSinglePackageEditController> self(this);
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
        bool ok = false;
        // The model's operationType carries the button's position, not the operation's code: a
        // value of 1 calls bottomBtnAction(1), which looks the operation up. A value that is not a
        // number is ignored.
        const qsizetype position = model.operationType.toLongLong(&ok);
        if (self && ok)
            self->bottomBtnAction(position);
    });
    m_buttonsView->show();
}

void ECSinglePackageEditController::layoutBottomBar()
{
    if (!m_bottomBGView) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    // With a tab height of 600 and a bar of 90, the bar starts at 510 and the table gets the 510
    // above it. The notice fills the bar's top and the buttons start right below it, at 0 when
    // there is no notice.
    m_bottomBGView->setGeometry(0, height() - m_bottomBarHeight, width(), m_bottomBarHeight);
    if (m_noticeView)
        m_noticeView->setGeometry(0, 0, width(), m_noticeHeight);
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, m_noticeHeight, width(), ECShipPageStyle::kBarHeight);
    // A tab lower than its bar gives the table height 0 rather than a negative one.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - m_bottomBarHeight));
    m_bottomBGView->raise();
}

void ECSinglePackageEditController::bottomBtnAction(qsizetype position)
{
    // The result is empty when the position matches no operation; that case and every operation
    // other than the retry end in the toast below.
    const std::optional<ECOrderOpListModel> operation = singlePackageEditViewModel()->operationOfButton(position);
    if (operation && operation->operationType == ECSinglePackageEditViewModel::RetryOperation) {
        ECOrderLogisticsController *form = logisticsController();
        // Editing is committed before the check, and so before fillRetry later reads the same
        // form.
        form->commitEditing();
        // The form has shown what is missing.
        if (form->valiuelogisticsSign())
            askRetry();
        return;
    }
    ECShipPageSetUp::toast(QStringLiteral("暂不支持此功能"));
}

void ECSinglePackageEditController::askRetry()
{
    // The request starts from this callback, by which time bottomBtnAction has already checked the
    // form.
    ECEmbeddedLogisticsForm::askRetry(this, [this] { retryExpressOrder(); });
}

void ECSinglePackageEditController::retryExpressOrder()
{
    showLoading();
    ECOrderLogisticsViewModel *form = logisticsController()->viewModel();
    ECRetryExpressOrderViewModel *retry = retryExpressOrderViewModel();
    retry->isSplitPackage = true;
    retry->orderNo = packageManagePage ? packageManagePage->orderNo : beatchModelsDetail.orderNo;
    // The order number alone does not single out a package, so the package's own ID goes along
    // with it.
    retry->deliveryId = packInfo.ID;
    ECEmbeddedLogisticsForm::fillRetry(retry, form);
    // The answer can arrive after the tab was deleted, for instance by a reload of the page, so
    // both callbacks test this pointer before using the tab.
    QPointer<ECSinglePackageEditController> self(this);
    retry->retryExpressOrderSuccessBlock(
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            // The tabs are rebuilt: this tab goes with them.
            if (ECPackageManagePageController *page = self->packageManagePage)
                page->refreshData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // The form is not touched here, so its entries are still there for another attempt.
            ECShipPageSetUp::toast(message);
            self->hideLoading();
        });
}

int ECSinglePackageEditController::numberOfSectionsInTableView(QNTableView *)
{
    return 3;
}

int ECSinglePackageEditController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // This section may have no rows at all, while the goods strip and the form are one row each.
    if (section == kPkgEditRowsSection)
        return int(singlePackageEditViewModel()->keyValues().size());
    return 1;
}

QNTableViewCell *ECSinglePackageEditController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    if (indexPath.section == kPkgEditGoodsSection) {
        ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
        cell->setShowCount(false);
        cell->setDataList(packInfo.itemList);
        return cell;
    }
    if (indexPath.section == kPkgEditFormSection)
        return ECEmbeddedLogisticsForm::cell(table, kPkgEditFormCellId, logisticsController(), width());
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    const auto &rows = singlePackageEditViewModel()->keyValues();
    // The row's position and the row count go to the cell here and to heightOfRow below. Both
    // calls need the same pair, so that a row is measured as it is filled: the last of five rows
    // passes 4 and 5 in both.
    cell->setModel(rows.value(indexPath.row), indexPath.row, int(rows.size()));
    return cell;
}

double ECSinglePackageEditController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == kPkgEditGoodsSection)
        return ECShipPageStyle::kGoodsStripHeight;
    // The height is the one the form's view model holds, which is why viewDidLoad fills the form
    // before the table is made and asks for it.
    if (indexPath.section == kPkgEditFormSection)
        return logisticsController()->viewModel()->viewHeitht;
    const auto &rows = singlePackageEditViewModel()->keyValues();
    return QNCommonCell::heightOfRow(rows.value(indexPath.row), indexPath.row, int(rows.size()));
}

// Each height belongs to the view that tableViewViewForHeaderInSection returns for the same
// section, so a change to one branch needs the matching change there. The form section has no
// visible gap of its own.
double ECSinglePackageEditController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    if (section == kPkgEditGoodsSection)
        return ECShipPageStyle::kGoodsStripHeaderHeight;
    if (section == kPkgEditRowsSection)
        return ECShipPageStyle::kSpacerHeight;
    return ECShipPageStyle::kNoneHeight;
}

double ECSinglePackageEditController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECSinglePackageEditController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section == kPkgEditGoodsSection)
        return pkgEditSpacer(ECShipPageStyle::kGoodsStripHeaderHeight);
    if (section == kPkgEditRowsSection)
        return UIView_Extension::tableViewSpaceView();
    return UIView_Extension::tableViewNoneSpaceView();
}

QWidget *ECSinglePackageEditController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECSinglePackageEditController.cpp"
