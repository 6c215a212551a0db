/*
 * Shows one package as a table and carries out its verification. viewDidLoad() copies the package
 * and its rows into the view model, and the table and the bottom bar are then built from there,
 * apart from the goods strip, which reads packInfo directly. A tapped button goes through
 * bottomBtnAction() and a question to showVericationRequestModel(), whose success makes the
 * package pages reload. That reload replaces this tab, so the callbacks hold guarded pointers and
 * check them before use.
 */
#include "ECSelfPickSinglePackageInfoController.h"

#include "ECCityPackageStyle.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderCommomOpViewModel.h"
#include "ECSelfPickPackageManagePageController.h"
#include "ECShipPageSetUp.h"
#include "ECSinglePackageInfoViewModel.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

#include <QResizeEvent>

namespace {
// The one operation type that bottomBtnAction() carries out; it is compared with the operationType
// of the tapped operation.
constexpr qint64 kSelfPickVerify = 15;
} // namespace

ECSelfPickSinglePackageInfoController::ECSelfPickSinglePackageInfoController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECSelfPickSinglePackageInfoController::~ECSelfPickSinglePackageInfoController() = default;

ECSinglePackageInfoViewModel *ECSelfPickSinglePackageInfoController::singlePackageInfoViewModel()
{
    // Made on first use and kept, so the table, the bar and the button actions share one state.
    if (!m_singlePackageInfoViewModel)
        m_singlePackageInfoViewModel = QNBaseViewModel::viewModelWithVC<ECSinglePackageInfoViewModel>(this);
    return m_singlePackageInfoViewModel.get();
}

ECOrderCommomOpViewModel *ECSelfPickSinglePackageInfoController::commonOpViewModel()
{
    if (!m_commonOpViewModel)
        m_commonOpViewModel = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
    return m_commonOpViewModel.get();
}

void ECSelfPickSinglePackageInfoController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    ECSinglePackageInfoViewModel *model = singlePackageInfoViewModel();
    // The kind first: it decides which operations the package keeps.
    model->singlePackageInfoType = ECSinglePackageInfoViewModel::SelfPickupPage;
    // Must come before addBottomView(), which reads the operations of the package from the view
    // model.
    model->setPackInfo(packInfo);
    model->keyValues.clear();
    // Null rows are left out here, so the row count and the positions in the table refer to real
    // rows only.
    for (const QNCommonCellModelPtr &row : packKeyValue) {
        if (row)
            model->keyValues.append(row);
    }
    addBottomView();
}

void ECSelfPickSinglePackageInfoController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomBar();
}

void ECSelfPickSinglePackageInfoController::addBottomView()
{
    // No operations means no bar, and the table keeps the whole page. An existing bar is kept, so
    // a second call adds nothing.
    if (singlePackageInfoViewModel()->operationList().isEmpty() || m_bottomBGView)
        return;
    m_bottomBGView = ECShipPageSetUp::newBottomBar(this, QStringLiteral("selfPickPackageBar"));
    // The buttons are created as children of the bar, so the bar has to exist by now.
    addGeneralButtons(0);
    m_bottomBGView->show();
    layoutBottomBar();
}

void ECSelfPickSinglePackageInfoController::addGeneralButtons(double top)
{
    Q_UNUSED(top);
    // The layout argument depends on the number of buttons: two give 0, three give 1.
    const QList<QNGeneralButtonsModel> models = singlePackageInfoViewModel()->loadOpBtnsModel();
    m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, width(), ECCityPackageStyle::kBarHeight), models.size() > 2 ? 1 : 0,
                                             models, m_bottomBGView);
    QPointer<ECSelfPickSinglePackageInfoController> self(this);
    // The tapped model carries its own position in the package's operations.
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &button) {
        if (self)
            self->bottomBtnAction(ECSinglePackageInfoViewModel::positionOfButton(button));
    });
    m_buttonsView->show();
}

void ECSelfPickSinglePackageInfoController::layoutBottomBar()
{
    // A resize can arrive before the bar exists, or for a package without operations; the table
    // then fills the page.
    if (!m_bottomBGView) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    // The extra height on phones with a safe area is added to the bar only. The buttons keep
    // kBarHeight at its top, so the extra strip stays free below them.
    const int bar = ECCityPackageStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? ECCityPackageStyle::kSafeAreaExtra : 0);
    m_bottomBGView->setGeometry(0, height() - bar, width(), bar);
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, width(), ECCityPackageStyle::kBarHeight);
    // The table ends where the bar begins, so its last row is not covered. A page lower than the
    // bar gives the table height 0 and not a negative one.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - bar));
    m_bottomBGView->raise();
}

void ECSelfPickSinglePackageInfoController::bottomBtnAction(qsizetype index)
{
    const auto operation = singlePackageInfoViewModel()->operationOfButton(index);
    if (!operation)
        return;
    if (operation->operationType != kSelfPickVerify) {
        ECShipPageSetUp::toast(QStringLiteral("暂不支持此功能"));
        return;
    }
    QPointer<ECSelfPickSinglePackageInfoController> self(this);
    // Choice 0 is "取消" and does nothing; another choice starts the request. The tab may be gone by
    // the time the user answers, hence the guarded pointer.
    QNAlertView::ask(
        [self](int chosen) {
            if (self && chosen != 0)
                self->showVericationRequestModel();
        },
        QStringLiteral("确认要核销该笔订单?核销后将不能取消。"), QString(), QStringLiteral("取消"), {QStringLiteral("确定")});
}

void ECSelfPickSinglePackageInfoController::showVericationRequestModel()
{
    // One verification at a time: a second confirmation is dropped while a request runs. Both
    // callbacks clear the flag, so a failed request can be tried again.
    if (m_verifying)
        return;
    m_verifying = true;
    showLoading();
    ECOrderCommomOpViewModel *common = commonOpViewModel();
    common->orderNo = packageManagePage ? packageManagePage->orderNo : QString();
    // Names the pickup order of this package, so the request is about this tab and not only about
    // the order number.
    common->selfPickupOrderId = packInfo.referId;
    QPointer<ECSelfPickSinglePackageInfoController> self(this);
    // Held apart from the tab, because packageManagePage cannot be reached through a tab that is
    // already gone.
    QPointer<ECSelfPickPackageManagePageController> pages = packageManagePage;
    common->loadVericationSuccessBlock(
        [self, pages](const QString &message) {
            // The tab puts its own state in order before the reload below, which may replace it.
            if (self) {
                self->m_verifying = false;
                self->hideLoading();
            }
            // The reload replaces this tab: the package pages carry on without it.
            if (pages)
                pages->refreshData();
            ECShipPageSetUp::toast(message);
        },
        [self](const QString &) {
            if (!self)
                return;
            self->m_verifying = false;
            self->hideLoading();
        });
}

// --- table

int ECSelfPickSinglePackageInfoController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    // Row 0 is the goods strip, so table row n shows keyValues at n - 1. Four key values give five
    // rows: 0 for the goods, 1 to 4 for positions 0 to 3.
    return int(singlePackageInfoViewModel()->keyValues.size()) + 1;
}

QNTableViewCell *ECSelfPickSinglePackageInfoController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                      const QNIndexPath &indexPath)
{
    if (indexPath.row == 0) {
        ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
        cell->setShowCount(true);
        cell->setDataList(packInfo.itemList);
        return cell;
    }
    const QList<QNCommonCellModelPtr> &rows = singlePackageInfoViewModel()->keyValues;
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    // value() gives a null row for a position outside the list, where at() would assert.
    cell->setModel(rows.value(indexPath.row - 1), indexPath.row - 1, int(rows.size()) - 1);
    return cell;
}

double ECSelfPickSinglePackageInfoController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row == 0)
        return ECCityPackageStyle::kGoodsStripHeight;
    const auto &rows = singlePackageInfoViewModel()->keyValues;
    // Uses the same row, position and last argument as the cell above, so the height is worked out
    // for what the cell shows; change both together.
    return QNCommonCell::heightOfRow(rows.value(indexPath.row - 1), indexPath.row - 1, int(rows.size()) - 1);
}

double ECSelfPickSinglePackageInfoController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECCityPackageStyle::kSelfPickSectionHeader;
}

double ECSelfPickSinglePackageInfoController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECCityPackageStyle::kNoneHeight;
}

QWidget *ECSelfPickSinglePackageInfoController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECSelfPickSinglePackageInfoController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECSelfPickSinglePackageInfoController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // The goods strip has no key value behind it: row 0 would ask for position -1.
    if (indexPath.row < 1)
        return;
    const QNCommonCellModelPtr row = singlePackageInfoViewModel()->keyValues.value(indexPath.row - 1);
    // Only a row whose type is exactly "tel" dials; the dialler ignores short numbers itself.
    if (row && row->type() == QLatin1String("tel"))
        QNCallManagerVC::call(row->value, this, {});
}

#include "moc_ECSelfPickSinglePackageInfoController.cpp"
