/*
 * Holds one process-wide page factory in a function-local static, built on first use, so
 * setPageFactory can run at any point of start-up and replaces what an earlier call installed.
 */
#include "ECOpenBillSettlementEntry.h"

namespace {
ECOpenBillSettlementEntry::PageFactory &ecSettlementPageFactory()
{
    static ECOpenBillSettlementEntry::PageFactory factory;
    return factory;
}
} // namespace

void ECOpenBillSettlementEntry::setPageFactory(PageFactory factory)
{
    ecSettlementPageFactory() = std::move(factory);
}

QWidget *ECOpenBillSettlementEntry::createSettlementPage(const ECOBSettlementTotalModel &order,
                                                         std::shared_ptr<ECCartSession> session)
{
    const PageFactory &factory = ecSettlementPageFactory();
    return factory ? factory(order, std::move(session)) : nullptr;
}
