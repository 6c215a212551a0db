#pragma once
// One entry of the route table, filled from the server's object by property name. The table
// hands out its own entry objects (shared pointers): useParams and callBackSign describe the
// latest lookup of the entry's address. Main thread.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

class PZAppConfigRouterItemModel;
using PZAppConfigRouterItemPtr = std::shared_ptr<PZAppConfigRouterItemModel>;

class PZAppConfigRouterItemModel
{
    Q_GADGET
    Q_PROPERTY(QString virtualUrl MEMBER virtualUrl)
    Q_PROPERTY(QString realUrl MEMBER realUrl)
    Q_PROPERTY(quint64 implType MEMBER implType)
    Q_PROPERTY(QString appKey MEMBER m_appKey)
    Q_PROPERTY(QString bizSign MEMBER bizSign)
    Q_PROPERTY(QString bizSignVersion MEMBER bizSignVersion)
    Q_PROPERTY(QString paramsJson MEMBER m_paramsJson)
    Q_PROPERTY(bool preloadFlag MEMBER preloadFlag)

public:
    enum ImplType : quint64 { Native = 0, MiniProgram = 1, Container = 2, WebPage = 3 };

    QString virtualUrl;
    QString realUrl;
    quint64 implType = 0;
    QString bizSign;
    QString bizSignVersion;
    bool preloadFlag = false;
    QVariantMap useParams;
    QString callBackSign;

    static PZAppConfigRouterItemPtr create() { return std::make_shared<PZAppConfigRouterItemModel>(); }
    static PZAppConfigRouterItemPtr modelWithJSON(const QJsonObject &json);

    // For a native entry without a key the key comes from the real address.
    QString appKey();
    void setAppKey(const QString &appKey) { m_appKey = appKey; }
    QString paramsJson() const { return m_paramsJson; }
    // Also replaces params with the parsed object (empty when the text is no JSON object).
    void setParamsJson(const QString &text);
    const QVariantMap &params() const { return m_params; }
    QVariantMap &params() { return m_params; }
    // Worked out on first read and kept; null when the entry has none.
    QString parsedPath();

private:
    QString m_appKey;
    QString m_paramsJson;
    QVariantMap m_params;
    QString m_parsedPath;
    bool m_parsed = false;
};
