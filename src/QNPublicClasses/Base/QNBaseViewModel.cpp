#include "QNBaseViewModel.h"

#include "PZNetworkRequestModel.h"
#include "PZNetworkServiceManager.h"
#include "QNLog.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {
const QString kPageSizeKey = QStringLiteral("pageSize");
const QString kPageIndexKey = QStringLiteral("pageIndex");
const QString kPageNumKey = QStringLiteral("pageNum");
} // namespace

QNBaseViewModel::QNBaseViewModel(QObject *parent)
    : QObject(parent)
{
}

QNBaseViewModel::~QNBaseViewModel()
{
    const QString name = m_className.isEmpty() ? QString::fromLatin1(metaObject()->className()) : m_className;
    QNLog(QStringLiteral("----%1----dealloc----").arg(name));
}

void QNBaseViewModel::setRequestVCName(const QString &name)
{
    m_requestVCName = name;
    m_className = QString::fromLatin1(metaObject()->className());
}

QString QNBaseViewModel::requestVCNameForPage(const void *page) { return requestVCNameForObject(page); }

void QNBaseViewModel::loadDatas(bool, CompleteBlock, ErrorBlock) {}

QVariantMap QNBaseViewModel::getPageBeanParamIsHeader(bool isHeader) const
{
    return getPageBeanParamIsHeader(isHeader, 0, QString());
}

QVariantMap QNBaseViewModel::getPageBeanParamIsHeader(bool isHeader, quint64 type) const
{
    return getPageBeanParamIsHeader(isHeader, type, QString());
}

QVariantMap QNBaseViewModel::getPageBeanParamIsHeader(bool isHeader, quint64 type, const QString &customKey) const
{
    QString key = kPageIndexKey;
    if (type == 1)
        key = kPageNumKey;
    else if (type == 2 && !customKey.isEmpty())
        key = customKey; // without a custom key a server named nothing else: keep the usual one
    return {{kPageSizeKey, kPageSize}, {key, getPageIndexWithIsHeader(isHeader)}};
}

qint64 QNBaseViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    return pageIndexAfter(isHeader, m_dataList.size());
}

qint64 QNBaseViewModel::pageIndexAfter(bool isHeader, qint64 held, qint64 pageSize, PageFormula formula)
{
    if (isHeader || pageSize < 1)
        return 1;
    if (formula == PageFormula::SinglePrecision)
        return qint64(std::ceil(float(held) / float(pageSize) + 1.0f));
    return (std::max<qint64>(held, 0) + pageSize - 1) / pageSize + 1;
}

bool QNBaseViewModel::hasMorePagesAfter(qint64 pageIndex, qint64 totalCount, qint64 pageSize)
{
    if (pageSize < 1)
        return false;
    const qint64 pages = (std::max<qint64>(totalCount, 0) + pageSize - 1) / pageSize;
    return pageIndex < pages;
}

void QNBaseViewModel::postPage(const QString &business, const QString &path, bool isHeader,
                               const QVariantMap &params, const QVariantMap &commonParams, PageParser parser,
                               CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_pageRequests.next();
    QPointer<QNBaseViewModel> self(this);
    PZNetworkServiceManager::POST(
        business, path, m_requestVCName, params, commonParams,
        [self, generation, isHeader, parser = std::move(parser), completeBlock = std::move(completeBlock),
         errorBlock = std::move(errorBlock)](bool succeeded, const PZNetworkResponseModel &response) {
            // A refresh overtaken by a later refresh or page must not replace newer rows.
            if (!self || !generation.isLatest())
                return;
            if (!succeeded) {
                self->noteUnreadableAnswer(response.error);
                if (errorBlock)
                    errorBlock();
                return;
            }
            bool more = false;
            if (isHeader)
                self->m_dataList.clear();
            const QList<QNBaseModelPtr> rows = parser ? parser(response, &more) : QList<QNBaseModelPtr>();
            self->m_dataList.append(rows);
            if (completeBlock)
                completeBlock(more);
        });
}

void QNBaseViewModel::noteUnreadableAnswer(const PZNetworkError &error)
{
    // A server's error status says "服务出错，请稍后重试（502）": no answer, and the empty state stays
    // the list's word for that; the bare text is an answer whose bytes were no JSON.
    if (error.code == PZNetworkErrors::kDataLengthExceedsMaximum
        || (error.code == PZNetworkErrors::kBadServerResponse
            && error.localizedDescription == PZNetworkErrors::serviceErrorText()))
        noteUnreadableAnswer();
}

#include "moc_QNBaseViewModel.cpp"
