#include "QNMediatorRegistration.h"

#include "CTMediatorCategories.h"
#include "CTMediatorFallbackPage.h"
#include "CTMediatorParams.h"
#include "QNBaseWebViewController.h"
#include "QNChooseIdentityInfoVC.h"
#include "QNClassRegistry.h"
#include "QNContainerExtensionApis.h"
#include "QNDeviceManagerVC.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "PZMenuPageController.h"
#include "QNShippingAddressVC.h"
#include "QNTemporailyClosedNoticeView.h"

#include <QWidget>

void QNMediatorRegistration::registerMediatorModule()
{
    CTMediatorFallbackPage::install();
    // A category call whose page is not part of the app answers the tap like a missing class.
    CTMediatorParams::setMissingPagePresenter([](const QString &name, QObject *controller) {
        QNJumpVCViewModel::showMissingPage(qobject_cast<QWidget *>(controller), name);
    });
    CTMediatorCategories::registerOperations();
    // A menu page whose bar goes into the navigation bar hands it to the stack's bar.
    PZMenuPageController::setTitleViewHook(&QNNavigationViewController::setTitleView);
    QNTemporailyClosedNoticeView::install();
    QNContainerExtensionApis::registerClasses();
    // Pages of other modules open documents by class name.
    QNClassRegistry::instance().registerClass<QNBaseWebViewController>();
    // The account centre's Bluetooth printer page, for the account centre and routes.
    QNClassRegistry::instance().registerClass<QNDeviceManagerVC>();
    // Pages of other modules open a customer's addresses and identities by class name.
    QNClassRegistry::instance().registerClass<QNShippingAddressVC>();
    QNClassRegistry::instance().registerClass<QNChooseIdentityInfoVC>();
}
