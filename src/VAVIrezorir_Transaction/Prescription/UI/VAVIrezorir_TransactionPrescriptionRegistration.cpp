#include "VAVIrezorir_TransactionPrescriptionRegistration.h"

#include "ECPrescriptionDetailController.h"
#include "ECPrescriptionsListController.h"
#include "ECPrescriptionsListHomeController.h"
#include "ECPrescriptionsReviewController.h"
#include "ECPrescriptionsSearchController.h"
#include "ECPrescriptionsSearchListHomeController.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerPrescription()
{
    auto &registry = QNClassRegistry::instance();
    // Prescription review: the list home (opened only by its class name, from a configured page
    // name), its tab lists (the review calls them back by class name) and the search pages.
    registry.registerClass<ECPrescriptionsListHomeController>();
    registry.registerClass<ECPrescriptionsListController>();
    registry.registerClass<ECPrescriptionsSearchController>();
    registry.registerClass<ECPrescriptionsSearchListHomeController>();
    // Prescription review: the detail (from the prescription list, and read-only from an order's
    // operation 1003) and the review it and the list open, by class name.
    registry.registerClass<ECPrescriptionDetailController>();
    registry.registerClass<ECPrescriptionsReviewController>();
}
