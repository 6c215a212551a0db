/*
 * Turns the chosen conditions into page requests, checks each answer as a whole before it touches
 * the rows held, and appends the rows that pass. A share fetch hangs its result on the row itself,
 * which both spares the next fetch and feeds the analytics: a share tap reads its categories from
 * the row's shareModel. A tap reported while the row has no share information therefore carries
 * empty categories. Page answers are guarded by a ticket and by the object's lifetime, share
 * answers by the lifetime alone.
 */
#include "ECMaterialListViewModel.h"

#include "ECActivitySubjectViewModel.h"
#include "ECMaterialGeneralizeShareModel.h"
#include "ECMaterialShareTracking.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>

#include <optional>

ECMaterialListViewModel::ECMaterialListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QList<QVariantMap> &ECMaterialListViewModel::defaultQueryFilterList()
{
    // Emptiness is the sign that the list isn't built yet, so a caller that clears the returned
    // reference gets the default back on the next read, while other edits made through it stay.
    if (m_defaultQueryFilterList.isEmpty()) {
        m_defaultQueryFilterList.append(QVariantMap{{QStringLiteral("fieldName"), QString::fromLatin1(filterFieldName)},
                                                    {QStringLiteral("valueList"), QVariantList{1}}});
    }
    return m_defaultQueryFilterList;
}

QVariantMap &ECMaterialListViewModel::filterListResponse()
{
    if (m_filterListResponse.isEmpty()) {
        // Value 1 is marked as chosen to agree with the default condition's [1]; changing one
        // without the other would show a choice that differs from what an unfiltered request
        // sends.
        const QVariantList values{
            QVariantMap{{QStringLiteral("name"), QStringLiteral("活动素材")}, {QStringLiteral("value"), 1}, {QStringLiteral("isChoosed"), 1}},
            QVariantMap{{QStringLiteral("name"), QStringLiteral("页面素材")}, {QStringLiteral("value"), 2}},
            QVariantMap{{QStringLiteral("name"), QStringLiteral("图文素材")}, {QStringLiteral("value"), 3}}};
        const QVariantMap entry{{QStringLiteral("fieldName"), QString::fromLatin1(filterFieldName)},
                                {QStringLiteral("filterType"), 0},
                                {QStringLiteral("filterName"), QStringLiteral("素材类型")},
                                {QStringLiteral("filterValueList"), values}};
        m_filterListResponse.insert(QStringLiteral("data"),
                                    QVariantMap{{QStringLiteral("filterList"), QVariantList{entry}}});
    }
    return m_filterListResponse;
}

ECMaterialListModelPtr ECMaterialListViewModel::rowAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The unchecked cast is sound only while dataList holds nothing but ECMaterialListModel rows,
    // which is what loadDatas appends.
    return std::static_pointer_cast<ECMaterialListModel>(dataList().at(row));
}

void ECMaterialListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    QVariantMap query;
    if (!cyclicQuestId.isEmpty())
        query.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    const QString wid = QString::number(ECActivitySubjectViewModel::guiderWid());
    // Here the id goes out as text and is left out when it is 0; the share request below sends it
    // as a number, 0 included.
    if (ECActivitySubjectViewModel::guiderWid() != 0)
        query.insert(QStringLiteral("guiderWid"), wid);
    QVariantList filters;
    // The server gets at least one condition this way: clearing the choice falls back to the
    // default instead of asking for every type.
    for (const QVariantMap &entry : queryFilterList.isEmpty() ? defaultQueryFilterList() : queryFilterList)
        filters.append(entry);
    query.insert(QStringLiteral("queryFilterList"), filters);
    params.insert(QStringLiteral("queryParameter"), query);

    // Taking a new ticket makes the answers to earlier page requests stale, so a slow older page
    // can't be appended after a refresh.
    const QNLatestRequest::Ticket generation = m_pageRequests.next();
    QPointer<ECMaterialListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // An overtaken answer leaves without calling either block, so a caller can't count on
            // one callback per request, only on one for the latest.
            if (!self || !generation.isLatest())
                return;
            // A refusal is checked before the shape, since a refused answer need not carry a page
            // at all; the rows held stay as they are.
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            // A material is the one its share is fetched for (its id); a missing title reads
            // blank and a page without rows or total is no materials. Anything else is told and
            // the materials shown stay.
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.materialId")},
                                                   {QStringLiteral("totalCount"), QStringLiteral("pageList.materialId")},
                                                   {}};
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("pageList"));
            // The object check is needed on its own, because toObject() turns any other kind of
            // value into an empty object, which would then look like a page without rows.
            if (!response.data.isObject()
                || !QNModelShape::optionalRowsFit(rows, ECMaterialListModel::staticMetaObject)
                || !QNModelShape::meets(response.data.toObject(), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("素材数据有误，请稍后重试"), 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            // Dropping the old rows waits until the answer has passed the checks, so a failed
            // refresh leaves the list as it was.
            if (isHeader)
                self->dataList().clear();
            for (const QJsonValue &element : data.value(QStringLiteral("pageList")).toArray()) {
                if (element.isObject())
                    self->dataList().append(ECMaterialListModel::modelWithJson(element));
            }
            // Going through a variant accepts the total as a number or as decimal text, so 35 and
            // "35" both read as 35; a missing total reads as 0.
            const qint64 total = data.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            // The size counts all rows held, not just this page's: after a second page of 20 it is
            // 40 that is compared with the total.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), total));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECMaterialListViewModel::shareMaterialInfoWithModel(const ECMaterialListModelPtr &model,
                                                         SuccessBlock successBlock, MessageBlock errorBlock)
{
    // A null row fails at once, inside this call and with an empty message, unlike the other
    // outcomes, which arrive later.
    if (!model) {
        if (errorBlock)
            errorBlock(QString());
        return;
    }
    QPointer<ECMaterialListViewModel> self(this);
    if (model->shareModel) {
        // Queued so that success comes after the call has returned, as it does with a fetch; a
        // caller may finish its own setup first.
        QMetaObject::invokeMethod(
            qApp,
            [self, successBlock] {
                if (self && successBlock)
                    successBlock();
            },
            Qt::QueuedConnection);
        return;
    }
    QVariantMap params{{QStringLiteral("guiderWid"), ECActivitySubjectViewModel::guiderWid()},
                       {QStringLiteral("materialId"), model->materialId},
                       {QStringLiteral("needPoster"), 0}};
    if (!cyclicQuestId.isEmpty())
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    ECService::postWithUrl(
        QString::fromLatin1(SharePath), requestVCName(), params,
        [self, model, successBlock, errorBlock](const QNResponse &response) {
            // No ticket is checked here: each answer belongs to the row captured with it, so
            // fetches for different rows don't displace one another.
            if (!self)
                return;
            // The share's fields of their kinds; anything else shares nothing.
            const bool readable = !ECOrderOpReply::refused(response)
                && QNModelShape::readable<ECMaterialGeneralizeShareModel>(response.data);
            // A refused or unreadable answer becomes a null share, so both end in the one failure
            // branch below.
            const ECMaterialGeneralizeShareModelPtr share =
                readable ? ECMaterialGeneralizeShareModel::modelWithJson(response.data) : nullptr;
            if (!share) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("获取分享信息失败")));
                return;
            }
            // The captured pointer keeps the row alive even if a refresh has dropped it from the
            // list meanwhile. Once set, later calls for this row take the branch without a
            // request.
            model->shareModel = share;
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECMaterialListViewModel::collectionMaterialDateModel(const ECMaterialListModelPtr &model) const
{
    if (!model)
        return;
    // An unknown type still reports, with an empty element id.
    const std::optional<QString> task = cyclicQuestId.isEmpty() ? std::nullopt : std::optional<QString>(cyclicQuestId);
    // An empty task id was turned into no value above, because materialParams sends an empty text
    // as it is but leaves the key out when there is no value.
    ECMaterialShareTracking::reportShareButton(QStringLiteral("materialcenter"),
                                               ECMaterialShareTracking::taskListShareElementId(qint64(model->type)),
                                               model, task);
}

#include "moc_ECMaterialListViewModel.cpp"
