/*
 * Carries one list request from ticket to result: the query is built and posted, and its callbacks
 * check that the model lives and the ticket is current before rows change or a caller's block
 * runs.
 */
#include "ECCustomerRecordPaging.h"

#include "ECAccountRecordsAnswer.h"
#include "ECService.h"

#include <QPointer>

ECCustomerRecordPaging::ECCustomerRecordPaging(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECCustomerRecordPaging::loadRecordPage(const QString &path, const QVariantMap &params, const QString &listKey,
                                            bool isHeader, RecordReader reader, CompleteBlock completeBlock,
                                            ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QVariantMap query = getPageBeanParamIsHeader(isHeader);
    query.insert(QStringLiteral("queryWid"), queryWid);
    // Inserted last, so a key in params replaces a paging value or queryWid of the same name.
    query.insert(params);
    QPointer<ECCustomerRecordPaging> self(this);
    ECService::postWithUrl(
        path, requestVCName(), query,
        [self, generation, listKey, isHeader, reader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A superseded answer runs neither block, so callers can't count on one callback per
            // call.
            if (!self || !generation.isLatest())
                return;
            QJsonObject page;
            if (!ECAccountRecordsAnswer::readPage(response.data, listKey, &page)) {
                // A malformed answer loses nothing: records and figures stay.
                ECAccountRecordsAnswer::showMalformed();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const RecordPage read = reader(response.data.toObject(), page);
            if (isHeader)
                self->dataList().clear();
            self->dataList().append(read.records);
            // Counts the rows after the append: with 20 held and 10 more read, 30 is set against
            // the total, not 10.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), read.totalCount));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECCustomerRecordPaging.cpp"
