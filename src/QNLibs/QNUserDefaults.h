#pragma once
// Typed access to the app's user defaults (an INI QSettings file under the app data folder).
// Secrets never go here: they live in platform::SecureStorage.
// Any thread: calls are serialised by one mutex. Values keep their types through the
// file (numbers, bools, texts, maps and lists come back as what was stored).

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
    // key -> value to write; an invalid QVariant removes the key. Calls without a key are dropped.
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
    // Empty unless a list is stored.
    static QVariantList arrayForKey(const QString &key);
    static double doubleForKey(const QString &key);
    static qint64 integerForKey(const QString &key);
    static bool boolForKey(const QString &key);

    // Each write syncs the file and answers whether that succeeded. A null text (or an invalid
    // QVariant) removes the key; an empty text is stored as such.
    static bool setStr(const QString &value, const QString &key);
    static bool setObject(const QVariant &value, const QString &key);
    static bool setDict(const QVariantMap &value, const QString &key);
    static bool removeObjectForKey(const QString &key);
    // Runs the block, writes every pending value (a null stringVal removes its key) and syncs
    // once; answers whether the sync succeeded.
    static bool setComplexUserDefault(const std::function<void(QNUserDefaultsBatch &)> &block);

    // Values encrypted with kQNLocalCipherKey (string cipher); the decrypting read answers none
    // when nothing is stored, the value does not decrypt, or it decrypts to an empty text.
    static bool setEncryptStr(const QString &value, const QString &key);
    static std::optional<QString> decryptStrForKey(const QString &key);

    static bool synchronize();
};
