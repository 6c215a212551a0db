#include "ECGuideTaskCustomerPopListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGuideTaskCustomerPopListViewModel::ECGuideTaskCustomerPopListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

std::shared_ptr<ECGuideTaskCustomerPopListModel> ECGuideTaskCustomerPopListViewModel::rowAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return {};
    return std::static_pointer_cast<ECGuideTaskCustomerPopListModel>(dataList().at(index));
}

void ECGuideTaskCustomerPopListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("customerWid"), customerWid}});
    const quint64 generation = ++m_generation;
    QPointer<ECGuideTaskCustomerPopListViewModel> self(this);
    ECService::postWithLumexorUrl(
        kRelatedTasksApi, requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            auto rows = QNModelMapper::mapList<ECGuideTaskCustomerPopListModel>(data.value(QStringLiteral("pageList")).toArray());
            if (!rows.isEmpty())
                rows.last().isHideUnderLine = true;
            if (isHeader)
                self->dataList().clear();
            for (const auto &row : rows)
                self->dataList().append(std::make_shared<ECGuideTaskCustomerPopListModel>(row));
            QVariant total(qint64(0));
            QNModelMapper::convert(data.value(QStringLiteral("totalCount")), QMetaType::fromType<qint64>(), total);
            self->totalCount = total.toLongLong();
            if (completeBlock)
                completeBlock(self->dataList().size() < self->totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
