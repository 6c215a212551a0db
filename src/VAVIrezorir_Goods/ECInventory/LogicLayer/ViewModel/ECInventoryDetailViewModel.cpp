#include "ECInventoryDetailViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECInventoryDetailViewModel::ECInventoryDetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECInventoryDetailViewModel::requestParams(bool isHeader) const
{
    QVariantMap body = getPageBeanParamIsHeader(isHeader);
    QVariantMap query;
    if (!searchKey.isEmpty())
        query.insert(QStringLiteral("storeName"), searchKey);
    query.insert(QStringLiteral("productId"), singleProductId);
    body.insert(QStringLiteral("queryParameter"), query);
    if (sortIndex != -1 && sortIndex >= 0 && sortIndex < orderBy.size()) {
        const QVariantMap entry = orderBy.at(sortIndex).toMap();
        body.insert(QStringLiteral("orderBy"),
                    QVariantList{QVariantMap{{QStringLiteral("field"), entry.value(QStringLiteral("code"))},
                                             {QStringLiteral("sort"), entry.value(QStringLiteral("sort"))}}});
    }
    return body;
}

ECInventoryDetailModelPtr ECInventoryDetailViewModel::storeAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECInventoryDetailModel>(dataList().at(row));
}

void ECInventoryDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const quint64 generation = ++m_generation;
    QPointer<ECInventoryDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(StoreStockApi), requestVCName(), requestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonObject pagination = data.value(QStringLiteral("paginationData")).toObject();
            const QJsonValue list = pagination.value(QStringLiteral("pageList"));
            const QJsonValue entries = data.value(QStringLiteral("orderBy"));
            if ((!list.isArray() && !list.isNull() && !list.isUndefined())
                || (!entries.isArray() && !entries.isNull() && !entries.isUndefined())) {
                // A malformed answer changes nothing held, like a failed one.
                QNSVP::showSVPWithType(2, QStringLiteral("门店库存数据格式错误"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            QVariantList sorts;
            for (const QJsonValue &entry : entries.toArray()) {
                if (entry.isObject())
                    sorts << entry.toObject().toVariantMap();
            }
            self->orderBy = sorts;
            if (isHeader) {
                self->titleList.clear();
                for (const QVariant &entry : std::as_const(self->orderBy))
                    self->titleList << entry.toMap().value(QStringLiteral("name")).toString();
                self->titleList << QStringLiteral("取消");
            }
            if (self->sortIndex == -1 && !self->titleList.isEmpty())
                self->sortIndex = 0;
            if (isHeader)
                self->dataList().clear();
            for (const ECInventoryDetailModel &row : QNModelMapper::mapList<ECInventoryDetailModel>(list.toArray()))
                self->dataList().append(std::make_shared<ECInventoryDetailModel>(row));
            const qint64 total = pagination.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            if (completeBlock)
                completeBlock(self->dataList().size() < total);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || generation != self->m_generation)
                return;
            if (errorBlock)
                errorBlock();
        });
}
