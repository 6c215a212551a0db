/*
 * Runs the permission step from request to outcome: the factory fills the view model and starts
 * the request, showFromParentVc puts the step over the page, and handleSuccess picks the editor,
 * the authorisation alert or the refusal. m_answered is shared by the request's callback and
 * showFromParentVc, so only the first answer is acted on and the loading sign appears only while
 * one is awaited. Callbacks that may outlive the step hold a QPointer to it and do nothing once it
 * is gone. The editor opens over the page kept in m_parentVc, so that must be set before
 * jumpToEdit runs.
 */
#include "ECWholeOrderDiscountPermissionsViewController.h"

#include "ECEditWholeOrderDiscountViewController.h"

#include "ECAuthorizedAlertController.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSendVerificationCodeViewController.h"
#include "ECWholeOrderDiscountPermissionsViewModel.h"
#include "QNSVP.h"
#include "UIView_PZ.h"

ECWholeOrderDiscountPermissionsViewController::ECWholeOrderDiscountPermissionsViewController()
    : m_viewModel(QNBaseViewModel::viewModelWithVC<ECWholeOrderDiscountPermissionsViewModel>(this))
{
}

// Defined here, where ECWholeOrderDiscountPermissionsViewModel is a complete type; the header only
// forward-declares it, and the unique_ptr needs the full type to delete it.
ECWholeOrderDiscountPermissionsViewController::~ECWholeOrderDiscountPermissionsViewController() = default;

ECWholeOrderDiscountPermissionsViewController *ECWholeOrderDiscountPermissionsViewController::
    permissionControllerWithConfirmOrderKey(const QString &confirmOrderKey, const QString &tradeTrackId,
                                            bool isShopManagerAuthorized, const QVariant &entireOrderDiscountInfo,
                                            std::function<void(qint64)> dismissBlock)
{
    auto *step = new ECWholeOrderDiscountPermissionsViewController;
    step->m_viewModel->confirmOrderKey = confirmOrderKey;
    step->m_viewModel->tradeTrackId = tradeTrackId;
    step->m_viewModel->isShopManagerAuthorized = isShopManagerAuthorized;
    step->m_viewModel->entireOrderDiscountInfo = entireOrderDiscountInfo;
    step->dismissBlock = std::move(dismissBlock);
    step->loadViewIfNeeded();
    QPointer<ECWholeOrderDiscountPermissionsViewController> self(step);
    // The view model must be filled before this call, since the request starts here and not when
    // the step is shown.
    step->m_viewModel->requestData([self](bool answered) {
        // Closed while loading: the answer has nothing left to open.
        if (!self || self->isClosing() || self->m_answered)
            return;
        self->m_answered = true;
        UIView_PZ::hideLoading(self);
        if (answered)
            self->handleSuccess();
        else
            self->closeStep();
    });
    return step;
}

void ECWholeOrderDiscountPermissionsViewController::showFromParentVc(QWidget *parentVc)
{
    setMaskColor(Qt::transparent);
    // Kept because both the cart session lookup in editorArgs and the opening of the editor need
    // the page, not this step.
    m_parentVc = parentVc;
    ECModalPresentationViewController::showFromParentVc(parentVc);
    // The request is already running by now; if its answer came first, hideLoading has had its
    // turn and a sign shown here would stay.
    if (!m_answered)
        UIView_PZ::showLoading(this);
}

ECEditWholeOrderDiscountViewController::Args ECWholeOrderDiscountPermissionsViewController::editorArgs() const
{
    ECEditWholeOrderDiscountViewController::Args args;
    args.confirmOrderKey = m_viewModel->confirmOrderKey;
    args.tradeTrackId = m_viewModel->tradeTrackId;
    args.authorizedType = m_viewModel->authorizedType;
    // The editor puts an empty record in place of one that is not a discount record.
    const QVariant &inUse = m_viewModel->entireOrderDiscountInfo;
    // No discount in use leaves the argument at its default, while a valid value of another type
    // becomes an empty record.
    if (inUse.isValid())
        args.entireOrderDiscountInfo = inUse.canConvert<ECOBEntireOrderDiscountInfo>()
                                           ? inUse.value<ECOBEntireOrderDiscountInfo>()
                                           : ECOBEntireOrderDiscountInfo();
    args.availableDiscountInfo = m_viewModel->availableDiscountInfo;
    args.maximumDiscountInfo = m_viewModel->maximumDiscountInfo;
    args.cartSession = ECOpenBillSettlementViewController::cartSessionFor(m_parentVc);
    return args;
}

void ECWholeOrderDiscountPermissionsViewController::handleSuccess()
{
    // The operator's own permission wins over the need for authorisation. With neither, the step
    // refuses; with only isNeedAuthorization set, it asks first.
    if (!m_viewModel->hasDiscountPermissions && m_viewModel->isNeedAuthorization) {
        askAuthorisation();
        return;
    }
    if (m_viewModel->hasDiscountPermissions) {
        jumpToEdit();
        return;
    }
    QNSVP::showSVPWithType(1, QStringLiteral("没有整单优惠权限，请联系管理员"), 2, true, {});
    // The completion holds its own copy of the block, so it does not depend on this step still
    // existing when it runs.
    std::function<void(qint64)> block = dismissBlock;
    dismissWithCompletion([block] {
        if (block)
            block(1);
    });
}

void ECWholeOrderDiscountPermissionsViewController::askAuthorisation()
{
    QPointer<ECWholeOrderDiscountPermissionsViewController> self(this);
    auto *alert = ECAuthorizedAlertController::alertControllerWithCompletion([self](qint64 index) {
        if (!self)
            return;
        // Only index 1 goes on to the SMS check; every other choice ends the step without the
        // editor.
        if (index != 1) {
            self->closeStep();
            return;
        }
        // The record may be absent, in which case phone and zone are handed on as empty strings.
        const auto &manager = self->m_viewModel->availableDiscountInfo;
        auto *sms = ECSendVerificationCodeViewController::codeInstanceWithConfirmOrderKey(
            self->m_viewModel->confirmOrderKey, self->m_viewModel->tradeTrackId, manager ? manager->phone : QString(),
            manager ? manager->zone : QString(), [self](bool success) {
                if (!self)
                    return;
                if (success)
                    self->jumpToEdit();
                else
                    self->closeStep();
            });
        sms->showFromParentVc(self);
    });
    // Over this step, which already covers the page.
    alert->showFromParentVc(this);
}

void ECWholeOrderDiscountPermissionsViewController::jumpToEdit()
{
    // Page and arguments are taken before closing, because the completion must not read members of
    // a step that may be gone. The editor then opens only if the page still lives.
    QPointer<QWidget> parent = m_parentVc;
    const ECEditWholeOrderDiscountViewController::Args args = editorArgs();
    closeWithCompletion(false, [parent, args] {
        if (parent)
            ECEditWholeOrderDiscountViewController::open(parent, args);
    });
}

void ECWholeOrderDiscountPermissionsViewController::closeStep()
{
    dismiss();
}

#include "moc_ECWholeOrderDiscountPermissionsViewController.cpp"
