/*
 * Fills two app-wide tables in one pass: the class registry gets the router target, and the
 * mediator gets the names that outside callers may use. The feature functions then run one after
 * another to add their own classes. Nothing is kept here, as the results live in the shared
 * registry and mediator.
 */
#include "VAVIrezorir_TransactionModule.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "Target_VAVIrezorir_Transaction.h"
#include "VAVIrezorir_TransactionBaseRegistration.h"
#include "VAVIrezorir_TransactionGoodsRegistration.h"
#include "VAVIrezorir_TransactionOrdersRegistration.h"
#include "VAVIrezorir_TransactionPaymentRegistration.h"
#include "VAVIrezorir_TransactionPrescriptionRegistration.h"
#include "VAVIrezorir_TransactionPromotionRegistration.h"
#include "VAVIrezorir_TransactionRightsRegistration.h"
#include "VAVIrezorir_TransactionScanRegistration.h"
#include "VAVIrezorir_TransactionSearchRegistration.h"
#include "VAVIrezorir_TransactionSettlementRegistration.h"
#include "VAVIrezorir_TransactionShoppingCartRegistration.h"

// The outside names come solely from configurationActions(), so an action added to the target
// stays unregistered here until that list names it too.
void VAVIrezorir_TransactionModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    // The router target.
    registry.registerClass<Target_VAVIrezorir_Transaction>();
    // The merged workbench's native routes and the workbench's entry table reach the module
    // only through these actions.
    for (const QString &action : Target_VAVIrezorir_Transaction::configurationActions())
        CTMediator::sharedInstance()->registerOutsideAction(QStringLiteral("VAVIrezorir_Transaction"), action);
    // Each feature registers its own pages, lowest first.
    VAVIrezorir_Transaction::registerBase();
    // Each feature has its own call in this run, so a new feature needs a line here, placed after
    // those it builds on.
    VAVIrezorir_Transaction::registerOrders();
    VAVIrezorir_Transaction::registerRights();
    VAVIrezorir_Transaction::registerPrescription();
    VAVIrezorir_Transaction::registerSearch();
    VAVIrezorir_Transaction::registerPromotion();
    VAVIrezorir_Transaction::registerShoppingCart();
    VAVIrezorir_Transaction::registerScan();
    VAVIrezorir_Transaction::registerGoods();
    VAVIrezorir_Transaction::registerPayment();
    VAVIrezorir_Transaction::registerSettlement();
}
