/*
 * Loads announcements page by page into the shared dataList() and reports through one of two
 * callbacks whether more pages follow or the load failed. Each load takes a ticket before it is
 * sent, and its answer must pass the ticket check, the success check and the shape check, in that
 * order, before a row is touched. A failed refresh therefore leaves the rows as they were.
 */
#include "QNMWBPublicNoticeViewModel.h"

#include "QNMWBService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "PZToastPresenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

QNMWBPublicNoticeViewModel::QNMWBPublicNoticeViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariantMap QNMWBPublicNoticeViewModel::getPageBeanParamIsHeader(bool isHeader) const
{
    // The base method has to be named in full: this one-argument version hides it, so a plain call
    // with two arguments would not compile.
    return QNBaseViewModel::getPageBeanParamIsHeader(isHeader, 1);
}

std::shared_ptr<QNMWBPublicNoticeModel> QNMWBPublicNoticeViewModel::rowAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The cast is unchecked and relies on the list holding nothing but QNMWBPublicNoticeModel, the
    // type loadDatas appends.
    return std::static_pointer_cast<QNMWBPublicNoticeModel>(dataList().at(index));
}

void QNMWBPublicNoticeViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    if (!annType.isEmpty())
        params.insert(QStringLiteral("annType"), annType);
    // Taking a new ticket makes the earlier ones stale. A stale answer ends without calling either
    // block, so a caller must not wait for one callback per load.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<QNMWBPublicNoticeViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kListApiName), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            // A refresh started meanwhile owns the rows: an older page must not land on them.
            if (!self || !generation.isLatest())
                return;
            if (!success) {
                self->noteUnreadableAnswer(response.error);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // A notice is its id, which opens its detail; a page of anything less is told, and the
            // notices shown stay. A page without rows (or its total) is an empty one: "暂无公告".
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageInfo.data.id")},
                {QStringLiteral("pageInfo.totalCount"), QStringLiteral("pageInfo.data.createTime")},
                {QStringLiteral("pageInfo.data.id")}};
            const QJsonValue pageValue = response.data.toObject().value(QStringLiteral("pageInfo"));
            const QJsonValue rows = pageValue.toObject().value(QStringLiteral("data"));
            // An absent or null page passes as empty, while a page of another type, such as a
            // string, is refused.
            const bool pageFits = pageValue.isUndefined() || pageValue.isNull()
                                  || (pageValue.isObject()
                                      && (rows.isUndefined() || rows.isNull()
                                          || QNModelShape::rowsFit(rows, QNMWBPublicNoticeModel::staticMetaObject)));
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs) || !pageFits) {
                PZToastPresenter::makeToastWithMessage(QStringLiteral("公告数据有误，请稍后重试"));
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject pageInfo = pageValue.toObject();
            // Cleared only now that the answer has passed the checks; a further page is appended
            // to the rows already there.
            if (isHeader)
                self->dataList().clear();
            for (QNMWBPublicNoticeModel &row :
                 QNModelMapper::mapList<QNMWBPublicNoticeModel>(pageInfo.value(QStringLiteral("data")).toArray())) {
                // The height is worked out once per row and stored in it before the row is moved
                // into its shared pointer.
                row.cellHeight = row.rowHeight();
                self->dataList().append(std::make_shared<QNMWBPublicNoticeModel>(std::move(row)));
            }
            // Going through a variant also accepts a count sent as text: "25" gives 25, and a
            // missing count gives 0.
            const qint64 total = pageInfo.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), total));
        });
}

#include "moc_QNMWBPublicNoticeViewModel.cpp"
