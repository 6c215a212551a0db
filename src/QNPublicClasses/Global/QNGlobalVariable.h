#pragma once
// App-wide state the business modules share beyond the session: the chosen store (kept across
// restarts under "QNStoreId"/"QNStoreName"), the business-sign table (account bizSign -> product
// module name), the to-store test, the merchant's currency, the image-saving batches' records
// and reachability. One instance for the process; main thread (a saving batch reads only its
// record's atomic cancel flag from its worker).

#include "QNCurrencyVariable.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <memory>
#include <optional>

namespace platform {
class Reachability;
}

// The state of one download-and-save batch, keyed by its sign in saveImagesMap.
struct QNSaveImagesRecord
{
    std::atomic<bool> isCancel{false};
};

class QNGlobalVariable : public QObject
{
    Q_OBJECT
public:
    static QNGlobalVariable &sharedQNGlobalVariable();

    bool isShowingLogoutAlertView = false;
    qint64 storeIdAggregateIdType = 0;
    std::optional<QNCurrencyVariable> currencyVar;

    // A null text is "absent": it removes the stored key.
    QString storeId();
    void setStoreId(const QString &storeId);
    QString storeName();
    void setStoreName(const QString &storeName);

    // The table is read from the bundle on first use.
    QStringList bizSignArr() const;
    void setBizSignArr(const QStringList &list);
    QHash<QString, QString> bizSignDict() const;
    // Also replaces bizSignArr with the new keys.
    void setBizSignDict(const QHash<QString, QString> &table);

    // Whether the stored product module is one of the to-store editions; the flag written by
    // setIsToStore is kept but never consulted.
    bool isToStore() const;
    void setIsToStore(bool value) { m_isToStore = value; }
    static const QStringList &toStoreModuleNames();

    QHash<QString, std::shared_ptr<QNSaveImagesRecord>> &saveImagesMap() { return m_saveImagesMap; }

    platform::Reachability &reachability() const;
    bool isReachable() const;

    void didLogOut();
    void didChangeAccount();

private:
    QNGlobalVariable();
    QString storedText(QString &held, const QString &key);
    void storeText(QString &held, const QString &value, const QString &key);
    void ensureBizSigns() const;

    bool m_isToStore = false;
    QString m_storeId;
    QString m_storeName;
    mutable bool m_bizSignsLoaded = false;
    mutable QStringList m_bizSignArr;
    mutable QHash<QString, QString> m_bizSignDict;
    QHash<QString, std::shared_ptr<QNSaveImagesRecord>> m_saveImagesMap;
};

// The products whose route tables the workbench asks the app-configuration SDK to load: rows
// {"bizSign", "bizSignVersion"}. Built on first use; main thread.
class QNBizSignClass
{
public:
    static QList<QVariantMap> &bizSignArray();
    static void setBizSignArray(const QList<QVariantMap> &list);
    // Appends the rows each product module of moduleTargets() reports through the mediator.
    static void loadBizSigns();
    // Module targets asked by loadBizSigns (none in this product).
    static QStringList moduleTargets();
};
