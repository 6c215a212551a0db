#include "ASCollectionData.h"

#include "QNClock.h"
#include "QNLog.h"

namespace {
// A bound on what waits for upload, so a pipeline that never drains cannot grow without end.
constexpr qsizetype kMaxPendingEvents = 1000;
}

ASCollectionData *ASCollectionData::sharedASCollectionData()
{
    static ASCollectionData instance;
    return &instance;
}

void ASCollectionData::loadConfigurationDic(const std::optional<QVariantMap> &configuration)
{
    QMutexLocker lock(&m_mutex);
    if (!configuration) {
        m_pageDic.clear();
        m_actionDic.clear();
        return;
    }
    m_pageDic = configuration->value(QStringLiteral("PageDic")).toMap();
    m_actionDic = configuration->value(QStringLiteral("ActionDic")).toMap();
}

QVariantMap ASCollectionData::pageDic() const
{
    QMutexLocker lock(&m_mutex);
    return m_pageDic;
}

QVariantMap ASCollectionData::actionDic() const
{
    QMutexLocker lock(&m_mutex);
    return m_actionDic;
}

void ASCollectionData::updateCommonParams(const QVariantMap &params)
{
    QMutexLocker lock(&m_mutex);
    m_commonParams = params;
}

QVariantMap ASCollectionData::commonParams() const
{
    QMutexLocker lock(&m_mutex);
    return m_commonParams;
}

void ASCollectionData::collectionData(QVariantMap *params)
{
    if (!params)
        return;
    qCDebug(qnLog) << "拼装参数上报：" << params->keys();
    params->insert(QStringLiteral("timestamp"), QString::number(QNClock::nowMs()));
    enqueue(Event{*params, {}, std::nullopt, std::nullopt});
}

void ASCollectionData::collectionData(const QVariantMap &params, int etType, int enType)
{
    QVariantMap copy = params;
    copy.insert(QStringLiteral("timestamp"), QString::number(QNClock::nowMs()));
    enqueue(Event{copy, {}, etType, enType});
}

void ASCollectionData::enqueue(Event event)
{
    QMutexLocker lock(&m_mutex);
    event.commonParams = m_commonParams;
    if (m_events.size() >= kMaxPendingEvents)
        m_events.removeFirst();
    m_events.append(std::move(event));
}

QList<ASCollectionData::Event> ASCollectionData::pendingEvents() const
{
    QMutexLocker lock(&m_mutex);
    return m_events;
}

QList<ASCollectionData::Event> ASCollectionData::takePendingEvents()
{
    QMutexLocker lock(&m_mutex);
    return std::exchange(m_events, {});
}
