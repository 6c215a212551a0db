#pragma once
// The analytics facade: keeps the page and button event maps the automatic tracking reads,
// the common parameters sent with every event, and queues recorded events for the statistics
// pipeline (which takes them from pendingEvents()). One shared instance; GUI thread.

#include <QList>
#include <QMutex>
#include <QVariantMap>

#include <optional>

class ASCollectionData
{
public:
    // Event types and names as the pipeline codes them.
    enum EventType : int { EventTypeAutoTrack = 0, EventTypeCustom = 1 };
    enum EventName : int {
        EventNamePageShow = 0, EventNameSdkTap = 1, EventNameBackground = 2, EventNameForeground = 3,
        EventNameFinishLaunching = 4,
    };

    struct Event
    {
        QVariantMap params;      // the event's own parameters (with "timestamp")
        QVariantMap commonParams; // the common parameters at the time it was recorded
        std::optional<int> etType;
        std::optional<int> enType;
    };

    static ASCollectionData *sharedASCollectionData();

    // Replaces the page ("PageDic") and button ("ActionDic") event maps; none clears both.
    void loadConfigurationDic(const std::optional<QVariantMap> &configuration);
    QVariantMap pageDic() const;
    QVariantMap actionDic() const;

    // Replaces the parameters sent with every later event.
    void updateCommonParams(const QVariantMap &params);
    QVariantMap commonParams() const;

    // Records one event from `params`, adding "timestamp" (ms since 1970, as text) to the
    // caller's map; none records nothing.
    void collectionData(QVariantMap *params);
    // Records an event of a type and name.
    void collectionData(const QVariantMap &params, int etType, int enType);

    QList<Event> pendingEvents() const;
    // Hands the queued events to the uploader and forgets them.
    QList<Event> takePendingEvents();

private:
    ASCollectionData() = default;
    void enqueue(Event event);

    mutable QMutex m_mutex;
    QVariantMap m_pageDic;
    QVariantMap m_actionDic;
    QVariantMap m_commonParams;
    QList<Event> m_events;
};
