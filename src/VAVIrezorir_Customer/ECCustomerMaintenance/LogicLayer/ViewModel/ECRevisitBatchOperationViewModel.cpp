/*
 * Adds a choice of customers to the paged revisit list. The choice is held as customer ids, not
 * rows, so pages added later do not disturb it; the row methods turn a row into its id through
 * customerAt, and didSelectCustomers turns the ids back into records from the loaded rows.
 */
#include "ECRevisitBatchOperationViewModel.h"

#include <QPointer>

ECRevisitBatchOperationViewModel::ECRevisitBatchOperationViewModel(QObject *parent)
    : ECRevisitAllCustomerViewModel(parent)
{
}

void ECRevisitBatchOperationViewModel::didSelectRowAtIndexPath(qsizetype row)
{
    const ECRevisitAllCustomerModelPtr customer = customerAt(row);
    if (!customer)
        return;
    // removeOne tells whether the id was there, so one call both tests and drops it, and no id is
    // held twice. A customer chosen again goes to the end: 7, 9, 7, 7 leaves 9, 7.
    if (!didSelectCustomerWids.removeOne(customer->customerWid))
        didSelectCustomerWids.append(customer->customerWid);
}

bool ECRevisitBatchOperationViewModel::isRowSelected(qsizetype row) const
{
    const ECRevisitAllCustomerModelPtr customer = customerAt(row);
    return customer && didSelectCustomerWids.contains(customer->customerWid);
}

ECMyCustomerRows ECRevisitBatchOperationViewModel::didSelectCustomers() const
{
    ECMyCustomerRows chosen;
    // The outer loop runs over the ids to keep the order of choice. An id without a loaded row
    // adds nothing.
    for (qint64 wid : didSelectCustomerWids) {
        for (qsizetype row = 0; row < dataList().size(); ++row) {
            const ECRevisitAllCustomerModelPtr customer = customerAt(row);
            if (customer->customerWid == wid) {
                chosen.append(ECMyCustomerPageListModel::handOff(wid, customer->customerNick));
                break;
            }
        }
    }
    return chosen;
}

void ECRevisitBatchOperationViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QPointer<ECRevisitBatchOperationViewModel> self(this);
    // A reloaded list may hold other customers: the choice starts afresh with it.
    ECRevisitAllCustomerViewModel::loadDatas(
        isHeader,
        [self, isHeader, completeBlock](bool more) {
            // Cleared before the page's own block runs, so the page redraws without old marks.
            // Further pages keep the choice.
            if (self && isHeader)
                self->didSelectCustomerWids.clear();
            if (completeBlock)
                completeBlock(more);
        },
        errorBlock);
}

#include "moc_ECRevisitBatchOperationViewModel.cpp"
