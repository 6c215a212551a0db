#include "ECMContentMaterialMainViewModel.h"

#include "ECService.h"

#include <QPointer>
#include <QVariantList>

ECMContentMaterialMainViewModel::ECMContentMaterialMainViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECMContentMaterialMainViewModel::setOrderByList(const QList<ECMContentMaterialOrderByListItemModelPtr> &list)
{
    m_orderByList = list;
    m_orderByNameList.reset();
}

QStringList ECMContentMaterialMainViewModel::orderByNameList()
{
    if (!m_orderByNameList) {
        QStringList names;
        for (qsizetype i = 0; i < m_orderByList.size(); ++i) {
            const ECMContentMaterialOrderByListItemModelPtr &option = m_orderByList.at(i);
            names.append(option ? option->name : QString());
            if (!selectedOrderByIndex && option && option->code == 1)
                selectedOrderByIndex = i;
        }
        m_orderByNameList = names;
    }
    return *m_orderByNameList;
}

void ECMContentMaterialMainViewModel::requestClassifyInfoListWithComplete(ClassifyBlock complete,
                                                                          ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_classifyRequests.next();
    QPointer<ECMContentMaterialMainViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryMaterialGroupApi), requestVCName(), {},
        [self, generation, complete](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (complete)
                complete(ECMGroupClassifyModel::listWithJson(response.data));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

QVariantMap ECMContentMaterialMainViewModel::getQueryParameterForListApi() const
{
    QVariantMap query;
    if (selectedClassifyModel)
        query.insert(QStringLiteral("customClassifyId"), selectedClassifyModel->classifyId);
    if (!searchKey.isNull())
        query.insert(QStringLiteral("search"), searchKey);
    if (startDate.isValid())
        query.insert(QStringLiteral("startTime"), double(startDate.toMSecsSinceEpoch()));
    if (endDate.isValid())
        query.insert(QStringLiteral("endTime"), double(endDate.toMSecsSinceEpoch()));
    if (!selectedMediaList.isEmpty()) {
        QVariantList codes;
        for (const ECMContentMaterialMediaListItemModelPtr &option : selectedMediaList) {
            if (option)
                codes.append(option->code);
        }
        query.insert(QStringLiteral("mediaTypeList"), codes);
    }
    qint64 orderBy = 1;
    if (selectedOrderByIndex && *selectedOrderByIndex >= 0 && *selectedOrderByIndex < m_orderByList.size()
        && m_orderByList.at(*selectedOrderByIndex))
        orderBy = m_orderByList.at(*selectedOrderByIndex)->code;
    query.insert(QStringLiteral("orderBy"), orderBy);
    return query;
}

#include "moc_ECMContentMaterialMainViewModel.cpp"
