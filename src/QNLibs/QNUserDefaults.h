#pragma once
// Typed access to the app's user defaults (an INI QSettings file under the app data folder).
// Secrets never go here: they live in platform::SecureStorage.
// Main thread (QSettings itself is thread-safe for this use).

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>

class QNUserDefaultsBatch
{
public:
    QNUserDefaultsBatch &key(const QString &name);
    QNUserDefaultsBatch &stringVal(const QString &value);
    QNUserDefaultsBatch &doubleVal(double value);
    QVariantMap pending;

private:
    QString m_key;
};

class QNUserDefaults
{
public:
    // The path of the standard defaults file (tests point it at a temporary folder).
    static QString standardPath();
    static void setStandardPathForTesting(const QString &path);

    static std::optional<QString> strForKey(const QString &key);
    static QVariant idForKey(const QString &key);
    static std::optional<QVariantMap> dictForKey(const QString &key);
    static QVariantList arrayForKey(const QString &key);
    static double doubleForKey(const QString &key);
    static qint64 integerForKey(const QString &key);
    static bool boolForKey(const QString &key);

    // An empty (null) text removes the key.
    static bool setStr(const QString &value, const QString &key);
    static bool setObject(const QVariant &value, const QString &key);
    static bool setDict(const QVariantMap &value, const QString &key);
    static bool removeObjectForKey(const QString &key);
    static void setComplexUserDefault(const std::function<void(QNUserDefaultsBatch &)> &block);

    // Values encrypted with kQNLocalCipherKey (string cipher).
    static bool setEncryptStr(const QString &value, const QString &key);
    static std::optional<QString> decryptStrForKey(const QString &key);

    static void synchronize();
};
