#include "QNMediatorRegistration.h"

#include "CTMediatorCategories.h"
#include "CTMediatorFallbackPage.h"
#include "QNBaseWebViewController.h"
#include "QNChooseIdentityInfoVC.h"
#include "QNClassRegistry.h"
#include "QNContainerExtensionApis.h"
#include "QNDeviceManagerVC.h"
#include "QNShippingAddressVC.h"
#include "QNTemporailyClosedNoticeView.h"

void QNMediatorRegistration::registerMediatorModule()
{
    CTMediatorFallbackPage::install();
    CTMediatorCategories::registerOperations();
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
