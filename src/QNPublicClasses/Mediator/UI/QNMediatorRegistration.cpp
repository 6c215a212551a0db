#include "QNMediatorRegistration.h"

#include "CTMediatorCategories.h"
#include "CTMediatorFallbackPage.h"
#include "QNContainerExtensionApis.h"
#include "QNTemporailyClosedNoticeView.h"

void QNMediatorRegistration::registerMediatorModule()
{
    CTMediatorFallbackPage::install();
    CTMediatorCategories::registerOperations();
    QNTemporailyClosedNoticeView::install();
    QNContainerExtensionApis::registerClasses();
}
