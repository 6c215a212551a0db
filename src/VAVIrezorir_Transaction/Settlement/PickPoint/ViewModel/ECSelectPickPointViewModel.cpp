/*
 * Builds the paged site query from the stored coordinates and posts it, then passes the answer on
 * to the caller's callbacks if no newer request has been made since.
 */
#include "ECSelectPickPointViewModel.h"

#include "ECService.h"
#include "QNString.h"

#include <QPointer>

ECSelectPickPointViewModel::ECSelectPickPointViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// Paging sits at the top level and the filter under queryParameter. For page 2 with a latitude but
// an empty longitude the result is pageIndex 2, pageSize 10 and a queryParameter holding
// sourceType alone.
QVariantMap ECSelectPickPointViewModel::requestParams(qint64 pageNum) const
{
    QVariantMap query{{QStringLiteral("sourceType"), 3}};
    // The position goes along only when both halves of it are known.
    if (!QNString::isEmpty(latitude) && !QNString::isEmpty(longitude)) {
        query.insert(QStringLiteral("latitude"), latitude.toDouble());
        query.insert(QStringLiteral("longitude"), longitude.toDouble());
    }
    return {{QStringLiteral("pageIndex"), pageNum},
            {QStringLiteral("pageSize"), kSitePageSize},
            {QStringLiteral("queryParameter"), query}};
}

void ECSelectPickPointViewModel::requestHttpDataWithPageNum(qint64 pageNum,
                                                            std::function<void(const QJsonValue &data)> successBlock,
                                                            std::function<void(const QString &message)> errorBlock)
{
    // Taken before posting, so a later call outdates this one. If a refresh to page 1 follows a
    // request for page 2, a late page 2 is dropped instead of being added to the fresh list.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSelectPickPointViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SiteListApi), requestVCName(), requestParams(pageNum),
        [self, generation, successBlock](const PZNetworkResponseModel &response) {
            // The model may be destroyed while the request runs, so self is tested first. Outdated
            // failures are dropped in the same way, and either callback may be empty.
            if (!self || !generation.isLatest())
                return;
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECSelectPickPointViewModel.cpp"
