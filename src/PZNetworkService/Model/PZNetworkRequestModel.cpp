/*
 * Builds request records and derives a record's address and a readable form of its body. The
 * address is worked out on first read, so business and path must be set before url() is called
 * unless setUrl gave one.
 */
#include "PZNetworkRequestModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "PZNetworkDomainManager.h"

QString PZNetworkRequestModel::url()
{
    // An empty result is not kept, so a record read before its domain was registered can still
    // resolve on a later call.
    if (!m_url.isEmpty())
        return m_url;
    const auto domain = PZNetworkDomainManager::sharedManager().currentDomainForBusiness(business);
    if (!domain || domain->networkDomain.isEmpty())
        return QString(); // no address: the engine refuses the request
    // Paths "a/b" and "/a/b" give the same address.
    if (path.startsWith(QLatin1Char('/')))
        m_url = domain->networkDomain + path;
    else
        m_url = domain->networkDomain + QLatin1Char('/') + path;
    return m_url;
}

QJsonValue PZNetworkRequestModel::sentParams() const
{
    // Written straight: body bytes, and no params (null) they were written from.
    const bool straight = (params.isNull() || params.isUndefined()) && !bodyData.isEmpty();
    if (!straight)
        return params;
    const QJsonDocument document = QJsonDocument::fromJson(bodyData);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    // A body that parses as neither object nor array leaves the reader with the empty params.
    return params;
}

PZNetworkRequestModelPtr PZNetworkRequestModel::create()
{
    return std::make_shared<PZNetworkRequestModel>();
}

PZNetworkRequestModelPtr PZNetworkRequestModel::postModelWithUrl(const QString &url, FinishBlock finishBlock)
{
    auto model = create();
    model->setUrl(url);
    model->finishBlock = std::move(finishBlock);
    return model;
}

PZNetworkRequestModelPtr PZNetworkRequestModel::getModelWithUrl(const QString &url, FinishBlock finishBlock)
{
    auto model = postModelWithUrl(url, std::move(finishBlock));
    // Overrides the POST default the record was created with.
    model->methodType = GET;
    return model;
}

QString requestVCNameForObject(const void *object)
{
    return QStringLiteral("0x") + QString::number(quintptr(object), 16);
}
