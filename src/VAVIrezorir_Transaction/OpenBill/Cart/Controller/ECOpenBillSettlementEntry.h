#pragma once
// Where counter billing hands a confirmed cart over to settlement. Billing ranks below
// settlement and cannot name its page, so the settlement feature installs the page factory when
// the module registers (ECOpenBillSettlementViewController::registerSettlementEntry); the mini
// cart and the virtual-goods pop-up ask this entry for the page. Main thread; the factory lives
// until replaced.

#include "ECCartSession.h"
#include "ECOBSettlementTotalModel.h"

#include <functional>
#include <memory>

class QWidget;

class ECOpenBillSettlementEntry
{
public:
    // A new, parentless settlement page showing the confirm-order answer of `session`.
    using PageFactory =
        std::function<QWidget *(const ECOBSettlementTotalModel &order, std::shared_ptr<ECCartSession> session)>;

    static void setPageFactory(PageFactory factory);
    // The settlement page for `order` of `session`, or null while no settlement feature is
    // registered.
    static QWidget *createSettlementPage(const ECOBSettlementTotalModel &order,
                                         std::shared_ptr<ECCartSession> session);
};
