/*
 * Loads the paged material list and serves the actions on a material: fetching its share
 * information with posters, and collecting it or undoing that. A share runs in two stages, first
 * the share record, then one poster request for the whole share or one for each goods entry that
 * needs it, and the finished record goes to the caller's block. Answers are checked for refusal
 * and shape before models are built from them. List loads share one ticket counter, so the newest
 * wins. Collecting changes the material after the server has confirmed it; when the answer was
 * lost, the list page is read again to learn the outcome.
 */
#include "ECMContentMaterialViewModel.h"

#include "ECMContentMaterialJson.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>

#include <cmath>
#include <utility>

namespace {

// A present but false "success"/"result" flag makes a delivered answer a failure.
bool answerSucceeded(const QNResponse &response)
{
    return !ECOrderOpReply::refused(response);
}

// A poster member that holds an address: present, not null, and text that is not empty.
QString posterAddress(const QJsonObject &data, const char *key)
{
    const QJsonValue value = data.value(QLatin1String(key));
    // A member that is missing, null or of another kind gives an empty text, so callers need a
    // single emptiness test.
    return value.isString() ? value.toString() : QString();
}

// The list answer: the page record (its materials and their total) beside the media types and
// sort orders. A material is the one its share and collect send (its id), its counts numbers and
// its words plain; a page without materials is none. An answer without its page is no page.
bool contentPageReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("pageList.pageList.id")},
        {QStringLiteral("pageList.totalCount"), QStringLiteral("pageList.pageList.shareNum"),
         QStringLiteral("pageList.pageList.collectNum")},
        {QStringLiteral("pageList.pageList.title"), QStringLiteral("pageList.pageList.shareContent")}};
    if (!data.isObject() || !QNModelShape::meets(data.toObject(), needs))
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue page = object.value(QStringLiteral("pageList"));
    const QJsonValue rows = page.toObject().value(QStringLiteral("pageList"));
    const auto listFits = [](const QJsonValue &list, const QMetaObject &row) {
        return QNModelShape::optionalRowsFit(list, row);
    };
    // The rows were taken through toObject, which turns a page of another kind into an empty
    // object; the explicit isObject test is what refuses such an answer.
    return page.isObject() && listFits(rows, ECMContentMaterialListItemModel::staticMetaObject)
        && listFits(object.value(QStringLiteral("mediaList")), ECMContentMaterialMediaListItemModel::staticMetaObject)
        && listFits(object.value(QStringLiteral("orderByList")), ECMContentMaterialOrderByListItemModel::staticMetaObject);
}

} // namespace

ECMContentMaterialViewModel::ECMContentMaterialViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<ECMContentMaterialListItemModelPtr> ECMContentMaterialViewModel::materialList() const
{
    QList<ECMContentMaterialListItemModelPtr> materials;
    materials.reserve(dataList().size());
    // The cast is unchecked: it relies on the rows being list item models, the type loadDatas
    // appends. Rows of another type must not be put into this list.
    for (const QNBaseModelPtr &row : dataList())
        materials.append(std::static_pointer_cast<ECMContentMaterialListItemModel>(row));
    return materials;
}

ECMContentMaterialListItemModelPtr ECMContentMaterialViewModel::materialAt(qsizetype row) const
{
    // A row kept from before a refresh may lie past the end of the shorter new list; it gives
    // null, as a negative row does.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECMContentMaterialListItemModel>(dataList().at(row));
}

void ECMContentMaterialViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // The page number goes out under two names with the same value; rereadCollect sends the same
    // pair.
    params.insert(QStringLiteral("pageNum"), params.value(QStringLiteral("pageIndex")));
    if (!queryParameter.isEmpty())
        params.insert(QStringLiteral("queryParameter"), queryParameter);

    // Refreshes and further pages draw from the same counter. A page requested before a refresh is
    // therefore dropped when it arrives late, instead of being appended to the refreshed rows;
    // neither of its blocks runs.
    const QNLatestRequest::Ticket generation = m_pageRequests.next();
    QPointer<ECMContentMaterialViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryListApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // An answer overtaken by a later refresh or page must not touch newer rows.
            if (!self || !generation.isLatest())
                return;
            // A refused answer leaves the rows and respondModel untouched and is not noted as
            // unreadable, unlike the two failures handled below.
            if (!answerSucceeded(response)) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (!contentPageReadable(response.data)) {
                QNSVP::showSVPWithType(2, QStringLiteral("内容素材数据有误，请稍后重试"), 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            self->respondModel = ECMContentMaterialDataModel::modelWithJson(response.data);
            // The old rows go once a readable answer is at hand, so a failed refresh leaves the
            // list as it was.
            if (isHeader)
                self->dataList().clear();
            for (const ECMContentMaterialListItemModelPtr &item : std::as_const(self->respondModel->pageList))
                self->dataList().append(item);
            // The block is told whether more rows remain, counted over all pages loaded so far:
            // with a total of 45 and 40 rows held it gets true, with 45 held false.
            if (completeBlock)
                completeBlock(self->respondModel->totalCount > self->dataList().size());
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// The completed block is called without a test for emptiness, so it must be set; both callers pass
// a lambda and test their own caller's block inside it. A null record stands for any failure.
void ECMContentMaterialViewModel::requestShareInfo(
    const QString &materialId, qint64 relatedType,
    std::function<void(const ECMContentMaterialShareInfoModelPtr &)> completed)
{
    QVariantMap params{{QStringLiteral("materialId"), materialId}};
    // The id goes out when it is above zero; zero or less is treated as no quest.
    if (cyclicQuestId > 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    QPointer<ECMContentMaterialViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ShareInfoApi), requestVCName(), params,
        [self, materialId, relatedType, completed](const QNResponse &response) {
            // The page is gone: nobody is left to show the share.
            if (!self)
                return;
            // The share's fields of their kinds; anything else shares nothing.
            if (!answerSucceeded(response) || !QNModelShape::readable<ECMContentMaterialShareInfoModel>(response.data)) {
                completed(nullptr);
                return;
            }
            auto shareInfo = ECMContentMaterialShareInfoModel::modelWithJson(response.data.toObject());
            // These three values come from the request and from this object, and are written after
            // parsing so that they replace whatever the answer put there.
            shareInfo->relatedType = relatedType;
            shareInfo->cyclicQuestId = self->cyclicQuestId;
            shareInfo->materialId = materialId;
            completed(shareInfo);
        },
        [self, completed](const QNResponse &, const PZNetworkError &) {
            if (self)
                completed(nullptr);
        });
}

void ECMContentMaterialViewModel::getCustomMaterialShareInfoWithMaterialId(const QString &materialId,
                                                                           qint64 relatedType,
                                                                           ShareInfoBlock completionBlock)
{
    QPointer<ECMContentMaterialViewModel> self(this);
    requestShareInfo(materialId, relatedType,
                     [self, completionBlock](const ECMContentMaterialShareInfoModelPtr &shareInfo) {
                         // A failed fetch and a share that needs no poster both end here, the
                         // first passing null and the second the record as it came.
                         if (!shareInfo || !shareInfo->needPoster) {
                             if (completionBlock)
                                 completionBlock(shareInfo);
                             return;
                         }
                         // No test of self is needed: requestShareInfo calls this block after
                         // finding the same object alive, in the same call.
                         self->getWateMarkWithShareInfo(
                             shareInfo, [shareInfo, completionBlock](const std::optional<QStringList> &posters) {
                                 // A failed poster request gives an empty list rather than a
                                 // failed share; the caller still receives the record.
                                 shareInfo->WaterMarkList = posters.value_or(QStringList());
                                 if (completionBlock)
                                     completionBlock(shareInfo);
                             });
                     });
}

void ECMContentMaterialViewModel::getCustomMaterialShareInfoMoreGoodsWithMaterialId(const QString &materialId,
                                                                                    qint64 relatedType,
                                                                                    ShareInfoBlock completionBlock)
{
    QPointer<ECMContentMaterialViewModel> self(this);
    requestShareInfo(materialId, relatedType, [self, completionBlock](const ECMContentMaterialShareInfoModelPtr &shareInfo) {
        if (!shareInfo) {
            if (completionBlock)
                completionBlock(nullptr);
            return;
        }
        // The last step waits for every poster fetch; it always runs through the event loop,
        // also when no entry needs a fetch, so the caller sees one order either way.
        auto outstanding = std::make_shared<int>(1);
        // The count starts at one on behalf of the loop itself, so that posters answering early
        // cannot finish the share while entries are still being visited. With three entries, one
        // of them bringing its own picture, it rises to 3; the two answers and the leave after the
        // loop bring it to 0, in whatever order they come.
        auto leave = [shareInfo, completionBlock, outstanding]() {
            if (--*outstanding > 0)
                return;
            QMetaObject::invokeMethod(
                qApp,
                [shareInfo, completionBlock]() {
                    // The addresses are gathered at the end, in the order of the entries and not
                    // in that of the answers. Entries without an address are skipped, so a
                    // position here need not match an entry's index.
                    QStringList addresses;
                    for (const ECMContentMaterialMoreGoodsShareInfoModelPtr &entry : std::as_const(shareInfo->linkDataList)) {
                        if (entry && !entry->url.isEmpty())
                            addresses.append(entry->url);
                    }
                    shareInfo->WaterMarkList = addresses;
                    if (completionBlock)
                        completionBlock(shareInfo);
                },
                Qt::QueuedConnection);
        };
        for (qsizetype i = 0; i < shareInfo->linkDataList.size(); ++i) {
            const ECMContentMaterialMoreGoodsShareInfoModelPtr &entry = shareInfo->linkDataList.at(i);
            if (!entry)
                continue;
            // The entry is filled in before its poster is requested, because the request's
            // parameters are built from the entry.
            entry->waterMarkCode = shareInfo->waterMarkCode;
            entry->scene = shareInfo->scene;
            entry->posterModeType = entry->styleType;
            entry->index = qint32(i);
            // An entry of this kind already has its picture: its address is taken over, no poster
            // is requested and the count stays as it is.
            if (entry->picType == QLatin1String("1")) {
                entry->url = entry->picUrl;
                continue;
            }
            // Raised before the request is made, so that each leave has its own count to take
            // back.
            ++*outstanding;
            self->getWateMarkMoreGoodsWithShareInfo(entry, [entry, leave](const QString &poster) {
                // Without a poster the entry keeps the address it had. The leave below must still
                // run, or the count would never reach zero and the caller would wait for ever.
                if (!QNString::isEmpty(poster))
                    entry->url = poster;
                leave();
            });
        }
        leave();
    });
}

QVariantMap ECMContentMaterialViewModel::waterMarkParameters(QVariantMap params) const
{
    // These inserts replace entries of the same name that the share's own parameters may hold.
    params.insert(QStringLiteral("source"), 9);
    params.insert(QStringLiteral("posterScene"), QStringLiteral("app"));
    // The id is sent as a number or not at all. A text such as " 123 " becomes 123, while an empty
    // text or "12a" fails the conversion, and the key is removed so that no value from the share's
    // parameters goes out in its place.
    bool numeric = false;
    const qint64 wid = store.guideWid.trimmed().toLongLong(&numeric);
    if (numeric)
        params.insert(QStringLiteral("guiderWid"), wid);
    else
        params.remove(QStringLiteral("guiderWid"));
    return params;
}

void ECMContentMaterialViewModel::getWateMarkWithShareInfo(const ECMContentMaterialShareInfoModelPtr &shareInfo,
                                                           WaterMarkListBlock completionBlock)
{
    if (!shareInfo) {
        if (completionBlock)
            completionBlock(std::nullopt);
        return;
    }
    QVariantMap params = waterMarkParameters(shareInfo->parameters());
    // The poster for a whole share goes without this key; requestGoodsPoster sends its parameters
    // without removing it.
    params.remove(QStringLiteral("posterModeType"));
    // The store's web poster setting is read when the request is sent, so a later change does not
    // affect its answer. The handlers hold nothing of this object and call the block even after it
    // has gone.
    ECService::postWithLumexorUrl(
        QString::fromLatin1(WaterMarkApi), QString::fromLatin1(WaterMarkRequestName), params,
        [completionBlock, webPosters = !store.appDonotShareH5Posters](const QNResponse &response) {
            // The posters' addresses are texts or nothing; anything else gives no posters.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("xcxWaterMarkUrl"), QStringLiteral("h5WaterMarkUrl")}};
            // An answer without data is a success with no posters and gives an empty list; nullopt
            // is kept for refused, misshapen and failed ones.
            if (!answerSucceeded(response)
                || !(QNJsonRead::absent(response.data) || (response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs)))) {
                if (completionBlock)
                    completionBlock(std::nullopt);
                return;
            }
            const QJsonObject data = response.data.toObject();
            // The mini program's poster comes first when both are present, and the list holds two
            // addresses at most.
            QStringList posters;
            const QString miniProgram = posterAddress(data, "xcxWaterMarkUrl");
            if (!miniProgram.isEmpty())
                posters.append(miniProgram);
            const QString webPage = posterAddress(data, "h5WaterMarkUrl");
            if (!webPage.isEmpty() && webPosters)
                posters.append(webPage);
            if (completionBlock)
                completionBlock(posters);
        },
        [completionBlock](const QNResponse &, const PZNetworkError &) {
            if (completionBlock)
                completionBlock(std::nullopt);
        });
}

void ECMContentMaterialViewModel::getWateMarkMoreGoodsWithShareInfo(
    const ECMContentMaterialMoreGoodsShareInfoModelPtr &shareInfo, WaterMarkBlock completionBlock)
{
    // Goods show one poster each, so a single address is chosen: the mini program's, or the web
    // page's when the first is empty.
    requestGoodsPoster(
        shareInfo,
        [](const QJsonObject &data) {
            const QString miniProgram = posterAddress(data, "xcxWaterMarkUrl");
            return miniProgram.isEmpty() ? posterAddress(data, "h5WaterMarkUrl") : miniProgram;
        },
        std::move(completionBlock));
}

// Every path calls the completion block once, with an empty text for a failure. The share of
// several goods relies on this, since it counts one leave for each request.
void ECMContentMaterialViewModel::requestGoodsPoster(const ECMContentMaterialMoreGoodsShareInfoModelPtr &shareInfo,
                                                     PosterChoice choose, WaterMarkBlock completionBlock) const
{
    if (!shareInfo) {
        if (completionBlock)
            completionBlock(QString());
        return;
    }
    // The answer needs nothing of this object: it comes also after the page has gone.
    ECService::postWithLumexorUrl(
        QString::fromLatin1(WaterMarkApi), QString::fromLatin1(WaterMarkRequestName),
        waterMarkParameters(shareInfo->parameters()),
        [choose, completionBlock](const QNResponse &response) {
            // The poster's addresses are texts or nothing; anything else gives no poster.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("xcxWaterMarkUrl"), QStringLiteral("h5WaterMarkUrl")}};
            const bool readable = answerSucceeded(response)
                && (QNJsonRead::absent(response.data) || (response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs)));
            // Absent data becomes an empty object here, so the choice finds no address and the
            // result is the same empty text as for a failure.
            const QString poster = readable ? choose(response.data.toObject()) : QString();
            if (completionBlock)
                completionBlock(poster);
        },
        [completionBlock](const QNResponse &, const PZNetworkError &) {
            if (completionBlock)
                completionBlock(QString());
        });
}

void ECMContentMaterialViewModel::requestCollectionApiWithItemModel(const ECMContentMaterialListItemModelPtr &itemModel,
                                                                    CollectBlock completionBlock)
{
    if (!itemModel) {
        if (completionBlock)
            completionBlock(false);
        return;
    }
    // The wanted state is worked out now and carried through to the answer; the record itself
    // stays unchanged until the server has confirmed.
    const bool collect = !itemModel->isCollected;
    const QVariantMap params{{QStringLiteral("materialId"), itemModel->ID},
                             {QStringLiteral("isCollected"), collect}};
    const QString vcName = requestVCName();
    // The same tap sent again after a lost answer is the same action.
    const QString requestId = ECChangeRequest::pendingId(vcName, CollectApi, params);
    QPointer<ECMContentMaterialViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        CollectApi, vcName, requestId, params,
        [self, vcName, itemModel, collect, completionBlock](const QNResponse &response) {
            // Settled before the test of self, because the action has been answered even when the
            // page has gone; an id left pending would be used again for the next action.
            ECChangeRequest::settlePending(CollectApi, vcName);
            if (!self)
                return;
            if (!answerSucceeded(response)) {
                if (completionBlock)
                    completionBlock(false);
                return;
            }
            // A local estimate for when the answer brings no usable count: collecting at 12 gives
            // 13, undoing it gives 11.
            qint64 count = itemModel->collectNum + (collect ? 1 : -1);
            const QJsonValue served = response.data.toObject().value(QStringLiteral("collectNum"));
            const std::optional<double> number = served.isUndefined() || served.isNull()
                                                     ? std::nullopt
                                                     : ECMContentMaterialJson::numberOf(served.toVariant());
            // The bound keeps the conversion inside the range of qint64, which ends near 9.22e18;
            // a larger double would have no defined result. NaN fails the comparison too and
            // leaves the estimate. A served 12.7 is cut to 12.
            if (number && std::abs(*number) < 9.0e18)
                count = qint64(std::trunc(*number));
            itemModel->isCollected = collect;
            itemModel->collectNum = count;
            if (completionBlock)
                completionBlock(true);
        },
        [self, vcName, itemModel, collect, completionBlock](const QNResponse &response, const PZNetworkError &) {
            // A definite failure ends the action, so its id is given up. After a lost answer the
            // server may have made the change, and the id stays pending so that a repeated tap is
            // sent as the same action.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(CollectApi, vcName);
            if (!self)
                return;
            // A lost answer is judged by the material as its list page reads it again.
            ECChangeRequest::recover(
                self, response,
                [self, itemModel, collect](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadCollect(itemModel, collect, std::move(found));
                },
                [vcName, completionBlock] {
                    // The reread showed the wanted state, so the action counts as made and its id
                    // is released. The record was already updated by rereadCollect.
                    ECChangeRequest::settlePending(CollectApi, vcName);
                    if (completionBlock)
                        completionBlock(true);
                },
                [completionBlock](const QString &lostText) {
                    // An empty text means there is nothing to tell, and the caller just gets
                    // false. The pending id is not settled in this block.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (completionBlock)
                        completionBlock(false);
                });
        });
}

void ECMContentMaterialViewModel::rereadCollect(const ECMContentMaterialListItemModelPtr &itemModel, bool collect,
                                                ECChangeRequest::FoundBlock found)
{
    // The list page that holds the material, read again with the list's own conditions.
    qsizetype row = -1;
    // Rows are compared by pointer, so a material whose list has since been reloaded is not found,
    // even if the new rows hold the same id; the first page is then read.
    for (qsizetype at = 0; at < dataList().size(); ++at) {
        if (dataList().at(at) == itemModel) {
            row = at;
            break;
        }
    }
    // Pages count from 1. Were kPageSize 20, row 19 would lie on page 1, row 20 on page 2 and row
    // 45 on page 3.
    const qint64 page = row < 0 ? 1 : row / kPageSize + 1;
    QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("pageIndex"), page},
                       {QStringLiteral("pageNum"), page}};
    if (!queryParameter.isEmpty())
        params.insert(QStringLiteral("queryParameter"), queryParameter);
    QPointer<ECMContentMaterialViewModel> self(this);
    // No ticket is taken here, so the reread does not outdate a list load under way.
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryListApi), requestVCName(), params, false,
        [self, itemModel, collect, found](const QNResponse &response) {
            if (!self)
                return;
            // An answer that cannot be read proves nothing about the change, so it is reported as
            // Unknown and not as NotMade.
            if (!answerSucceeded(response) || !contentPageReadable(response.data)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // The page is read into a model of its own; the rows on show and respondModel are not
            // replaced.
            const ECMContentMaterialDataModelPtr read = ECMContentMaterialDataModel::modelWithJson(response.data);
            for (const ECMContentMaterialListItemModelPtr &held : std::as_const(read->pageList)) {
                // Matched by id, because the models just read are new objects and no pointer could
                // be equal.
                if (held->ID != itemModel->ID)
                    continue;
                // The record takes what the server holds, made or not.
                itemModel->isCollected = held->isCollected;
                itemModel->collectNum = held->collectNum;
                found(held->isCollected == collect ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
                return;
            }
            // A material missing from this page may have moved to another one since the list was
            // loaded, so its absence does not show that the change failed.
            found(ECChangeRequest::Found::Unknown);
        },
        [self, found](const QNResponse &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

#include "moc_ECMContentMaterialViewModel.cpp"
