#pragma once
// The app's one entry for analytics events. Starts the statistics pipeline at launch, keeps the
// common parameters of every event and the tables that turn page appearances and button taps
// into events, and hands each event to the statistics core. One shared instance; main thread.

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class StatisticsConfiguration;

class ASCollectionData
{
public:
    // Codes of collectionData(params, etType, enType); other codes map to "".
    enum EventType : int { EventTypeAutoTrack = 0, EventTypeCustom = 1 };
    enum EventName : int {
        EventNamePageShow = 0, EventNameSdkTap = 1, EventNameBackground = 2, EventNameForeground = 3,
        EventNameFinishLaunching = 4,
    };

    static ASCollectionData *sharedASCollectionData();

    // Builds the statistics configuration for the server type (-1 development, 0 test, other
    // values production) and starts the core; with isAutoTrack also the automatic tracking,
    // whose console log alone follows enableLog.
    static void registerWithServerType(qint64 serverType, bool isAutoTrack, bool enableLog);
    static QString uploadUrlForServerType(qint64 serverType);
    // Tests: adjust each configuration before the core takes it (store folder, URL, ...).
    static void setConfigurationPreparer(std::function<void(StatisticsConfiguration &)> preparer);

    void updateCommonParams(const QVariantMap &params);
    // Reads a property-list (or JSON) dictionary file; an unreadable file installs no tables.
    void loadConfiguration(const QString &path);
    // Installs the event tables ("ActionDic", "PageDic"); none clears them.
    void loadConfigurationDic(const std::optional<QVariantMap> &configuration);

    QVariantMap basicsDict() const { return m_basicsDict; }
    QVariantMap spotDict() const { return m_spotDict; }
    QVariantMap spotActionDict() const { return m_spotActionDict; }
    QVariantMap spotPageDict() const { return m_spotPageDict; }
    QVariantMap commonParams() const { return m_basicsDict; }
    QVariantMap pageDic() const { return m_spotPageDict; }
    QVariantMap actionDic() const { return m_spotActionDict; }

    // Records a custom event from the caller's parameters, adding "timestamp" to them.
    void collectionData(QVariantMap *params);
    void collectionData(const QVariantMap &params, int etType, int enType);
    void collectionData(const QVariantMap &params, const QString &et, const QString &en);
    void requestWithParams(QVariantMap *params, const QString &et, const QString &en);

    std::optional<QVariantMap> getLiefViewControllerIdentificationWithKey(const QString &key) const;
    std::optional<QVariantMap> getControlIdentificationWithKey(const QString &key) const;

    // Hook entries the UI calls after a page will appear / a button sent its action.
    void pageWillAppear(const QString &controllerClassName, qint64 viewTag);
    void buttonDidSendAction(const QString &currentControllerClassName, const QString &selectorName, qint64 buttonTag);

    static QString etForType(int etType);
    static QString enForType(int enType);

private:
    ASCollectionData() = default;

    QVariantMap m_basicsDict;
    QVariantMap m_spotDict;
    QVariantMap m_spotActionDict;
    QVariantMap m_spotPageDict;
};
