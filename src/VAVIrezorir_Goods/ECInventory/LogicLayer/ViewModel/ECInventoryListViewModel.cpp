#include "ECInventoryListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECInventoryListViewModel::ECInventoryListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECInventoryListViewModel::requestParams(bool isHeader)
{
    QVariantMap body = getPageBeanParamIsHeader(isHeader);
    QVariantMap query;
    if (!searchKey.isEmpty()) {
        query.insert(QStringLiteral("search"), searchKey);
        if (searchType == 0)
            searchType = TypedSearch;
        query.insert(QStringLiteral("searchType"), searchType);
    }
    query.insert(QStringLiteral("isQueryStock"), true);
    body.insert(QStringLiteral("queryParameter"), query);
    return body;
}

ECInventoryListModelPtr ECInventoryListViewModel::productAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECInventoryListModel>(dataList().at(row));
}

void ECInventoryListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A new search may be asked while the last page of the previous one is on its way: only the
    // latest answer reaches the rows.
    const quint64 generation = ++m_generation;
    QPointer<ECInventoryListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), requestParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || generation != self->m_generation)
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue list = data.value(QStringLiteral("pageList"));
            if (!list.isArray() && !list.isNull() && !list.isUndefined()) {
                QNSVP::showSVPWithType(2, QStringLiteral("单品列表数据格式错误"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (isHeader)
                self->dataList().clear();
            for (const ECInventoryListModel &row : QNModelMapper::mapList<ECInventoryListModel>(list.toArray()))
                self->dataList().append(std::make_shared<ECInventoryListModel>(row));
            const qint64 total = data.value(QStringLiteral("totalCount")).toVariant().toLongLong();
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
