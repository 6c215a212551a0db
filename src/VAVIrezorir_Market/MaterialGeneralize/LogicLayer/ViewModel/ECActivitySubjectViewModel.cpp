/*
 * Loads one material type's list page by page, fetches an item's share information on demand and
 * reports share taps. A page answer passes three gates before it touches the rows: it must belong
 * to the latest request, not be refused, and have the expected shape; failing one leaves the rows
 * as they were. Share answers are tied to their item rather than to the page counter, so they
 * still land on it after the list has moved on. Both requests carry the stored user's wid, or 0
 * without a user.
 */
#include "ECActivitySubjectViewModel.h"

#include "AMUserInfoModel.h"
#include "ECMaterialGeneralizeShareModel.h"
#include "ECMaterialShareTracking.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QJsonObject>
#include <QPointer>

#include <optional>

ECActivitySubjectViewModel::ECActivitySubjectViewModel(QObject *parent) : QNBaseViewModel(parent) {}

qint64 ECActivitySubjectViewModel::guiderWid()
{
    const auto user = AMUserInfoModel::userInfo();
    return user ? user->wid.toLongLong() : 0;
}

ECMaterialGeneralizeSubModelPtr ECActivitySubjectViewModel::itemAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast is unchecked: it relies on dataList being filled with ECMaterialGeneralizeSubModel
    // items, as loadDatas does.
    return std::static_pointer_cast<ECMaterialGeneralizeSubModel>(dataList().at(row));
}

void ECActivitySubjectViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("guiderWid"), guiderWid());
    params.insert(QStringLiteral("type"), type);
    if (search)
        params.insert(QStringLiteral("search"), *search);
    if (!queryFilterList.isEmpty()) {
        QVariantList filters;
        for (const QVariantMap &entry : std::as_const(queryFilterList))
            filters.append(entry);
        params.insert(QStringLiteral("queryFilterList"), filters);
    }
    // The id is kept as text but sent as a number, and the key is left out when there is no task.
    if (!QNString::isEmpty(cyclicQuestId))
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId.toLongLong());

    // Taking a ticket makes the earlier ones stale, so with two requests under way only the second
    // one's answer is applied, whichever arrives first.
    const QNLatestRequest::Ticket generation = m_pageRequests.next();
    QPointer<ECActivitySubjectViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // An answer overtaken by a later refresh or page must not touch newer rows.
            if (!self || !generation.isLatest())
                return;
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
            // A missing level reads as undefined rather than failing, so the value can be taken
            // before the checks below decide.
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("pageList"));
            if (!response.data.isObject()
                || !QNModelShape::optionalRowsFit(rows, ECMaterialGeneralizeSubModel::staticMetaObject)
                || !QNModelShape::meets(response.data.toObject(), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("素材数据有误，请稍后重试"), 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const ECMaterialGeneralizeModelPtr page = ECMaterialGeneralizeModel::modelWithJson(response.data);
            // Clearing waits until the answer has been accepted, so a refresh that fails keeps the
            // old rows. A refresh bringing 20 items while 40 are held leaves 20; a next page of 20
            // leaves 60.
            if (isHeader)
                self->dataList().clear();
            for (const ECMaterialGeneralizeSubModelPtr &item : std::as_const(page->pageList))
                self->dataList().append(item);
            // Counted after appending: the rows now held are set against the total over all pages.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), page->totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            // An overtaken failure is dropped without running a block, as the later request
            // reports for itself.
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECActivitySubjectViewModel::shareMaterialInfoWithModel(const ECMaterialGeneralizeSubModelPtr &model,
                                                            BeginBlock beginBlock, ShareCompleteBlock completeBlock)
{
    if (!model) {
        if (completeBlock)
            completeBlock(false);
        return;
    }
    if (model->shareModel) {
        if (completeBlock)
            completeBlock(true);
        return;
    }
    if (beginBlock)
        beginBlock();
    QVariantMap params{{QStringLiteral("guiderWid"), guiderWid()},
                       {QStringLiteral("materialId"), model->materialId},
                       {QStringLiteral("needPoster"), false}};
    if (!QNString::isEmpty(cyclicQuestId))
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId.toLongLong());
    // The answer may come after the view model is gone, and the guarded pointer then stops the
    // callback. The captured model keeps the item alive even if a refresh has dropped it from the
    // list.
    QPointer<ECActivitySubjectViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(SharePath), requestVCName(), params,
        [self, model, completeBlock](const QNResponse &response) {
            if (!self)
                return;
            // The share's fields of their kinds; anything else shares nothing.
            const bool readable = !ECOrderOpReply::refused(response)
                && QNModelShape::readable<ECMaterialGeneralizeShareModel>(response.data);
            const ECMaterialGeneralizeShareModelPtr share =
                readable ? ECMaterialGeneralizeShareModel::modelWithJson(response.data) : nullptr;
            // Stored only on success, so a failed fetch leaves the item without share information
            // and the next share asks again.
            if (share)
                model->shareModel = share;
            if (completeBlock)
                completeBlock(share != nullptr);
        },
        [self, completeBlock](const QNResponse &, const PZNetworkError &) {
            if (self && completeBlock)
                completeBlock(false);
        });
}

void ECActivitySubjectViewModel::collectionMaterialDatModel(const ECMaterialGeneralizeSubModelPtr &model) const
{
    const QString elementId = ECMaterialShareTracking::centreShareElementId(type);
    if (!model || elementId.isEmpty())
        return;
    // Sent whenever the list has a task id text, an empty one too.
    const std::optional<QString> task = cyclicQuestId.isNull() ? std::nullopt : std::optional<QString>(cyclicQuestId);
    ECMaterialShareTracking::reportShareButton(QString::fromLatin1(PageName), elementId, model, task);
}

#include "moc_ECActivitySubjectViewModel.cpp"
