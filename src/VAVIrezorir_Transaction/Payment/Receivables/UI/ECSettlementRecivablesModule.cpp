/*
 * Draws the collection run on the parent page: the base flow decides what happens next and calls
 * these overrides, which show a widget or open a page and pass the answer back through the
 * callback they were given. The parent page is the one piece of state kept here, in a guarded
 * pointer that becomes null once the page is destroyed. Modules should come from
 * moduleWithParentViewController(), because the bare constructor sets neither the page nor the
 * request name.
 */
#include "ECSettlementRecivablesModule.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECAlertController.h"
#include "ECControllerStackRouterModule.h"
#include "ECOBBalanceCheckViewController.h"
#include "ECPresentationOverlay.h"
#include "ECScanCollectViewController.h"
#include "ECSendCustomerQRCodeViewController.h"
#include "ECSettlementPayMethodPopController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"

namespace {
constexpr double kRecivablesToastSeconds = 2;
} // namespace

ECSettlementRecivablesModule::ECSettlementRecivablesModule(QObject *parent)
    : ECSettlementRecivablesFlow(parent)
{
}

ECSettlementRecivablesModule *ECSettlementRecivablesModule::moduleWithParentViewController(QWidget *parent)
{
    // The parent page owns the module through Qt, so callers must not delete it after the page has
    // gone.
    auto *module = new ECSettlementRecivablesModule(parent);
    module->m_parentViewController = parent;
    // The parent page's own request name: its requests and ours are cancelled together.
    module->setRequestVCName(QNBaseViewModel::requestVCNameForPage(parent));
    return module;
}

void ECSettlementRecivablesModule::presentLoading(bool on)
{
    // The cast gives null both when the page is gone and when it is not a QNBaseViewController;
    // loading is then skipped silently.
    auto *page = qobject_cast<QNBaseViewController *>(m_parentViewController.data());
    if (!page)
        return;
    if (on)
        page->showLoading();
    else
        page->hideLoading();
}

void ECSettlementRecivablesModule::presentToast(int type, const QString &message)
{
    // The type is passed on unchanged, and every toast of the run lasts the same two seconds.
    QNSVP::showSVPWithType(type, message, kRecivablesToastSeconds, true, nullptr);
}

void ECSettlementRecivablesModule::presentPaymentMethodSheet(
    const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &rows, std::function<void(qint64 index)> selected,
    std::function<void()> blankTapped)
{
    // Created without a parent, and given its rows and both callbacks before it is shown, so that
    // no tap can arrive before there is something to handle it.
    auto *sheet = new ECSettlementPayMethodPopController;
    sheet->setDataSource(rows);
    sheet->setDidSelectItemActionBlock(std::move(selected));
    sheet->setDidTouchBlankAreaBlock(std::move(blankTapped));
    sheet->showFromParentVc(m_parentViewController.data());
    // A sheet that did not get presented has no owner to free it, so it is released here. Neither
    // callback is called from here in that case, so the flow gets no answer from this method.
    if (!sheet->isPresented())
        sheet->deleteLater();
}

void ECSettlementRecivablesModule::presentQuestion(const QString &title, const QString &message, const QString &cancel,
                                                   const QStringList &others, std::function<void(int index)> answered)
{
    QNAlertView::ask(std::move(answered), title, message, cancel, others);
}

void ECSettlementRecivablesModule::presentBalanceCheck(const ECOBValidBizInfo &info,
                                                       std::function<void(qint64 outcome)> outcome)
{
    // Follows the same pattern as the method sheet, including the release when it is not
    // presented. cartSession is the flow's own member, handed on so the check works with the same
    // billing.
    auto *check = ECOBBalanceCheckViewController::checkControllerWithVaidBizInfo(info, std::move(outcome), cartSession);
    check->showFromParentVc(m_parentViewController.data());
    if (!check->isPresented())
        check->deleteLater();
}

void ECSettlementRecivablesModule::presentCommitRefusal(const QString &reason, std::function<void()> closed)
{
    // The alert has one button and no title, and the number it reports is ignored: closing it is
    // all the flow learns.
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QString(), reason, QStringLiteral("确定"), 2, [closed = std::move(closed)](qint64) {
            // The flow may pass no callback, and calling an empty std::function throws.
            if (closed)
                closed();
        });
    alert->showFromParentVC(m_parentViewController.data());
}

void ECSettlementRecivablesModule::notifyParent(const QString &type)
{
    // The parent page receives a dictionary with the single key "type", the notification's name.
    ECControllerStackRouterModule::performSelector(QString(), m_parentViewController.data(),
                                                   {{QStringLiteral("type"), type}});
}

void ECSettlementRecivablesModule::closeParentPage()
{
    // A page outside a QNNavigationViewController gives null here and simply stays open.
    auto *nav = qobject_cast<QNNavigationViewController *>(
        ECPresentationOverlay::navigationControllerOf(m_parentViewController.data()));
    if (nav)
        nav->popViewControllerAnimated(true);
}

void ECSettlementRecivablesModule::openPaymentResult(const ECSettlementPaymentResultArgs &args)
{
    QNPageEntry<ECSettlementPaymentResultArgs>::open(m_parentViewController.data(), args);
}

void ECSettlementRecivablesModule::openMembershipResult(bool opening, const QVariantMap &params)
{
    // The router takes a pointer to a map it may change, so it gets a local copy; the caller's
    // params stay as they were, and changes made to the copy are dropped on return.
    QVariantMap handed = params;
    if (opening)
        CTMediator_VAVIrezorir_Transaction::gotoOpenMembersAddData(m_parentViewController.data(), &handed);
    else
        CTMediator_VAVIrezorir_Transaction::gotoOpenMembersResult(m_parentViewController.data(), &handed);
}

void ECSettlementRecivablesModule::openSendCustomerCode(const SendCustomerCode &code)
{
    // The braces fill the page's arguments by position, so this order must match their
    // declaration: amount, mini-program link, official-account link, icon.
    ECSendCustomerQRCodeViewController::open(m_parentViewController.data(),
                                             {code.payAmount, code.appletLink, code.publicAccountLink, code.iconUrl});
}

void ECSettlementRecivablesModule::openScanCollect(const ECScanCollectArgs &args)
{
    ECScanCollectViewController::open(m_parentViewController.data(), args);
}

#include "moc_ECSettlementRecivablesModule.cpp"
