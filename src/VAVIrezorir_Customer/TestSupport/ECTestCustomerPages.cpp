/*
 * Builds on the customer-detail stage and adds what opening pages by class name needs: the
 * fallback page, the mediator table and the customer module, registered only after that stage has
 * started.
 */
#include "ECTestCustomerPages.h"

#include "CTMediatorFallbackPage.h"
#include "ECTestCustomerDetail.h"
#include "QNMediatorRegistration.h"
#include "QNPageHarness.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QTemporaryDir>

namespace ECTestCustomerPages {
bool startStage(QNPageHarness &harness, QTemporaryDir &dir)
{
    if (!ECTestCustomerDetail::startStage(harness, dir))
        return false;
    CTMediatorFallbackPage::install();
    QNMediatorRegistration::registerMediatorModule();
    VAVIrezorir_CustomerModule::registerModule();
    return true;
}
} // namespace ECTestCustomerPages
