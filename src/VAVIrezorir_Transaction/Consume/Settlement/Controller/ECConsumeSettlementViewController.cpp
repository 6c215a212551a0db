/*
 * Links the settlement modules to the consume confirm order. An edit arrives in operationCallback,
 * the view model folds it into its request and answers what must follow, from a relayout to a new
 * request. After an accepted answer the modules are reloaded and read the result through
 * dataSource. They are added here only once the first request has succeeded; later updates just
 * reload them.
 */
#include "ECConsumeSettlementViewController.h"

#include "ECSettlementRecivablesModule.h"

#include <QPointer>

ECConsumeSettlementViewController::ECConsumeSettlementViewController(QWidget *parent)
    : ECSettlementBaseViewController(parent)
{
}

ECConsumeSettlementViewController::~ECConsumeSettlementViewController() = default;

ECConsumeSettlementViewModel *ECConsumeSettlementViewController::viewModel()
{
    // Created on first use, so the amounts can be set in its request before the page loads.
    if (!m_viewModel)
        m_viewModel = ECConsumeSettlementViewModel::viewModelWithVC<ECConsumeSettlementViewModel>(this);
    return m_viewModel.get();
}

ECSettlementSubData ECConsumeSettlementViewController::dataSource()
{
    if (!viewModel()->hasResponse())
        return std::monostate();
    // A pointer into the view model, not a copy, so it must not outlive the page.
    return &viewModel()->responseModel();
}

void ECConsumeSettlementViewController::viewDidLoad()
{
    ECSettlementBaseViewController::viewDidLoad();
    setSubVcArray({QStringLiteral("ECSettlementPersonnelInfoVC"), QStringLiteral("ECSettlementConsumeAmountVC"),
                   QStringLiteral("ECSettlementDeductionInfoVC"), QStringLiteral("ECSettlementTotalDiscountVC"),
                   QStringLiteral("ECSettlementNotesVC"), QStringLiteral("ECSettlementReceivablesVC")});
    requestInitConsume();
}

void ECConsumeSettlementViewController::requestInitConsume()
{
    showLoading();
    // The page may be closed while the request runs, so both callbacks test this pointer before
    // touching it.
    QPointer<ECConsumeSettlementViewController> self(this);
    viewModel()->requestInitConsumeConfirmOrderWithSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->addAllSubViews();
            self->reloadChildViewControllerWithNeedSetData(true, true);
        },
        [self] {
            if (self)
                self->hideLoading();
        });
}

void ECConsumeSettlementViewController::updateConsueme()
{
    showLoading();
    QPointer<ECConsumeSettlementViewController> self(this);
    viewModel()->requestUpdateConsumeConfirmOrderWithSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->reloadChildViewControllerWithNeedSetData(true, true);
        },
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // Set by member, point and balance edits. The view model has already gone back to its
            // last accepted request, if there is one, so the reload shows the last answer in place
            // of the refused edit.
            if (self->viewModel()->resetLastestDataWhenError) {
                self->viewModel()->resetLastestDataWhenError = false;
                self->reloadChildViewControllerWithNeedSetData(true, false);
            }
        });
}

void ECConsumeSettlementViewController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("className")).toString() == QLatin1String("ECSettlementReceivablesVC")) {
        if (!viewModel()->checkForSettlementBeforeRecivables())
            return;
        ECSettlementRecivablesModule *module = recivablesModule();
        if (!module)
            return;
        // Wrapped anew at each tap, so the module gets the amount and key of the latest answer.
        module->orderParamsModel = viewModel()->wrapperOrderParamsModel();
        module->handleRecivablesAction();
        return;
    }
    switch (viewModel()->handleSubVcBackOperationParams(params)) {
    case ECConsumeSettlementViewModel::Update:
        updateConsueme();
        break;
    case ECConsumeSettlementViewModel::Redraw:
        reloadChildViewControllerWithNeedSetData(true, false);
        break;
    case ECConsumeSettlementViewModel::Relayout:
        reloadChildViewControllerWithNeedSetData(false, true);
        break;
    default:
        break;
    }
}

#include "moc_ECConsumeSettlementViewController.cpp"
