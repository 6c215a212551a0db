/*
 * Builds the request for one page of a product's stock by store and takes the answer into the rows
 * and the sort state. loadDatas gives the shared post a body from requestParams and a reader; the
 * rows change only when the reader accepts the answer. The sort orders go round in a circle: an
 * answer fills orderBy, sortIndex points into it, and the next body sends that entry back.
 * singleProductId goes into every body, so it has to be set before the first load.
 */
#include "ECInventoryDetailViewModel.h"

#include "ECInventoryPageRequest.h"

ECInventoryDetailViewModel::ECInventoryDetailViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECInventoryDetailViewModel::requestParams(bool isHeader) const
{
    QVariantMap body = getPageBeanParamIsHeader(isHeader);
    QVariantMap query;
    if (!searchKey.isEmpty())
        query.insert(QStringLiteral("storeName"), searchKey);
    query.insert(QStringLiteral("productId"), singleProductId);
    body.insert(QStringLiteral("queryParameter"), query);
    // The index is checked against orderBy, not titleList, which has one row more. With 3 entries,
    // index 3 is "取消" and sends no order.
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
    // The cast holds because post appends only ECInventoryDetailModel rows for this view model.
    return std::static_pointer_cast<ECInventoryDetailModel>(dataList().at(row));
}

void ECInventoryDetailViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    ECInventoryPageRequest::post<ECInventoryDetailModel>(
        this, &ECInventoryDetailViewModel::m_requests, StoreStockApi, requestParams(isHeader), isHeader,
        QStringLiteral("门店库存数据格式错误"),
        [isHeader](ECInventoryDetailViewModel &self, const QJsonObject &data, QJsonArray *rows, qint64 *total) {
            const QJsonObject pagination = data.value(QStringLiteral("paginationData")).toObject();
            const QJsonValue list = pagination.value(QStringLiteral("pageList"));
            const QJsonValue entries = data.value(QStringLiteral("orderBy"));
            // The stores are a page of them (none without it), each row named by the store, shown
            // as written.
            static const QNModelShape::Needs needs{{QStringLiteral("paginationData"),
                                                    QStringLiteral("paginationData.pageList.storeName")},
                                                   {QStringLiteral("paginationData.totalCount")},
                                                   {QStringLiteral("paginationData.pageList.storeName")}};
            // These checks come before any write to self, so a refused answer leaves the sort
            // state as it was.
            if (!QNModelShape::optionalRowsFit(list, ECInventoryDetailModel::staticMetaObject)
                || !ECInventoryPageRequest::isArrayOrAbsent(entries) || !QNModelShape::meets(data, needs))
                return false;
            QVariantList sorts;
            for (const QJsonValue &entry : entries.toArray()) {
                // Entries that are not objects are dropped here, before the titles are built, so
                // on a refresh both lists keep the same positions.
                if (entry.isObject())
                    sorts << entry.toObject().toVariantMap();
            }
            self.orderBy = sorts;
            if (isHeader) {
                self.titleList.clear();
                for (const QVariant &entry : std::as_const(self.orderBy))
                    self.titleList << entry.toMap().value(QStringLiteral("name")).toString();
                self.titleList << QStringLiteral("取消");
            }
            // The first request goes out with -1 and no order; later ones send entry 0. Without
            // entries the index still becomes 0, but requestParams finds nothing at it.
            if (self.sortIndex == -1 && !self.titleList.isEmpty())
                self.sortIndex = 0;
            *rows = list.toArray();
            *total = pagination.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            return true;
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECInventoryDetailViewModel.cpp"
