/*
 * Builds the request for one page of single products and turns the answer into rows. searchKey and
 * searchType are kept between calls, so following pages repeat the same query until the owner
 * changes them and refreshes. The reader given to the shared post only checks the answer and
 * extracts its rows and total; post itself clears and fills dataList.
 */
#include "ECInventoryListViewModel.h"

#include "ECInventoryPageRequest.h"

ECInventoryListViewModel::ECInventoryListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECInventoryListViewModel::requestParams(bool isHeader)
{
    QVariantMap body = getPageBeanParamIsHeader(isHeader);
    QVariantMap query;
    if (!searchKey.isEmpty()) {
        query.insert(QStringLiteral("search"), searchKey);
        // A key set without a type counts as typed. The choice is stored, which is why this method
        // is not const.
        if (searchType == 0)
            searchType = TypedSearch;
        query.insert(QStringLiteral("searchType"), searchType);
    }
    // Sent with or without a key, so a plain listing asks for stock too.
    query.insert(QStringLiteral("isQueryStock"), true);
    body.insert(QStringLiteral("queryParameter"), query);
    return body;
}

ECInventoryListModelPtr ECInventoryListViewModel::productAt(qsizetype row) const
{
    // Callers get null for a row outside the held list and must test for it.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECInventoryListModel>(dataList().at(row));
}

void ECInventoryListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    ECInventoryPageRequest::post<ECInventoryListModel>(
        this, &ECInventoryListViewModel::m_requests, ListApi, requestParams(isHeader), isHeader,
        QStringLiteral("单品列表数据格式错误"),
        [](ECInventoryListViewModel &, const QJsonObject &data, QJsonArray *rows, qint64 *total) {
            // A row opens its stores by its id and is named by its title, shown as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList.singleProductId")}, {QStringLiteral("totalCount")}, {QStringLiteral("pageList.title")}};
            const QJsonValue list = data.value(QStringLiteral("pageList"));
            if (!QNModelShape::optionalRowsFit(list, ECInventoryListModel::staticMetaObject)
                || !QNModelShape::meets(data, needs))
                return false;
            *rows = list.toArray();
            *total = data.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            return true;
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECInventoryListViewModel.cpp"
