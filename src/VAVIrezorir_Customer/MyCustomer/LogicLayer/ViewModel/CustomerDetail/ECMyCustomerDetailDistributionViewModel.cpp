/*
 * Loads a customer's tuikeInfo groups and keeps them as the sections that groupAt() hands out.
 * loadDatas() numbers each request, and an answer is applied only while its number is the latest
 * and the object still lives. A header load replaces the groups, another load appends to them.
 */
#include "ECMyCustomerDetailDistributionViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECMyCustomerDetailDistributionViewModel::ECMyCustomerDetailDistributionViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMyCustomerDetailDistributionViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock,
                                                         ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    const quint64 generation = ++m_generation;
    QPointer<ECMyCustomerDetailDistributionViewModel> self(this);
    ECService::postWithUrl(
        kTuikeInfoPath, requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            // Checked before the list is cleared, so an answer without an object reports an error
            // and leaves the groups shown as they are.
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECMyCustomerDetailDistributionDataModel>(response.data.toObject());
            if (isHeader)
                self->dataList().clear();
            for (const auto &group : data.tuikeInfo)
                self->dataList().append(std::make_shared<ECMyCustomerDetailDistributionTuikeInfoModel>(group));
            // Always false: the list is reported as complete after one answer, and no count is
            // consulted.
            if (completeBlock)
                completeBlock(false);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}

std::shared_ptr<ECMyCustomerDetailDistributionTuikeInfoModel>
ECMyCustomerDetailDistributionViewModel::groupAt(qsizetype section) const
{
    if (section < 0 || section >= dataList().size())
        return {};
    // Needs no type check because loadDatas() appends only this type; a section out of range has
    // already returned a null pointer above.
    return std::static_pointer_cast<ECMyCustomerDetailDistributionTuikeInfoModel>(dataList().at(section));
}
