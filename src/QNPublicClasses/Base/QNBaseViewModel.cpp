#include "QNBaseViewModel.h"

#include "PZNetworkRequestModel.h"
#include "PZNetworkServiceManager.h"
#include "QNLog.h"

#include <QPointer>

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
    if (isHeader)
        return 1;
    const qint64 rows = m_dataList.size();
    return (rows + kPageSize - 1) / kPageSize + 1;
}

void QNBaseViewModel::postPage(const QString &business, const QString &path, bool isHeader,
                               const QVariantMap &params, const QVariantMap &commonParams, PageParser parser,
                               CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const quint64 generation = ++m_pageGeneration;
    QPointer<QNBaseViewModel> self(this);
    PZNetworkServiceManager::POST(
        business, path, m_requestVCName, params, commonParams,
        [self, generation, isHeader, parser = std::move(parser), completeBlock = std::move(completeBlock),
         errorBlock = std::move(errorBlock)](bool succeeded, const PZNetworkResponseModel &response) {
            // A refresh overtaken by a later refresh or page must not replace newer rows.
            if (!self || generation != self->m_pageGeneration)
                return;
            if (!succeeded) {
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
