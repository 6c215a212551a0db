#pragma once
// Typed access to the app's user defaults (an INI file under the app data folder, in QSettings'
// INI text, written whole or not at all), plus named suites (one INI file per suite beside it). Secrets never go here: they live in
// platform::SecureStorage.
// Any thread: calls are serialised by one mutex. Values keep their types through the
// file (numbers, bools, texts, maps and lists come back as what was stored).

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QNUserDefaultsComplexHelper;

// One write or remove operation of a batch. Made by QNUserDefaultsComplexHelper::key(); each
// value operation fills the record and hands it to the batch at once, in call order.
class QNUserDefaultsComplex
{
public:
    // Kinds of value (`type`).
    enum Kind : unsigned {
        KindString = 0, KindInteger = 1, KindFloat = 2, KindDouble = 3, KindBool = 4,
        KindDictionary = 5, KindArray = 6, KindObject = 7, KindValue = 8,
    };

    QString userDefaults; // the store file this record acted on; empty until carried out
    QString suiteName;    // empty: the standard store
    unsigned type = KindString;
    unsigned keyType = 0; // 0 write, 1 remove
    QString enterKey;
    bool isEncrypt = false;
    qint64 enterIntegerValue = 0;
    float enterFloatValue = 0.0f;
    double enterDoubleValue = 0.0;
    bool enterBoolValue = false;
    QVariant enterObjValue;
    // Set when an encrypted write was refused because its value cannot be encrypted.
    bool refused = false;

    QNUserDefaultsComplex &stringVal(const QString &value);
    // Accepts any value, but only a text is encrypted; anything else is refused (nothing stored).
    QNUserDefaultsComplex &encryptStringVal(const QVariant &value);
    QNUserDefaultsComplex &integerVal(qint64 value);
    QNUserDefaultsComplex &floatVal(float value);
    QNUserDefaultsComplex &doubleVal(double value);
    QNUserDefaultsComplex &boolVal(bool value);
    QNUserDefaultsComplex &dictionaryVal(const QVariantMap &value);
    // Encrypts a map as compact JSON; a value that is not a map, or not expressible as JSON,
    // is refused.
    QNUserDefaultsComplex &encryptDictionaryVal(const QVariant &value);
    QNUserDefaultsComplex &arrayVal(const QVariantList &value);
    QNUserDefaultsComplex &encryptArrayVal(const QVariant &value);
    QNUserDefaultsComplex &objVal(const QVariant &value);
    QNUserDefaultsComplex &setValue(const QVariant &value);

private:
    friend class QNUserDefaultsComplexHelper;
    explicit QNUserDefaultsComplex(QNUserDefaultsComplexHelper *helper) : m_helper(helper) {}
    void setEnterObjValue(const QVariant &value);
    void carryOut();

    QNUserDefaultsComplexHelper *m_helper = nullptr;
};

// The batch helper handed to a setComplexUserDefault() block. Records it creates stay valid
// for the whole block. Operations are collected in call order and applied to the files when
// the block returns (so the standard store is written and synced once); reads made inside the
// block do not see the batch's own writes yet.
class QNUserDefaultsComplexHelper
{
public:
    QNUserDefaultsComplexHelper();
    QNUserDefaultsComplexHelper(const QNUserDefaultsComplexHelper &) = delete;
    QNUserDefaultsComplexHelper &operator=(const QNUserDefaultsComplexHelper &) = delete;
    ~QNUserDefaultsComplexHelper();

    QString enterSuiteName;

    // Suite for the records key() creates afterwards (empty: the standard store).
    QNUserDefaultsComplexHelper &suiteName(const QString &name);
    QNUserDefaultsComplex &key(const QString &name);
    // Removes the key from the helper's current suite (the standard store when none is set).
    QNUserDefaultsComplex &removeKey(const QString &name);
    // Removes every key of the named suite; an empty name does nothing.
    QNUserDefaultsComplex &removeSuiteName(const QString &name);

    // Shorthand kept for older callers: writes to the record of the last key() call;
    // dropped when key() was not called yet.
    QNUserDefaultsComplexHelper &stringVal(const QString &value);
    QNUserDefaultsComplexHelper &doubleVal(double value);

    struct Operation
    {
        QString storePath;
        QString key;      // empty with clearStore
        QVariant value;   // invalid: remove the key
        bool clearStore = false;
    };

private:
    friend class QNUserDefaults;
    friend class QNUserDefaultsComplex;

    std::deque<QNUserDefaultsComplex> m_records;
    QNUserDefaultsComplex *m_current = nullptr;
    std::vector<Operation> m_operations;
    bool m_refused = false;
};

// Older name of the batch helper.
using QNUserDefaultsBatch = QNUserDefaultsComplexHelper;

// The value codec of the encrypted values: the string cipher under a key text.
class QNUserDefaultsEncryViewModel
{
public:
    // Compact JSON text of a map or list, trimmed; none when the value is neither or holds
    // something JSON cannot express (bytes, dates, non-finite numbers).
    static std::optional<QString> formatContent(const QVariant &value);
    static QString encrypt(const QString &text, const QString &key);
    // Decrypts and parses JSON: a map, a list, or an invalid QVariant (none).
    static QVariant decrypt(const QString &text, const QString &key);
    // The decrypted text; none when it does not decrypt or is empty.
    static std::optional<QString> strDecrypt(const QString &text, const QString &key);
};

class QNUserDefaults
{
public:
    // The path of the standard defaults file (tests point it at a temporary folder).
    static QString standardPath();
    static void setStandardPathForTesting(const QString &path);
    // The file of a named suite: beside the standard file, the name percent-encoded so that it
    // can never leave that folder.
    static QString suitePath(const QString &suiteName);

    static std::optional<QString> strForKey(const QString &key);
    static QVariant idForKey(const QString &key);
    static std::optional<QVariantMap> dictForKey(const QString &key);
    // Empty unless a list is stored.
    static QVariantList arrayForKey(const QString &key);
    static double doubleForKey(const QString &key);
    // The stored number narrowed to 32 bits and widened again.
    static double floatForKey(const QString &key);
    static qint64 integerForKey(const QString &key);
    static qint64 intForKey(const QString &key);
    static bool boolForKey(const QString &key);

    // Each write syncs the file and answers whether that succeeded. A null text (or an invalid
    // QVariant) removes the key; an empty text is stored as such.
    static bool setStr(const QString &value, const QString &key);
    static bool setObject(const QVariant &value, const QString &key);
    static bool setID(const QVariant &value, const QString &key);
    static bool setValue(const QVariant &value, const QString &key);
    static bool setDict(const QVariantMap &value, const QString &key);
    static bool setArray(const QVariantList &value, const QString &key);
    static bool setInt(qint64 value, const QString &key);
    static bool setFloat(double value, const QString &key); // stored as the nearest 32-bit float
    static bool setDouble(double value, const QString &key);
    static bool setBool(bool value, const QString &key);
    static bool removeObjectForKey(const QString &key);
    // Runs the block, applies its operations in order and syncs the standard store once;
    // answers whether the sync succeeded and no encrypted write was refused.
    static bool setComplexUserDefault(const std::function<void(QNUserDefaultsComplexHelper &)> &block);

    // Values encrypted with kQNLocalCipherKey (string cipher). A null text removes the key.
    static bool setEncryptStr(const QString &value, const QString &key);
    // Maps and lists are encrypted as compact JSON; a value JSON cannot express is refused
    // (false, nothing stored): a secret is never written in clear text.
    static bool setEncryptDict(const QVariantMap &value, const QString &key);
    static bool setEncryptArray(const QVariantList &value, const QString &key);
    // The decrypting reads answer none when nothing is stored, the value does not decrypt, or
    // it decrypts to an empty text (or, for maps and lists, to something that is not JSON).
    static std::optional<QString> decryptStrForKey(const QString &key);
    static QVariant decryptDictForKey(const QString &key);
    static QVariant decryptArrayForKey(const QString &key);

    // Applies deferred writes too.
    static bool synchronize();

    // Start-up: from deferWrites() on, writes are collected in memory (reads answer them at
    // once, every write answers true) until commitDeferredWrites(), which applies them in order
    // with one sync per file and answers whether the standard file synced. A write that clears a
    // whole store, a suite write and synchronize() apply what was collected first. The app
    // commits after its first paint and when it quits.
    static void deferWrites();
    static bool commitDeferredWrites();
    static bool isDeferringWrites();

    // Suite access. A default-constructed instance has no suite.
    QNUserDefaults() = default;
    static QNUserDefaults initWithSuiteName(const QString &suiteName);
    // The suite's file path; empty when the instance has no suite.
    QString users() const { return m_users; }
    QVariant suiteValueForKey(const QString &key) const;
    bool suiteSetValue(const QVariant &value, const QString &key) const;

private:
    QString m_users;
};
