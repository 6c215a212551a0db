/*
 * Shows one checked order as a table above a fixed bottom bar and charges it off. The record
 * enters through open(), setArgs() or the property, is kept in m_checkModel and passed to the view
 * model, which the table callbacks ask for sections, rows and heights. A tap on the bar leads
 * through verificationAction(), askConfirmation() and verification(), with m_busy holding back a
 * second request while one is under way. The asynchronous answers check a QPointer before touching
 * the page, because it may be closed before they arrive.
 */
#include "ECPVerificationController.h"

#include "ECOrderAlertNoticeViewModel.h"
#include "ECOrderDetailViewImageCell.h"
#include "ECPVericationGoodsCell.h"
#include "ECPVerificationListHeader.h"
#include "ECPVerificationBar.h"
#include "ECPVerificationStyle.h"
#include "ECPVerificationViewModel.h"
#include "ECTSPhotoBrowser.h"
#include "QNAlertView.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIView_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
const QString kPVerificationImageCellId = QStringLiteral("ECOrderDetailViewImageCell");
// A charge-off refused without a word from the server.
const QString kPVerificationFailed = QStringLiteral("核销失败，请稍后重试");
} // namespace

ECPVerificationController::ECPVerificationController(QWidget *parent) : QNBaseTableViewController(1, parent)
{
    setObjectName(QStringLiteral("ECPVerificationController"));
}

// Defined here because m_viewModel is a unique_ptr to a type the header merely forward-declares;
// deleting it needs the complete type included above.
ECPVerificationController::~ECPVerificationController() = default;

ECPVerificationController *ECPVerificationController::open(QWidget *from, const ECPVerificationCheckModelPtr &record,
                                                           const ECStoreContext &store)
{
    auto *page = new ECPVerificationController;
    // Store and record are set before the push, so the currency sign and the rows are already
    // there whenever the push loads the view.
    page->store = store;
    page->setCheckModel(record);
    return qobject_cast<ECPVerificationController *>(
        QNJumpVCViewModel::pushPage(from, page, true, QStringLiteral("ECPVerificationController")));
}

ECPVerificationViewModel *ECPVerificationController::viewModel()
{
    // Created on first use, so whichever caller comes first gets a working model; later calls
    // return the same object, which this page owns.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECPVerificationViewModel>(this);
    return m_viewModel.get();
}

void ECPVerificationController::setCheckModel(const ECPVerificationCheckModelPtr &checkModel)
{
    m_checkModel = checkModel;
    // Before the view is loaded the record is just kept, and viewDidLoad() passes it on.
    // Afterwards view model and table have to change together, or the rows would go on showing the
    // former record.
    if (isViewLoaded()) {
        viewModel()->setCheckModel(checkModel);
        tableView()->reloadData();
    }
}

void ECPVerificationController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    namespace S = ECPVerificationStyle;
    setWindowTitle(QStringLiteral("核销订单"));
    S::setBackground(this, S::hex(S::kPageGrey));
    tableView()->setRowHeight(S::kEstimatedRow);
    tableView()->setSeparatorColor(Qt::transparent);
    // The record must reach the view model before reloadData() asks for rows, and the bar must
    // exist before placeViews(), which does nothing while m_footer is null.
    viewModel()->setCheckModel(m_checkModel);
    addFooterBtn();
    placeViews();
    tableView()->reloadData();
}

void ECPVerificationController::addSubTableview()
{
    // Placed above the bottom bar by placeViews().
    tableView()->setParent(this);
    // Changing a QWidget's parent hides it, so the table has to be shown again explicitly.
    tableView()->show();
}

void ECPVerificationController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    placeViews();
}

void ECPVerificationController::placeViews()
{
    // A resize can arrive before viewDidLoad() has made the bar; the geometry is then set by the
    // call there.
    if (!m_footer)
        return;
    // The table takes what the bar leaves. With a bar 60 high, a page 700 high gives it 640, and a
    // page 40 high gives 0 instead of -20.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - int(m_footer->viewHeight())));
}

void ECPVerificationController::addFooterBtn()
{
    // A repeated call keeps the existing bar, so there are never two of them stacked on the page.
    if (m_footer)
        return;
    QPointer<ECPVerificationController> self(this);
    m_footer = ECPVerificationInternal::addVerificationBar(this, QStringLiteral("pVerificationFooter"), [self] {
        if (self)
            self->verificationAction();
    });
}

void ECPVerificationController::verificationAction()
{
    if (m_busy)
        return;
    // A record that names no order cannot be verified: say so before asking anything.
    const QString refusal = viewModel()->chargeOffRefusal();
    if (!refusal.isEmpty()) {
        showFailure(refusal);
        return;
    }
    m_busy = true;
    QPointer<ECPVerificationController> self(this);
    ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNo(m_checkModel->orderNo, [self](const QString &notice) {
        if (!self)
            return;
        // Released before the question is asked, because verification() returns at once while
        // m_busy is set and a confirmed order would then not be sent.
        self->m_busy = false;
        self->askConfirmation(notice);
    });
}

void ECPVerificationController::askConfirmation(const QString &notice)
{
    QString title;
    QStringList buttons;
    // Three cases: right and enableHandle both true offers confirmation with the after-sale
    // warning; right without enableHandle leaves the button list empty, so the alert has nothing
    // to confirm; no right offers the plain confirmation, whatever enableHandle says.
    if (m_checkModel->hasRight() && m_checkModel->enableHandle) {
        title = QStringLiteral("确定要核销该笔订单?核销后将自动取消售后");
        buttons << QStringLiteral("确认");
    } else if (m_checkModel->hasRight()) {
        title = QStringLiteral("订单中有商品退款中，无法进行核销操作");
    } else {
        title = QStringLiteral("确认要核销该笔订单?核销后将不能取消。");
        buttons << QStringLiteral("确认");
    }
    QPointer<ECPVerificationController> self(this);
    QNAlertView::ask(
        [self, buttons](int index) {
            // Index 1 is the single entry of the button list, the cancel button being passed
            // separately. Any other index ends the flow with nothing sent.
            if (self && index == 1 && !buttons.isEmpty())
                self->verification();
        },
        title, notice, QStringLiteral("取消"), buttons);
}

void ECPVerificationController::verification()
{
    if (m_busy)
        return;
    // Set again for the charge-off itself. Both answers below clear it and hide the loading sign,
    // so after a failure the bar can be tapped for another try.
    m_busy = true;
    showLoading();
    QPointer<ECPVerificationController> self(this);
    viewModel()->orderVericationSuccessBlock(
        [self](const QString &text) {
            if (!self)
                return;
            self->m_busy = false;
            self->hideLoading();
            QNSVP::showSVPWithType(1, text, 2, true, nullptr);
            // Leaving is tied to the success answer alone. When the page sits in no navigation
            // stack, the toast is still shown and the page stays.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->m_busy = false;
            self->hideLoading();
            self->showFailure(message);
        });
}

void ECPVerificationController::showFailure(const QString &message)
{
    // Trimming serves the test alone: a message of blanks gives the fixed text, while a message
    // with content is shown unchanged, surrounding spaces included.
    QNAlertView::ask(nullptr, QString(), message.trimmed().isEmpty() ? kPVerificationFailed : message, QString(),
                     {QStringLiteral("我知道了")});
}

int ECPVerificationController::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->numberOfSections();
}

int ECPVerificationController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return viewModel()->numberOfRowsInSection(section);
}

QNTableViewCell *ECPVerificationController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                          const QNIndexPath &indexPath)
{
    ECPVerificationViewModel *model = viewModel();
    // Goods lines are tried first; a null answer means the index path belongs to an information
    // row, which is handled further down.
    if (const ECPVericationGoodModelPtr line = model->goodsAt(indexPath)) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECPVericationGoodsCell>(table);
        cell->isPVericationList = false;
        cell->currencySign = store.currencySign;
        // The page answers none of the cell's calls: a tap on its right view does nothing.
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        cell->indexPath(indexPath, model->goodsCount());
        cell->setBaseModel(line);
        return cell;
    }
    const QNCommonCellModelPtr row = model->rowAt(indexPath);
    if (row && row->style == ECPVerificationViewModel::kImageRowStyle) {
        auto *cell = qobject_cast<ECOrderDetailViewImageCell *>(table->dequeueReusableCellWithIdentifier(kPVerificationImageCellId));
        if (!cell)
            cell = new ECOrderDetailViewImageCell(QNTableViewCell::CellStyle::Default, kPVerificationImageCellId);
        cell->dataFill(*row);
        QPointer<ECOrderDetailViewImageCell> source(cell);
        // The URL comes in as an argument when the tap happens, so a reused cell opens whatever it
        // passes then. An empty URL opens nothing; otherwise the browser gets a list of one image,
        // starting at index 0.
        cell->viewImageBlock = [source](const QString &url) {
            if (source && !url.isEmpty())
                ECTSPhotoBrowser::showImages({url}, 0, source);
        };
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    cell->setModel(row, indexPath.row, model->numberOfRowsInSection(indexPath.section));
    return cell;
}

double ECPVerificationController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    ECPVerificationViewModel *model = viewModel();
    const QNCommonCellModelPtr row = model->rowAt(indexPath);
    // A key/value row is measured once as the row it is in its section; the view model then
    // answers its height.
    if (row && row->style != ECPVerificationViewModel::kImageRowStyle)
        return QNCommonCell::heightOfRow(row, indexPath.row, model->numberOfRowsInSection(indexPath.section));
    return model->heightForRowAtIndexPath(indexPath);
}

double ECPVerificationController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    namespace S = ECPVerificationStyle;
    // Has to follow the same cases as tableViewViewForHeaderInSection(): no record, first section,
    // later sections. Otherwise a header view would get a height meant for another kind.
    if (!m_checkModel)
        return S::kNoSpaceHeight;
    return section == 0 ? S::kHeaderHeight : S::kSpaceHeight;
}

double ECPVerificationController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECPVerificationStyle::kNoSpaceHeight;
}

QWidget *ECPVerificationController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (!m_checkModel)
        return UIView_Extension::tableViewNoneSpaceView();
    // Only section 0 carries the order number and status; the sections after it are set apart by
    // an empty gap.
    if (section != 0)
        return UIView_Extension::tableViewSpaceView();
    auto *header = new ECPVerificationListHeader;
    header->setTime(QStringLiteral("订单编号:%1").arg(m_checkModel->orderNo));
    header->setStateDes(m_checkModel->selfPickupOrderStatusName);
    return header;
}

QWidget *ECPVerificationController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

ECPVerificationController::Args ECPVerificationController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("checkModel", args.checkModel);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may pass nullptr when it has no interest in which keys were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPVerificationController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECPVerificationController::setArgs(const Args &args)
{
    // The store goes first: on a loaded page setCheckModel() reloads the table, and the goods
    // cells read store.currencySign while they are filled.
    if (args.store)
        store = *args.store;
    if (args.checkModel)
        setCheckModel(*args.checkModel);
}

#include "moc_ECPVerificationController.cpp"
