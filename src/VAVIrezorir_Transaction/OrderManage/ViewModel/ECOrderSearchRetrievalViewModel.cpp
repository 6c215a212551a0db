#include "ECOrderSearchRetrievalViewModel.h"

#include "ECService.h"
#include "PZNetworkOperateManager.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kRetrievalBrokenAnswer = QStringLiteral("门店列表数据有误，请稍后重试");
} // namespace

ECOrderSearchRetrievalViewModel::ECOrderSearchRetrievalViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECOrderSearchRetrievalViewModel::setSearchType(qint64 searchType)
{
    if (searchType != m_searchType) {
        // First retire the running request: an abort may answer at once, and that answer must
        // find itself stale rather than start the queued reload under the old type.
        m_requests.drop();
        PZNetworkOperateManager::stopAllCacheSessionTaskWithRequestVCName(requestVCName());
        m_isLoading = false;
        m_needRewLoad = false;
    }
    m_searchType = searchType;
}

void ECOrderSearchRetrievalViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    m_needRewLoad = true;
    if (m_isLoading)
        return; // the running request reloads page 1 when it ends
    m_needRewLoad = false;
    m_isLoading = true;

    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("pageNum"), params.value(QStringLiteral("pageIndex")));
    QVariantMap query{{QStringLiteral("containHeadStore"), 1}, {QStringLiteral("needDeleteStore"), 1}};
    query.insert(m_searchType == kStoreNumberSearchType ? QStringLiteral("storeNumber") : QStringLiteral("storeName"),
                 searchString);
    params.insert(QStringLiteral("queryParameter"), query);

    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECOrderSearchRetrievalViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ApiName), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            self->m_isLoading = false;
            // An answer whose stores cannot be read (no list of them, a store without the id a
            // tap reports, a count that is no number) is broken: say so and keep the rows. A
            // store name is shown as written; a store without one is a row with an empty label.
            const QJsonObject data = response.data.toObject();
            const QJsonValue pageList = data.value(QStringLiteral("pageList"));
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.id")}, {QStringLiteral("totalCount")}, {}};
            if (!response.data.isObject() || !(pageList.isArray() || pageList.isNull() || pageList.isUndefined())
                || (pageList.isArray() && !QNModelShape::rowsFit(pageList, ECOrderSearchRetrievalModel::staticMetaObject))
                || !QNModelShape::meets(data, needs)) {
                PZToastPresenter::makeToastWithMessage(kRetrievalBrokenAnswer);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                if (self && self->m_needRewLoad)
                    self->loadDatas(true, completeBlock, errorBlock);
                return;
            }
            const QList<ECOrderSearchRetrievalModel> stores =
                QNModelMapper::mapList<ECOrderSearchRetrievalModel>(pageList.toArray());
            self->m_allTotalCount = data.value(QStringLiteral("totalCount")).toVariant().toInt();
            if (isHeader) {
                self->m_loadTotalCount = 0;
                self->dataList().clear();
            }
            self->m_loadTotalCount += int(stores.size());
            for (const ECOrderSearchRetrievalModel &store : stores)
                self->dataList().append(std::make_shared<ECOrderSearchRetrievalModel>(store));
            if (completeBlock)
                completeBlock(self->m_loadTotalCount < self->m_allTotalCount);
            if (self && self->m_needRewLoad)
                self->loadDatas(true, completeBlock, errorBlock);
        },
        [self, generation, completeBlock, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->m_isLoading = false;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
            if (self && self->m_needRewLoad)
                self->loadDatas(true, completeBlock, errorBlock);
        });
}

std::optional<ECOrderSearchRetrievalModel> ECOrderSearchRetrievalViewModel::storeAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return std::nullopt;
    // The loader puts nothing but store records into this list.
    return *std::static_pointer_cast<ECOrderSearchRetrievalModel>(dataList().at(index));
}

#include "moc_ECOrderSearchRetrievalViewModel.cpp"
