/*
 * Drives the page shown after a payment for a membership or a recharge: which buttons it offers,
 * where they lead, and how an unsettled payment is asked about again. The class names on the
 * navigation stack set functionType and backType first; these and status() then choose the
 * buttons, whose operation names are kept by position and run on this object through
 * ECOpenMemberRouterModule. A status query hands its answer to m_payInfo, and a membership found
 * paid opens the add-data form in place of this page. Edits of the page list wait until no
 * transition runs.
 */
#include "ECOpenMembersResultViewModel.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECAuthorizationManager.h"
#include "ECOpenMemberRouterModule.h"
#include "ECOpenMembersAddDataController.h"
#include "ECService.h"
#include "QNModelShape.h"
#include "ECSettlementPayStatusAnswer.h"
#include "ECSettlementSelectCustomerViewController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaObject>

#include <memory>
#include <utility>

namespace {
constexpr const char *kOmResultOpenMembersPage = "ECOpenMembersController";
constexpr const char *kOmResultRechargePage = "ECRechargeController";
constexpr const char *kOmResultSettlementPage = ECOpenMemberRouterModule::kOpenBillSettlementPage;
constexpr const char *kOmResultCartPage = ECOpenMemberRouterModule::kOpenBillCartPage;
constexpr const char *kOmResultSelectCustomerPage = "ECSettlementSelectCustomerViewController";
constexpr const char *kOmResultScanPage = ECOpenMemberRouterModule::kScanCollectPage;
constexpr const char *kOmResultBackToWorkBenchTitle = "返回工作台";

// A button's title and the method its tap runs. The operation must stand in the router's table and
// be invokable on this view model, or the tap does nothing; a new button therefore needs both.
struct omResultButton
{
    const char *title;
    const char *operation;
};

void omResultToast(const QString &text)
{
    QNSVP::showSVPWithType(1, text, 2.0, true, nullptr);
}

QNNavigationViewController *omResultNav(const QPointer<QNBaseViewController> &page)
{
    return page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
}

// Runs `work` once the stack has no transition in flight (at once when it has none); nothing
// when the stack goes first.
void omResultWhenSettled(QNNavigationViewController *nav, std::function<void(QNNavigationViewController *)> work)
{
    if (!nav)
        return;
    if (!nav->viewTransitionInProgress() && !nav->isTransitionRunning()) {
        work(nav);
        return;
    }
    // The lambda is copied into two connections, so the flag and the connection list are shared by
    // pointer. Both signals may already be queued when the first run does the work; the flag turns
    // the second one into a no-op.
    auto done = std::make_shared<bool>(false);
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    QPointer<QNNavigationViewController> guard(nav);
    auto attempt = [guard, work, done, connections]() {
        // While a transition still runs, the attempt returns with both connections in place, so
        // the next signal tries again.
        if (*done || !guard || guard->viewTransitionInProgress() || guard->isTransitionRunning())
            return;
        *done = true;
        // Disconnecting also releases the stored lambdas, which hold this very list and the work;
        // left connected, they would stay alive as long as the stack does.
        for (const QMetaObject::Connection &c : *connections)
            QObject::disconnect(c);
        work(guard);
    };
    *connections << QObject::connect(nav, &QNNavigationViewController::transitionFinished, nav, attempt,
                                     Qt::QueuedConnection)
                 << QObject::connect(nav, &QNNavigationViewController::viewControllerDidAppear, nav, attempt,
                                     Qt::QueuedConnection);
}
} // namespace

ECOpenMembersResultViewModel::ECOpenMembersResultViewModel(QObject *parent) : QNBaseViewModel(parent) {}

std::unique_ptr<ECOpenMembersResultViewModel> ECOpenMembersResultViewModel::viewModelWithVC(QNBaseViewController *page)
{
    auto model = QNBaseViewModel::viewModelWithVC<ECOpenMembersResultViewModel>(page);
    // The navigation moves find their stack through currentVc; while it is null they do nothing.
    model->currentVc = page;
    return model;
}

QVariant ECOpenMembersResultViewModel::dataListVariant() const
{
    // Rows leave as copies of their values, so a reader of the variant cannot change m_rows
    // through it. Null rows are skipped.
    QVariantList list;
    for (const QNCommonCellModelPtr &row : m_rows) {
        if (row)
            list << QVariant::fromValue(*row);
    }
    return list;
}

void ECOpenMembersResultViewModel::setDataListVariant(const QVariant &value)
{
    QList<QNCommonCellModelPtr> rows;
    // Two forms are accepted. A typed list of row pointers is taken as it is, sharing the row
    // objects with the giver; any other value is read as a variant list whose elements may be
    // rows, row pointers or maps. A value that is no list reads as empty and so clears the rows.
    if (value.metaType() == QMetaType::fromType<QList<QNCommonCellModelPtr>>()) {
        for (const QNCommonCellModelPtr &row : value.value<QList<QNCommonCellModelPtr>>()) {
            if (row)
                rows << row;
        }
    } else {
        for (const QVariant &element : value.toList()) {
            if (element.metaType() == QMetaType::fromType<QNCommonCellModel>())
                rows << std::make_shared<QNCommonCellModel>(element.value<QNCommonCellModel>());
            else if (element.metaType() == QMetaType::fromType<QNCommonCellModelPtr>())
                rows << element.value<QNCommonCellModelPtr>();
            else if (element.canConvert<QVariantMap>())
                rows << QNCommonCellModel::fromVariant(element.toMap());
        }
    }
    // The variant branch appends pointers unchecked, so null ones are dropped here in one place
    // before the rows are replaced.
    rows.removeAll(QNCommonCellModelPtr());
    m_rows = rows;
}

void ECOpenMembersResultViewModel::configureBaseType()
{
    QStringList names;
    if (QNNavigationViewController *nav = omResultNav(currentVc)) {
        // A null page still adds an empty name, so the positions stay those of the stack; the rule
        // for BackToSelectCustomer depends on the name at index 1.
        for (QWidget *page : nav->viewControllers())
            names << (page ? QString::fromLatin1(page->metaObject()->className()) : QString());
    } else if (currentVc) {
        names << QString::fromLatin1(currentVc->metaObject()->className());
    }
    configureBaseTypeWithStack(names);
}

void ECOpenMembersResultViewModel::configureBaseTypeWithStack(const QStringList &classNames)
{
    // BackToWorkBench is the fallback, set first so that a second call does not keep the backType
    // of an earlier one. A recharge returns with it unchanged.
    backType = BackToWorkBench;
    // A recharge page alone means a recharge; together with ECOpenMembersController it means a
    // membership opened on the way to a recharge. So root, ECRechargeController, result gives
    // Recharge, while root, ECRechargeController, ECOpenMembersController, result gives OpenMember
    // with BackToRecharge.
    if (classNames.contains(QLatin1String(kOmResultRechargePage))
        && !classNames.contains(QLatin1String(kOmResultOpenMembersPage))) {
        functionType = Recharge;
        navigationTitle = QStringLiteral("充值");
        return;
    }
    functionType = OpenMember;
    navigationTitle = QStringLiteral("开通会员");
    // The order decides when several pages are on the stack: with both the settlement page and the
    // cart below, the settlement wins. The customer selection counts only as the first page above
    // the root.
    if (classNames.contains(QLatin1String(kOmResultSettlementPage)))
        backType = BackToSettlement;
    else if (classNames.contains(QLatin1String(kOmResultCartPage)))
        backType = BackToShoppingCart;
    else if (classNames.contains(QLatin1String(kOmResultRechargePage)))
        backType = BackToRecharge;
    else if (classNames.size() > 1 && classNames.at(1) == QLatin1String(kOmResultSelectCustomerPage))
        backType = BackToSelectCustomer;
}

QList<QNGeneralButtonsModel> ECOpenMembersResultViewModel::fetchBottomButtonsDataSource()
{
    QList<omResultButton> buttons;
    // Failed and Waiting have their own buttons; any other status takes the last branch, where a
    // membership's single button follows backType and leads back to the flow it was opened from.
    const qint64 s = status();
    if (functionType == Recharge) {
        if (s == ECSettlementPayResultModel::Failed)
            buttons = {{"返回", "backToWorkBench"}, {"重新充值", "backToScanVCRePay"}};
        else if (s == ECSettlementPayResultModel::Waiting)
            buttons = {{"继续充值", "startNewRecharge"}, {"手动查询", "manualQueryStatus"}};
        else
            buttons = {{kOmResultBackToWorkBenchTitle, "backToWorkBench"}};
    } else if (s == ECSettlementPayResultModel::Failed) {
        buttons = {{"返回继续开通", "payFailureBackToOpenMember"}, {"重新支付", "backToScanVCRePay"}};
    } else if (s == ECSettlementPayResultModel::Waiting) {
        buttons = {{kOmResultBackToWorkBenchTitle, "backToWorkBench"}, {"手动查询", "manualQueryStatus"}};
    } else {
        switch (backType) {
        case BackToSelectCustomer:
            buttons = {{"继续充值", "backToRechargePreSelectCustomer"}};
            break;
        case BackToRecharge:
            buttons = {{"继续充值", "backToRecharge"}};
            break;
        case BackToSettlement:
            buttons = {{"继续开单", "backToOpenBillSettlement"}};
            break;
        case BackToShoppingCart:
            buttons = {{"继续开单", "backToOpenBillShoppingCart"}};
            break;
        default:
            buttons = {{kOmResultBackToWorkBenchTitle, "backToWorkBench"}};
            break;
        }
    }
    // The models and bottomButtonSel are filled in the same loop and must stay in step. For a
    // failed membership payment, code "0" runs payFailureBackToOpenMember and code "1" runs
    // backToScanVCRePay.
    QList<QNGeneralButtonsModel> models;
    bottomButtonSel.clear();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QString title = QString::fromUtf8(buttons.at(i).title);
        qint64 type = QNGeneralButtonTypeFilled;
        // A lone button is filled when it continues a flow and outlined when it merely returns to
        // the workbench. Of two, the first is plain and the second filled, which puts the stress
        // on the second.
        if (buttons.size() == 1)
            type = title == QString::fromUtf8(kOmResultBackToWorkBenchTitle) ? QNGeneralButtonTypeOutlined
                                                                          : QNGeneralButtonTypeFilled;
        else
            type = i == 0 ? QNGeneralButtonTypeNormal : QNGeneralButtonTypeFilled;
        // The operation code is the button's position, so a tap finds its operation by index.
        models << QNGeneralButtonsModel::model(title, QString::number(i), type);
        bottomButtonSel << QString::fromLatin1(buttons.at(i).operation);
    }
    return models;
}

std::optional<QStringList> ECOpenMembersResultViewModel::fetchOtherOperationButtonsDataSource()
{
    // The operations of an earlier call are cleared before the status is checked, so that without
    // a success a tap finds no list and runs nothing.
    otherOperationButtonSel.reset();
    if (status() != ECSettlementPayResultModel::Succeeded)
        return std::nullopt;
    QList<omResultButton> buttons;
    // Each set leaves out what the bottom button already offers. After BackToRecharge the bottom
    // button continues the recharge, so the set holds billing, consumption and the workbench;
    // after a settlement or cart, billing is left out instead.
    if (functionType == Recharge || backType == BackToWorkBench)
        buttons = {{"开单", "startNewOpenBill"}, {"消费", "startNewConsume"}, {"充值", "startNewRecharge"}};
    else if (backType == BackToRecharge || backType == BackToSelectCustomer)
        buttons = {{"开单", "startNewOpenBill"}, {"消费", "startNewConsume"}, {kOmResultBackToWorkBenchTitle, "backToWorkBench"}};
    else
        buttons = {{"消费", "startNewConsume"}, {"充值", "startNewRecharge"}, {kOmResultBackToWorkBenchTitle, "backToWorkBench"}};
    QStringList titles;
    QStringList operations;
    for (const omResultButton &b : buttons) {
        titles << QString::fromUtf8(b.title);
        operations << QString::fromLatin1(b.operation);
    }
    otherOperationButtonSel = operations;
    return titles;
}

void ECOpenMembersResultViewModel::runOperation(const QStringList &names, qint64 index)
{
    // An index outside the list is ignored, which also covers a tap before the buttons were first
    // fetched, when the list is still empty.
    if (index < 0 || index >= names.size())
        return;
    ECOpenMemberRouterModule::performSelector(names.at(index), this, {});
}

void ECOpenMembersResultViewModel::handleClickBottomButttonWithIndex(qint64 index)
{
    runOperation(bottomButtonSel, index);
}

void ECOpenMembersResultViewModel::handleClickOtherOpertaionButtonsWithIndex(qint64 index)
{
    if (otherOperationButtonSel)
        runOperation(*otherOperationButtonSel, index);
}

void ECOpenMembersResultViewModel::handleClickNavigationBarBackAction()
{
    const qint64 s = status();
    // A recharge goes back to the workbench whatever its status; a waiting one is first told where
    // its status can be looked up later.
    if (functionType == Recharge) {
        if (s == ECSettlementPayResultModel::Waiting)
            omResultToast(QStringLiteral("可在订单详情查询充值状态"));
        backToWorkBench();
        return;
    }
    if (s == ECSettlementPayResultModel::Failed) {
        omResultToast(QStringLiteral("支付失败，可重新发起支付"));
        payFailureBackToOpenMember();
        return;
    }
    if (s == ECSettlementPayResultModel::Waiting) {
        // The answer comes through a callback, by which time the view model may be gone, hence the
        // guarded pointer. Index 0 leaves for the workbench; any other answer keeps the page
        // waiting.
        QPointer<ECOpenMembersResultViewModel> self(this);
        QNAlertView::ask(
            [self](int index) {
                if (self && index == 0)
                    self->backToWorkBench();
            },
            QStringLiteral("开通会员未完成，是否返回工作台？"), QString(), QString::fromUtf8(kOmResultBackToWorkBenchTitle),
            {QStringLiteral("继续等待")});
        return;
    }
    // The same choice by backType as the bottom button makes, so the back arrow and that button
    // lead to the same place.
    switch (backType) {
    case BackToSelectCustomer:
        backToRechargePreSelectCustomer();
        break;
    case BackToRecharge:
        backToRecharge();
        break;
    case BackToSettlement:
        backToOpenBillSettlement();
        break;
    case BackToShoppingCart:
        backToOpenBillShoppingCart();
        break;
    default:
        backToWorkBench();
        break;
    }
}

void ECOpenMembersResultViewModel::backToWorkBench()
{
    // The workbench is whatever page is the root of this stack, so no class name is needed to find
    // it.
    if (QNNavigationViewController *nav = omResultNav(currentVc))
        nav->popToRootViewControllerAnimated(true);
}

void ECOpenMembersResultViewModel::payFailureBackToOpenMember()
{
    // The "type" entry tells the receiving page why it is shown again. The router searches below
    // the top page and does nothing when no such page is there.
    ECOpenMemberRouterModule::popToViewController(QString::fromLatin1(kOmResultOpenMembersPage), currentVc, true,
                                                  {{QStringLiteral("type"), QStringLiteral("payFailureFromOpenMemberResult")}});
}

void ECOpenMembersResultViewModel::backToScanVCRePay()
{
    ECOpenMemberRouterModule::popToViewController(
        QString::fromLatin1(kOmResultScanPage), currentVc, true,
        {{QStringLiteral("type"), QStringLiteral("updatePaymentMethodListFromOpenMemberResult")}});
}

void ECOpenMembersResultViewModel::backToOpenBillSettlement()
{
    // The settlement page is not popped to directly: its class name travels as "toClass" to
    // ECOpenMembersController, which receives it in its operationCallback. The three methods that
    // follow work the same way with other names.
    goThroughOpenMemeberWithParams({{QStringLiteral("toClass"), QString::fromLatin1(kOmResultSettlementPage)}});
}

void ECOpenMembersResultViewModel::backToOpenBillShoppingCart()
{
    goThroughOpenMemeberWithParams({{QStringLiteral("toClass"), QString::fromLatin1(kOmResultCartPage)}});
}

void ECOpenMembersResultViewModel::backToRecharge()
{
    goThroughOpenMemeberWithParams({{QStringLiteral("toClass"), QString::fromLatin1(kOmResultRechargePage)}});
}

void ECOpenMembersResultViewModel::backToRechargePreSelectCustomer()
{
    goThroughOpenMemeberWithParams({{QStringLiteral("toClass"), QString::fromLatin1(kOmResultSelectCustomerPage)}});
}

void ECOpenMembersResultViewModel::goThroughOpenMemeberWithParams(const QVariantMap &params)
{
    // "type" is set on a copy and replaces any the caller gave. The pop is not animated, unlike
    // the two returns after a failed payment, since this page is a stop on the way to "toClass".
    QVariantMap handed = params;
    handed.insert(QStringLiteral("type"), QStringLiteral("goOnFromOpenMemberResult"));
    ECOpenMemberRouterModule::popToViewController(QString::fromLatin1(kOmResultOpenMembersPage), currentVc, false,
                                                  handed);
}

void ECOpenMembersResultViewModel::keepRootAndTop(QWidget *pushed)
{
    QPointer<QWidget> top(pushed);
    // The stack is taken from currentVc, or from the pushed page when currentVc has none. The edit
    // waits for the push to settle, so that the list of pages is not replaced in the middle of its
    // transition.
    omResultWhenSettled(omResultNav(currentVc) ? omResultNav(currentVc)
                                               : (pushed ? QNNavigationViewController::navigationControllerOf(pushed) : nullptr),
                        [top](QNNavigationViewController *nav) {
                            // The stack is read afresh and the pushed page looked for again, as it
                            // may have been closed during the wait. Root, recharge, result, new
                            // page becomes root, new page, so going back from the new page leads
                            // to the root.
                            const QList<QWidget *> pages = nav->viewControllers();
                            if (!top || pages.isEmpty() || !pages.contains(top.data()))
                                return;
                            nav->setViewControllers({pages.first(), top.data()}, false);
                        });
}

void ECOpenMembersResultViewModel::startNewRecharge()
{
    if (!ECAuthorizationManager::hasAuthorizationForRecharge() || !currentVc)
        return;
    // The stack is trimmed only when a page was really opened; a null answer leaves this result
    // page where it is.
    QWidget *pushed = ECSettlementSelectCustomerViewController::open(currentVc, {.sourceType = 1, .store = store});
    if (pushed)
        keepRootAndTop(pushed);
}

void ECOpenMembersResultViewModel::startNewOpenBill()
{
    if (!ECAuthorizationManager::hasAuthorizationForOpenBill() || !currentVc)
        return;
    // The mediator's answer is not used here; whether a page was opened is read from the stack
    // instead. If the top is still this page, nothing was pushed and the stack must stay whole.
    // startNewConsume does the same.
    QNNavigationViewController *nav = omResultNav(currentVc);
    QVariantMap params;
    CTMediator_VAVIrezorir_Customer::selectGoods(currentVc, &params);
    if (nav && nav->topViewController() != currentVc.data())
        keepRootAndTop(nav->topViewController());
}

void ECOpenMembersResultViewModel::startNewConsume()
{
    if (!ECAuthorizationManager::hasAuthorizationForConsume() || !currentVc)
        return;
    QNNavigationViewController *nav = omResultNav(currentVc);
    QVariantMap params;
    CTMediator_VAVIrezorir_Customer::goConsumeHome(currentVc, &params);
    if (nav && nav->topViewController() != currentVc.data())
        keepRootAndTop(nav->topViewController());
}

void ECOpenMembersResultViewModel::manualQueryStatus()
{
    // A payment known as succeeded is not asked about again, which also keeps a repeated call from
    // opening the add-data form a second time.
    if (status() == ECSettlementPayResultModel::Succeeded)
        return;
    // A second ask (the pay-status notice during a query by hand) may follow a payment the
    // answer on its way was computed before: ask again once that answer is in.
    if (m_querying) {
        m_askAgain = true;
        return;
    }
    if (currentVc)
        currentVc->showLoading();
    QPointer<ECOpenMembersResultViewModel> self(this);
    queryPaymentStatusInfoWithComplete([self](bool success) {
        if (!self)
            return;
        if (self->currentVc)
            self->currentVc->hideLoading();
        // The flag is taken and cleared in one step, so one further query follows however many
        // asks came in meanwhile. The query clears m_querying before it calls back; otherwise the
        // repeated call would just set the flag again. After a success no further query is needed.
        const bool askAgain = std::exchange(self->m_askAgain, false);
        if (!success || self->status() != ECSettlementPayResultModel::Succeeded) {
            if (askAgain)
                self->manualQueryStatus();
            return;
        }
        if (self->functionType == Recharge) {
            // A recharge stays on this page, which redraws itself with the new status through its
            // updateStatusUI.
            ECOpenMemberRouterModule::performSelector(QStringLiteral("updateStatusUI"), self->currentVc, {});
            return;
        }
        // Paid: the add-data form binds the card and later shows a fresh result page; this one
        // leaves the stack.
        QPointer<QNBaseViewController> page = self->currentVc;
        if (!page)
            return;
        // The stack is looked up before the form is opened and used afterwards to see whether
        // anything was put on top of this page.
        QNNavigationViewController *nav = omResultNav(page);
        QWidget *form = ECOpenMembersAddDataController::open(
            page, {.quickBindCardParams = self->m_quickBindCardParams, .payInfo = self->m_payInfo, .store = self->store});
        // Without the form the fallback page stands in for it; this page is done either way.
        if (!nav || (!form && nav->topViewController() == page.data()))
            return;
        // Unlike keepRootAndTop, this takes out this one page and leaves those below, so a later
        // result page can still read from their class names where the flow came from.
        omResultWhenSettled(nav, [page](QNNavigationViewController *settled) {
            QList<QWidget *> pages = settled->viewControllers();
            if (!page || !pages.removeOne(page.data()))
                return;
            settled->setViewControllers(pages, false);
        });
    });
}

void ECOpenMembersResultViewModel::queryPaymentStatusInfoWithComplete(Complete complete)
{
    // Set until either answer arrives; during that time manualQueryStatus notes a further ask
    // instead of sending a second request.
    m_querying = true;
    lastServerMessage.clear();
    // The platform answers an order's status only in the order's own business line; payment
    // collection hands it on. Without it, the payment line.
    const QVariantMap params{{QStringLiteral("bizLineType"), bizLineType != 0 ? bizLineType : 6},
                             {QStringLiteral("tradeId"), m_payInfo.tradeId},
                             {QStringLiteral("ecBizWid"), m_payInfo.ecBizWid}};
    QPointer<ECOpenMembersResultViewModel> self(this);
    // The message of a refusal is toasted here, once; the request layer shows none.
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kPaymentStatusApi), requestVCName(), params, false,
        [self, complete](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_querying = false;
            // The status decides what the page offers next (open the card, pay again): an answer
            // without a status that reads as one is no status, and the page stays as it is.
            static const QNModelShape::Needs needs{{QStringLiteral("tradeStatus")}, {QStringLiteral("tradeStatus")}, {}};
            // Readability is tested first, so an unreadable answer never reaches takeTradeStatus
            // or the payment info handed to it. Either failure is reported as complete(false),
            // like a refused request.
            if (!QNModelShape::readable<ECSettlementPayResultModel>(response.data, needs)
                || !ECSettlementPayStatusAnswer::takeTradeStatus(response, self->m_payInfo)) {
                self->lastServerMessage = QStringLiteral("支付状态查询结果异常，请稍后重试");
                omResultToast(self->lastServerMessage);
                if (complete)
                    complete(false);
                return;
            }
            if (complete)
                complete(true);
        },
        [self, complete](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self)
                return;
            // Cleared before complete runs, because the callback may start the next query at once.
            self->m_querying = false;
            self->lastServerMessage = ECSettlementPayStatusAnswer::failureMessage(response, error);
            // The engine tells nothing for this request: an answer it could not read is told
            // here, in its words, or the tap on "手动查询" would seem to do nothing.
            if (self->lastServerMessage.isEmpty())
                self->lastServerMessage = error.localizedDescription;
            if (!self->lastServerMessage.isEmpty())
                omResultToast(self->lastServerMessage);
            if (complete)
                complete(false);
        });
}

void ECOpenMembersResultViewModel::queryFinishInfo(Complete complete)
{
    // Taking a new ticket makes earlier ones stale: the answer to an older call is dropped and its
    // complete is not called, so a caller must not count on one callback per call.
    const QNLatestRequest::Ticket generation = m_finishRequests.next();
    QPointer<ECOpenMembersResultViewModel> self(this);
    // The membership branch still answers through the event loop, so complete never runs inside
    // this call and callers can finish their own setup first.
    if (functionType != Recharge) {
        // The membership's rows came with the page.
        QMetaObject::invokeMethod(
            this,
            [self, generation, complete] {
                if (self && generation.isLatest() && complete)
                    complete(true);
            },
            Qt::QueuedConnection);
        return;
    }
    QVariantMap params{{QStringLiteral("ecBizWid"), m_payInfo.ecBizWid},
                       {QStringLiteral("parentOrderNo"), m_payInfo.parentOrderNo},
                       {QStringLiteral("orderList"), m_payInfo.orderList}};
    // Sent as text here, while the status query sends the number. With 0 the key is left out
    // altogether rather than replaced by a default.
    if (bizLineType != 0)
        params.insert(QStringLiteral("bizLineType"), QString::number(bizLineType));
    ECService::postWithUrl(
        QString::fromLatin1(kFinishInfoPath), requestVCName(), params,
        [self, generation, complete](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The order's rows are shown as written: rows that cannot be read are told and the
            // rows shown stay.
            static const QNModelShape::Needs needs{
                {QStringLiteral("keyValues")}, {}, {QStringLiteral("keyValues.key"), QStringLiteral("keyValues.value")}};
            if (!QNModelShape::readableRows<QNCommonCellModel>(response.data, QStringLiteral("keyValues"), needs)) {
                omResultToast(finishInfoUnreadableText());
                if (complete)
                    complete(false);
                return;
            }
            // The new rows are gathered apart and put in place together, before complete runs, so
            // the callback already finds them. Elements that are not objects are skipped.
            QList<QNCommonCellModelPtr> rows;
            const QJsonArray keyValues = response.data.toObject().value(QStringLiteral("keyValues")).toArray();
            for (const QJsonValue &value : keyValues) {
                if (value.isObject())
                    rows << QNCommonCellModel::fromVariant(value.toObject().toVariantMap());
            }
            self->m_rows = rows;
            if (complete)
                complete(true);
        },
        [self, generation, complete](const PZNetworkResponseModel &, const PZNetworkError &) {
            // A failed request leaves the rows as they were and is reported through complete
            // alone, with no message shown here.
            if (!self || !generation.isLatest())
                return;
            if (complete)
                complete(false);
        });
}

#include "moc_ECOpenMembersResultViewModel.cpp"
