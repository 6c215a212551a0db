/*
 * Loads a customer's visit records page by page and hands out single rows through recordAt(). Each
 * loadDatas() call takes a new generation number, and its answer is used only if no later call was
 * made and the object still exists. A usable answer extends the list, or replaces it on a header
 * load, and then tells the caller whether another page is worth asking for.
 */
#include "ECMyCustomerDetailRevisitRecordViewModle.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECMyCustomerDetailRevisitRecordViewModle::ECMyCustomerDetailRevisitRecordViewModle(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMyCustomerDetailRevisitRecordViewModle::loadDatas(bool isHeader, CompleteBlock completeBlock,
                                                          ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    const quint64 generation = ++m_generation;
    QPointer<ECMyCustomerDetailRevisitRecordViewModle> self(this);
    ECService::postWithLumexorUrl(
        kVisitRecordApi, requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!response.data.isObject()) {
                // A success without its page changes nothing shown.
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECMyCustomerDetailRevisitRecordDataModel>(response.data.toObject());
            // The old rows go only now that a usable page has arrived; a failed refresh keeps
            // them.
            if (isHeader)
                self->dataList().clear();
            for (const auto &record : data.pageList)
                self->dataList().append(std::make_shared<ECMyCustomerDetailRevisitRecordModel>(record));
            // A page that brings nothing ends the paging, whatever the count promises: the next
            // page would bring nothing either, and the list would offer more for ever.
            const bool more = !data.pageList.isEmpty() && self->dataList().size() < data.totalCount;
            if (completeBlock)
                completeBlock(more);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            // A failure of an overtaken request is dropped as well, so it cannot report an error
            // over a newer load.
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}

std::shared_ptr<ECMyCustomerDetailRevisitRecordModel> ECMyCustomerDetailRevisitRecordViewModle::recordAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    // An unchecked cast, valid because loadDatas() stores nothing but this record type.
    return std::static_pointer_cast<ECMyCustomerDetailRevisitRecordModel>(dataList().at(row));
}
