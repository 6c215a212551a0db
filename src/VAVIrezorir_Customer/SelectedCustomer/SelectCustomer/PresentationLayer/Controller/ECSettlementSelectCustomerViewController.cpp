/*
 * Feeds three ways of finding a customer into one view model and rebuilds the table from it after
 * a successful answer. A typed number is queried by phone with wid 0, while a scan and an
 * authorisation push both go through didCustomerScanCodeSuccessWithModel, which queries by wid
 * with an empty phone. Success sets customerInfoSourceType before buildAdaptDataSource, because
 * the header title is chosen from it. The button of the customer row then leads to a hand-back,
 * the recharge page or membership opening, depending on resultStatus and sourceType. Callbacks
 * hold the page through a QPointer, since an answer can arrive after the page is gone.
 */
#include "ECSettlementSelectCustomerViewController.h"

#include "ECAlertController.h"
#include "ECAuthorizationManager.h"
#include "ECEditGateTextField.h"
#include "ECExpandSearchBarView.h"
#include "ECRechargeArgs.h"
#include "ECSelectScanViewController.h"
#include "ECSettlementCustomerAuthorizationPopController.h"
#include "ECSettlementQuickSelectCustomerCell.h"
#include "ECSettlementSelectCustomerCell.h"
#include "ECSettlementSelectCustomerHeaderCell.h"
#include "ECSettlementSelectCustomerStyle.h"
#include "ECSettlementSelectCustomerTipCell.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNTableView.h"

#include <QJsonObject>
#include <QPushButton>

namespace S = ECSettlementSelectCustomerStyle;

ECSettlementSelectCustomerViewController::ECSettlementSelectCustomerViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

// m_adaptFactory is destroyed right after this body and before the base class part, so the
// pointers set in viewDidLoad have to be taken back here.
ECSettlementSelectCustomerViewController::~ECSettlementSelectCustomerViewController()
{
    // The table outlives nothing it asks: it must not reach the factory once that is gone.
    tableView()->setDataSource(nullptr);
    tableView()->setDelegate(nullptr);
}

// Built on first use, so setArgs can fill the model before viewDidLoad runs. The page owns it, and
// the returned pointer is good only as long as the page lives.
ECSettlementSelectCustomerViewModel *ECSettlementSelectCustomerViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementSelectCustomerViewModel>(this);
    return m_viewModel.get();
}

ECSettlementSelectCustomerViewController *ECSettlementSelectCustomerViewController::open(QWidget *from, const Args &args,
                                                                                     bool animated)
{
    return qnOpenPage<ECSettlementSelectCustomerViewController>(from, args, animated);
}

// Takes over only values of the expected type and range. A refused value leaves its field empty,
// which setArgs skips, and its key stays out of taken. For example a sourceType of 2 is stored and
// listed, while 5 or "abc" is neither.
ECSettlementSelectCustomerViewController::Args ECSettlementSelectCustomerViewController::fromVariantMap(
    const QVariantMap &params, QStringList *taken)
{
    Args args;
    QStringList keys;
    const QVariant source = params.value(QStringLiteral("viewModel.sourceType"));
    bool ok = false;
    const qint64 sourceType = QNModelMapper::textOf(source).toLongLong(&ok);
    // The ok flag matters because a failed toLongLong returns 0, which lies inside the range and
    // would pass as a real sourceType.
    if (ok && sourceType >= -1 && sourceType <= 2) {
        args.sourceType = sourceType;
        keys << QStringLiteral("viewModel.sourceType");
    }
    const QVariant customer = params.value(QStringLiteral("viewModel.selectedCustomer"));
    // The type must match exactly, with no conversion tried: a map holding the same fields as a
    // customer record is not accepted.
    if (customer.metaType() == QMetaType::fromType<ECSettlementSelectCustomerModel>()) {
        args.selectedCustomer = customer.value<ECSettlementSelectCustomerModel>();
        keys << QStringLiteral("viewModel.selectedCustomer");
    }
    // A callback can only come from code of the app: text from a route table never converts.
    const QVariant block = params.value(QStringLiteral("didSelectGuideBlock"));
    if (block.metaType() == QMetaType::fromType<DidSelectGuideBlock>()) {
        args.didSelectGuideBlock = block.value<DidSelectGuideBlock>();
        keys << QStringLiteral("didSelectGuideBlock");
    }
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may pass null when it does not need the keys. The store is not listed, as it does
    // not come from params.
    if (taken)
        *taken = keys;
    return args;
}

QStringList ECSettlementSelectCustomerViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Must run before viewDidLoad for a preset customer to get its status and title, since those are
// derived there once. A later call changes the model but does not rebuild the rows.
void ECSettlementSelectCustomerViewController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
    if (args.sourceType)
        viewModel()->sourceType = *args.sourceType;
    if (args.selectedCustomer)
        viewModel()->setSelectedCustomerValue(QVariant::fromValue(*args.selectedCustomer));
    if (args.didSelectGuideBlock)
        didSelectGuideBlock = args.didSelectGuideBlock;
}

void ECSettlementSelectCustomerViewController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("选择客户"));
    ECSettlementSelectCustomerViewModel *model = viewModel();
    // A customer present at this point came from the opener and not from a lookup, hence source 3.
    // It gets the cancel button through StatusPreset, except with sourceType 2, where StatusNone
    // leaves the row without a button and makes didClickCustomerInfoCell return at once.
    if (model->selectedCustomer) {
        customerInfoSourceType = 3;
        model->resultStatus = model->sourceType == 2 ? ECSettlementSelectCustomerViewModel::StatusNone
                                                     : ECSettlementSelectCustomerViewModel::StatusPreset;
    }
    m_searchBar = new ECExpandSearchBarView(this);
    m_searchBar->setObjectName(QStringLiteral("selectCustomerSearchBar"));
    m_searchBar->setKeyboardType(Qt::ImhDigitsOnly);
    m_searchBar->setPlaceholderString(QStringLiteral("请输入客户手机号"));
    m_searchBar->setIsInputLimitNumber(true);
    m_searchBar->setSearchButtonTitle(QStringLiteral("搜索"));
    m_searchBar->setSearchButtonTextColor(S::theme(S::kMainOneId));
    m_searchBar->setSearchButtonFont(S::systemFont(S::kSearchButtonFontSize, true));
    m_searchBar->setExpandButtonImage(QNImageAsset::imageNamed(S::kPictureScan));
    QPointer<ECSettlementSelectCustomerViewController> self(this);
    m_searchBar->didClickSearchButtonBlock = [self](const QString &text) {
        if (self)
            self->didClickSearchActionWithKey(text);
    };
    m_searchBar->didClickExpandButtonBlock = [self] {
        if (self)
            self->didClickScanAction();
    };
    QNBaseTableViewController::viewDidLoad();
    tableView()->setDataSource(&m_adaptFactory);
    tableView()->setDelegate(&m_adaptFactory);
    placeViews();
    // The factory receives its first section here, so it has to be the table's data source already
    // when this call reloads the table.
    buildAdaptDataSource();
}

void ECSettlementSelectCustomerViewController::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    // The keyboard focus is taken on the first show only. Returning from the scan or recharge page
    // shows this page again and must not pull the focus back to the search bar.
    if (!m_focusTaken && m_searchBar) {
        m_focusTaken = true;
        m_searchBar->becomeFirstResponder();
    }
}

void ECSettlementSelectCustomerViewController::addSubTableview()
{
    tableView()->setParent(this);
    tableView()->show();
    placeViews();
}

void ECSettlementSelectCustomerViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    placeViews();
}

void ECSettlementSelectCustomerViewController::placeViews()
{
    const int w = width();
    // The bar is null until viewDidLoad creates it, and layout calls may come earlier. The table
    // keeps the room for the bar either way.
    if (m_searchBar)
        m_searchBar->setGeometry(0, 0, w, S::kSearchBarHeight);
    // A page lower than the search bar gives the table height 0 instead of a negative one.
    tableView()->setGeometry(0, S::kSearchBarHeight, w, qMax(0, height() - S::kSearchBarHeight));
}

// Replaces the whole section on each call: first the banner, then, if there is a customer, a
// header, a tip when unableUseReason is filled, and the customer row. Nothing observes the model,
// so code that changes the customer or its status has to call this to make it visible.
void ECSettlementSelectCustomerViewController::buildAdaptDataSource()
{
    using Cell = ECTableViewAdaptCellModel;
    const ECSettlementSelectCustomerViewModel *model = viewModel();
    auto section = std::make_shared<ECTableViewAdaptSectionModel>();
    QPointer<ECSettlementSelectCustomerViewController> self(this);

    auto banner = std::make_shared<Cell>();
    banner->height = S::kBannerRowHeight;
    banner->renderBlock = [](const QNIndexPath &, QNTableView *table) -> QNTableViewCell * {
        return ECBaseTableViewCell::cellFromTableView<ECSettlementQuickSelectCustomerCell>(table);
    };
    banner->selectionBlock = [self](const QNIndexPath &indexPath, QNTableView *table) {
        table->deselectRowAtIndexPath(indexPath, true);
        if (self)
            self->didClickQuickScanAction();
    };
    section->cellModelArray << banner;

    if (model->selectedCustomer) {
        // This title stays for a preset customer (source 3), as only 1 and 2 replace it.
        QString title = QStringLiteral("已选客户");
        if (customerInfoSourceType == 1)
            title = QStringLiteral("搜索结果");
        else if (customerInfoSourceType == 2)
            title = QStringLiteral("扫码结果");
        auto header = std::make_shared<Cell>();
        header->height = S::kHeaderRowHeight;
        header->renderBlock = [title](const QNIndexPath &, QNTableView *table) -> QNTableViewCell * {
            auto *cell = ECBaseTableViewCell::cellFromTableView<ECSettlementSelectCustomerHeaderCell>(table);
            cell->setTitle(title);
            return cell;
        };
        section->cellModelArray << header;

        if (!model->unableUseReason.isEmpty()) {
            const QString reason = model->unableUseReason;
            auto tip = std::make_shared<Cell>();
            tip->height = S::kTipRowHeight;
            tip->renderBlock = [reason](const QNIndexPath &, QNTableView *table) -> QNTableViewCell * {
                auto *cell = ECBaseTableViewCell::cellFromTableView<ECSettlementSelectCustomerTipCell>(table);
                cell->setErrorTip(reason);
                return cell;
            };
            section->cellModelArray << tip;
        }

        // The row draws from a copy of customer and status taken now, so a later render shows the
        // state of this build even if the model has been changed by a running query.
        const auto customer = std::make_shared<ECSettlementSelectCustomerModel>(*model->selectedCustomer);
        const qint64 status = model->resultStatus;
        auto row = std::make_shared<Cell>();
        row->height = S::kCustomerRowHeight;
        row->renderBlock = [self, customer, status](const QNIndexPath &, QNTableView *table) -> QNTableViewCell * {
            ECSettlementSelectCustomerCell *cell = ECSettlementSelectCustomerCell::cellFromTableView(table);
            cell->setBaseModel(customer);
            // A status without a branch here, such as StatusNone, builds no button.
            if (status == ECSettlementSelectCustomerViewModel::StatusSelectable)
                cell->buildOperationButtonWithTitle(QStringLiteral("选择"));
            else if (status == ECSettlementSelectCustomerViewModel::StatusOpenMember)
                cell->buildOperationButtonWithTitle(QStringLiteral("开通会员"));
            else if (status == ECSettlementSelectCustomerViewModel::StatusPreset)
                cell->buildCancelButton();
            // The tap does not use the captured status: didClickCustomerInfoCell reads the model
            // again and acts on what holds at that moment.
            cell->didClickButtonBlock = [self] {
                if (self)
                    self->didClickCustomerInfoCell();
            };
            return cell;
        };
        section->cellModelArray << row;
    }
    m_adaptFactory.sectionModelArray = {section};
    tableView()->reloadData();
}

// An empty key is refused before showLoading, so no loading view is left behind. After that both
// answers hide it before they show anything else.
void ECSettlementSelectCustomerViewController::didClickSearchActionWithKey(const QString &key)
{
    if (key.isEmpty()) {
        QNSVP::showSVPWithType(1, QStringLiteral("手机号不能为空"), 2, true, nullptr);
        return;
    }
    showLoading();
    QPointer<ECSettlementSelectCustomerViewController> self(this);
    viewModel()->queryCustomerWithPhone(
        key, 0,
        [self](const ECSettlementSelectCustomerModel &) {
            if (!self)
                return;
            self->hideLoading();
            self->customerInfoSourceType = 1;
            self->buildAdaptDataSource();
        },
        [self, key](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // An answer that could not be read is told; only nobody found offers the opening.
            if (!message.isEmpty()) {
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
                return;
            }
            ECAlertController *alert = ECAlertController::alertControllerWithTitle(
                QStringLiteral("未查询到手机号“%1”的客户").arg(key), QStringLiteral("是否为该手机号开通会员？"),
                QStringLiteral("取消"), 0, QStringLiteral("开通会员"), 2, [self, key](qint64 tag) {
                    // Tag 1 is the choice to open a membership; other tags just close the
                    // question. The key is captured by value because the alert is answered after
                    // this method has returned.
                    if (self && tag == 1)
                        self->handleOpenMemberActionWithParams({.beginPhone = key});
                });
            alert->show();
        });
}

// Acts on the status first and on sourceType second. With StatusSelectable, sourceType 1 opens the
// recharge page and keeps the picker below it, while sourceType 0 hands the customer back and
// closes the page.
void ECSettlementSelectCustomerViewController::didClickCustomerInfoCell()
{
    ECSettlementSelectCustomerViewModel *model = viewModel();
    if (!model->selectedCustomer)
        return;
    switch (model->resultStatus) {
    case ECSettlementSelectCustomerViewModel::StatusNone:
        return;
    case ECSettlementSelectCustomerViewModel::StatusOpenMember:
        handleOpenMemberActionWithParams({.customerModel = QVariant::fromValue(*model->selectedCustomer)});
        return;
    case ECSettlementSelectCustomerViewModel::StatusPreset:
        // Pressing the button of a preset customer hands back null records with source 0, which
        // tells the opener that no customer is chosen any more.
        handBack(QVariant(), QVariant(), 0);
        popSelf();
        return;
    default:
        break;
    }
    if (model->sourceType == 1) {
        ECRechargeArgs recharge{.customerModel = QVariant::fromValue(*model->selectedCustomer), .store = m_store};
        // The guide is optional: without one the field keeps the default of ECRechargeArgs.
        if (model->guideInfo)
            recharge.guideInfo = QVariant::fromValue(*model->guideInfo);
        QNPageEntry<ECRechargeArgs>::open(this, recharge);
        return;
    }
    ECSettlementSelectCustomerModel chosen = *model->selectedCustomer;
    // Two different numbers share this name: in the customer record it says how the customer was
    // found (1 to 3), in the view model it says which transaction opened the picker (-1 to 2).
    chosen.sourceType = customerInfoSourceType;
    model->selectedCustomer = chosen;
    handBack(QVariant::fromValue(chosen), model->guideInfo ? QVariant::fromValue(*model->guideInfo) : QVariant(),
             customerInfoSourceType);
    // The hand-back comes before the pop, so the block runs while the page is still in its stack.
    popSelf();
}

void ECSettlementSelectCustomerViewController::handBack(const QVariant &customer, const QVariant &guide, qint64 sourceType)
{
    // One hand-back per page: a second tap while the page leaves must not choose twice.
    if (m_handedBack)
        return;
    // Set before the block is called, so that a block which leads back into this method finds the
    // flag up as well. It is not reset: a page that has handed back once stays silent.
    m_handedBack = true;
    if (didSelectGuideBlock)
        didSelectGuideBlock(customer, guide, sourceType);
}

void ECSettlementSelectCustomerViewController::popSelf()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // popViewControllerAnimated takes whatever page is on top. Without this check, a page opened
    // by the hand-back block would be closed in place of the picker.
    if (nav && nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

// Callers fill in only a phone number or a customer record. The store is always overwritten with
// the page's own, so the membership is opened for the store this flow runs for.
void ECSettlementSelectCustomerViewController::handleOpenMemberActionWithParams(const ECOpenMembersArgs &params)
{
    if (!ECAuthorizationManager::hasAuthorizationForOpenMember())
        return;
    ECOpenMembersArgs handed = params;
    handed.store = m_store;
    QNPageEntry<ECOpenMembersArgs>::open(this, handed);
}

void ECSettlementSelectCustomerViewController::didClickScanAction()
{
    auto *scan = new ECSelectScanViewController;
    const qint64 sourceType = viewModel()->sourceType;
    // The comparison binds before the conditional: sourceType 1 and 2 give search type 4, while -1
    // and 0 give 2.
    scan->setSearchType(sourceType == 1 || sourceType == 2 ? 4 : 2);
    QPointer<ECSettlementSelectCustomerViewController> self(this);
    scan->didScanEndBlock = [self](qint64 customerWid, qint64 guideWid, const QString &guideName) {
        if (!self)
            return;
        ECSettlementSelectCustomerViewModel *model = self->viewModel();
        // A wid of 0 or less means that the scan page ended without a customer. Only sourceType -1
        // and 0 can go on like that; for the others the result is ignored.
        if (customerWid <= 0) {
            if (model->sourceType != -1 && model->sourceType != 0)
                return;
            // "不选客户": the transaction goes on without a customer, back below the picker.
            self->handBack(QVariant(), QVariant(), 0);
            QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self);
            if (!nav)
                return;
            const QList<QWidget *> stack = nav->viewControllers();
            // The scan page may still lie above the picker, so popSelf would do nothing here. In a
            // stack of opener, picker and scan page the picker is at 1, and popping to 0 removes
            // both. An index of 0 or -1 means there is no page below to return to.
            const qsizetype at = stack.indexOf(self.data());
            if (at >= 1)
                nav->popToViewController(stack.at(at - 1), true);
            return;
        }
        ECSettlementSelectCustomerModel scanned;
        scanned.wid = customerWid;
        if (guideWid > 0 || !guideName.isEmpty()) {
            scanned.bindGuide = true;
            scanned.guideWid = guideWid;
            scanned.guideName = guideName;
        }
        self->didCustomerScanCodeSuccessWithModel(scanned);
    };
    QNJumpVCViewModel::pushPage(this, scan, true, QStringLiteral("ECSelectScanViewController"));
}

// Shared end of the scan and the authorisation push. Only the wid is passed to the query, so other
// fields of the record handed in do not reach it. A wid of 0 or less ends here, before the loading
// view appears.
void ECSettlementSelectCustomerViewController::didCustomerScanCodeSuccessWithModel(const ECSettlementSelectCustomerModel &customer)
{
    if (customer.wid <= 0)
        return;
    showLoading();
    QPointer<ECSettlementSelectCustomerViewController> self(this);
    viewModel()->queryCustomerWithPhone(
        QString(), customer.wid,
        [self](const ECSettlementSelectCustomerModel &) {
            if (!self)
                return;
            self->hideLoading();
            self->customerInfoSourceType = 2;
            self->buildAdaptDataSource();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // An empty message means nobody was found. Unlike the phone search, this path has no
            // typed number to offer for a membership, so it shows nothing.
            if (!message.isEmpty())
                QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECSettlementSelectCustomerViewController::didClickQuickScanAction()
{
    if (m_searchBar && m_searchBar->textField())
        m_searchBar->textField()->clearFocus();
    showLoading();
    QPointer<ECSettlementSelectCustomerViewController> self(this);
    // No value and an empty list end the same way: the loading view goes and no pop-up opens, as
    // there would be no card to show.
    viewModel()->getChannelQRCodeForScanWithCompletion([self](const std::optional<QStringList> &addresses) {
        if (!self)
            return;
        self->hideLoading();
        if (addresses && !addresses->isEmpty())
            self->showAuthorizationPop(*addresses);
    });
}

void ECSettlementSelectCustomerViewController::showAuthorizationPop(const QStringList &addresses)
{
    auto *pop = new ECSettlementCustomerAuthorizationPopController;
    pop->setDataSource(addresses);
    QPointer<ECSettlementSelectCustomerViewController> self(this);
    // The block is set before show, so it is in place for the first push that counts. A pushed
    // record that maps to no positive wid is dropped by didCustomerScanCodeSuccessWithModel.
    pop->setDidReceiveNotiBlock([self](const QVariantMap &pushed) {
        if (!self)
            return;
        // The pushed record is only a pointer to the customer: it is read and checked anew.
        const auto customer = QNModelMapper::map<ECSettlementSelectCustomerModel>(QJsonObject::fromVariantMap(pushed));
        self->didCustomerScanCodeSuccessWithModel(customer);
    });
    pop->show();
}

// Other types are ignored. The recharge page is opened without regard to the result of the
// re-check, which only refreshes the rows of the picker underneath.
void ECSettlementSelectCustomerViewController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("type")).toString() != QLatin1String("updateInfoFromOpenMember"))
        return;
    QPointer<ECSettlementSelectCustomerViewController> self(this);
    ECSettlementSelectCustomerViewModel *model = viewModel();
    model->checkCustomerStatusWithModel(
        model->selectedCustomer,
        [self](const ECSettlementSelectCustomerModel &) {
            if (self)
                self->buildAdaptDataSource();
        },
        nullptr);
    ECRechargeArgs next{.store = m_store};
    const QVariant customer = params.value(QStringLiteral("customer"));
    // The new member is taken from params and not from the model, whose customer may be older. A
    // value of another type is left out, and the recharge page then opens with the store alone.
    if (customer.metaType() == QMetaType::fromType<ECSettlementSelectCustomerModel>())
        next.customerModel = customer;
    const QVariant guide = params.value(QStringLiteral("guide"));
    if (guide.metaType() == QMetaType::fromType<ECSettlementGuideInfoModel>())
        next.guideInfo = guide;
    QNPageEntry<ECRechargeArgs>::open(this, next);
}

#include "moc_ECSettlementSelectCustomerViewController.cpp"
