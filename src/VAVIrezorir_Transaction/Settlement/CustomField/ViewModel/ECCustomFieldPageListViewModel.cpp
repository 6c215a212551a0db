/*
 * Fetches the children of requestParamsModel page by page and keeps them in the base class's row
 * list. loadDatas takes a ticket, posts the request, checks the answer's shape and then replaces
 * or extends the rows; the next page number follows from how many rows are held. clearRows drops
 * the ticket, after which a late answer is ignored.
 */
#include "ECCustomFieldPageListViewModel.h"

#include "ECService.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

ECCustomFieldPageListViewModel::ECCustomFieldPageListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

qint64 ECCustomFieldPageListViewModel::pageIndexForRefresh(bool isHeader) const
{
    // By the header's formula 20 rows ask for page 2, and 25 rows for ceil(2.25) = 3.
    return pageIndexAfter(isHeader, dataList().size(), OptionPageSize);
}

QVariantMap ECCustomFieldPageListViewModel::requestParams(bool isHeader) const
{
    // requestParamsModel is read at the moment of the call, so the parent must be set before
    // loadDatas.
    return {{QStringLiteral("pageIndex"), pageIndexForRefresh(isHeader)},
            {QStringLiteral("pageSize"), OptionPageSize},
            {QStringLiteral("queryParameter"),
             QVariantMap{{QStringLiteral("id"), requestParamsModel.ID},
                         {QStringLiteral("optionBaseId"), requestParamsModel.optionBaseId},
                         {QStringLiteral("level"), requestParamsModel.level}}}};
}

void ECCustomFieldPageListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taken before the request goes out, so that a later load or clearRows makes this answer
    // stale.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECCustomFieldPageListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(OptionApi), requestVCName(), requestParams(isHeader),
        [self, isHeader, completeBlock, errorBlock, generation](const QNResponse &response) {
            // A stale answer calls neither block, so a caller must not count on one callback per
            // call. The pointer test comes first because the view model may be gone by now.
            if (!self || !generation.isLatest())
                return;
            // An option is chosen by its id and level and shown by its name; a page without its
            // list or total is not taken (an empty list would say there is nothing to choose).
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.id"),
                 QStringLiteral("pageList.optionName")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.id"), QStringLiteral("pageList.level"),
                 QStringLiteral("pageList.optionBaseId")},
                {QStringLiteral("pageList.optionName")}};
            // On failure the rows already held stay untouched, and the error block runs instead of
            // the complete block.
            if (!QNModelShape::readableRows<ECCustomFieldPageListModel>(response.data, QStringLiteral("pageList"), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("选项数据有误，请稍后重试"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            const QJsonArray page = data.value(QStringLiteral("pageList")).toArray();
            QList<QNBaseModelPtr> rows;
            for (const QJsonValue &row : page) {
                if (row.isObject())
                    rows.append(std::make_shared<ECCustomFieldPageListModel>(
                        QNModelMapper::map<ECCustomFieldPageListModel>(row.toObject())));
            }
            // Tested before the clear below, so an empty refresh cannot wipe the options on
            // screen. It also ends the paging by answering that there is no more.
            if (rows.isEmpty()) {
                // Nothing under this choice: the user picks another one above.
                if (self->emptyAnswerBlock)
                    self->emptyAnswerBlock();
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            // Old rows go only once a readable, non-empty page is in hand; clearing when the
            // request starts would leave the list blank after a failure.
            if (isHeader)
                self->dataList().clear();
            self->dataList().append(rows);
            // Going through text, a total that does not parse as a whole number becomes 0.
            const qint64 total = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), total));
        },
        [self, errorBlock, generation](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

QList<ECCustomFieldPageListModel> ECCustomFieldPageListViewModel::options() const
{
    QList<ECCustomFieldPageListModel> list;
    for (const QNBaseModelPtr &row : dataList()) {
        // The cast relies on loadDatas, which puts nothing but option records in the list. Callers
        // get copies, so changing them does not alter the rows.
        if (row)
            list.append(*std::static_pointer_cast<ECCustomFieldPageListModel>(row));
    }
    return list;
}

void ECCustomFieldPageListViewModel::clearRows()
{
    // Without this, an answer under way could refill the emptied list with the former parent's
    // options.
    m_requests.drop();
    dataList().clear();
}

#include "moc_ECCustomFieldPageListViewModel.cpp"
