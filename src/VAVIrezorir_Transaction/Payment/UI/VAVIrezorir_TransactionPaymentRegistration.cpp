#include "VAVIrezorir_TransactionPaymentRegistration.h"

#include "ECScanCollectViewController.h"
#include "ECSendCustomerQRCodeViewController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerPayment()
{
    auto &registry = QNClassRegistry::instance();
    // Payment: the customer QR code page.
    registry.registerClass<ECSendCustomerQRCodeViewController>();
    // Payment: the scan-to-collect page.
    registry.registerClass<ECScanCollectViewController>();
}
