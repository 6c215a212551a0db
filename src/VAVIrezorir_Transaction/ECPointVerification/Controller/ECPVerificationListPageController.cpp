/*
 * Builds the three-tab page of self-pickup orders and, for a clerk who holds the verification
 * permission, the bar button that opens the scan page. An opener fills the page through setArgs,
 * either directly or with the Args that fromVariantMap reads from a map of names. That has to
 * happen before the page loads: the start index is read in viewDidLoad, and the store is handed to
 * each tab at the moment the tab is created.
 */
#include "ECPVerificationListPageController.h"
#include "QNPermissionCodes.h"

#include "ECPVerificationScanController.h"
#include "ECPVerificationListController.h"
#include "ECTSPublicStyle.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECPVerificationListPageController::ECPVerificationListPageController(QWidget *parent) : QNBasePageController(parent) {}

QStringList ECPVerificationListPageController::pageTitles()
{
    return {QStringLiteral("待备货"), QStringLiteral("待核销"), QStringLiteral("已核销")};
}

QList<QWidget *> ECPVerificationListPageController::pageSubControllers()
{
    QList<QWidget *> pages;
    for (quint64 type : {ECPVerificationListViewModel::AwaitingStockUp, ECPVerificationListViewModel::AwaitingVerification,
                         ECPVerificationListViewModel::Verified}) {
        auto *page = new ECPVerificationListController;
        page->store = store;
        page->pVerificationType = type;
        // The verified tab gets no pointer back to this page; the first two need it to put their
        // order counts into its titles.
        if (type != ECPVerificationListViewModel::Verified)
            page->pageController = this;
        pages.append(page);
    }
    return pages;
}

void ECPVerificationListPageController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("自提订单"));
    // With three tabs, 1 and 2 are selected here, while 0, 3 or -1 leave the selection as the base
    // set it up.
    if (m_initialSelectIndex > 0 && m_initialSelectIndex < numbersOfChildControllers())
        selectIndex(int(m_initialSelectIndex));
    const QString permissions =
        QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
    // Without the permission the method ends here, so verifyButton() stays null and its callers
    // have to allow for that.
    if (!QNPermissionCodes::holds(permissions, QLatin1String(kVerifyPermission)))
        return;
    QPointer<ECPVerificationListPageController> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithTitle(
        QStringLiteral("核销"), ECTSPublicStyle::theme(ECTSPublicStyle::kMainOneId), [self](QAbstractButton *) {
            if (self)
                ECPVerificationScanController::open(self, {self->store});
        });
    item->setParent(this);
    m_verifyButton = item->customView();
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

ECPVerificationListPageController::Args ECPVerificationListPageController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("selectIndex", args.selectIndex);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPVerificationListPageController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECPVerificationListPageController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.selectIndex)
        setInitialSelectIndex(*args.selectIndex);
}

#include "moc_ECPVerificationListPageController.cpp"
