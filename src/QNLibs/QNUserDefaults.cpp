#include "QNUserDefaults.h"

#include "QNBuildSettings.h"
#include "WBAESUtil.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace {

// QSettings' INI format keeps only texts: a number comes back as "5", a bool as "true", a list
// as a QStringList. So every value goes into the file as a text that says its type:
//   text            stored as is; a text starting with '@' gets one more '@' in front
//   integer         @Int(-5)   unsigned: @UInt(5)
//   double/float    @Double(0.1)  (shortest text that reads back to the same double)
//   bool            @Bool(true)
//   map / list      @Json({...}) / @Json([...])  compact JSON, readable in the file
//   anything else   @Variant(<Base64 of the QDataStream form>)
// (QSettings doubles a leading '@' once more in the file itself; that is its own escaping.)
constexpr char16_t kTagChar = u'@';

QString tagged(QLatin1StringView tag, const QString &payload)
{
    return QString(kTagChar) + tag + u'(' + payload + u')';
}

QString doubleText(double value)
{
    // QString::number ignores the user's locale, so a decimal comma never reaches the file.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString jsonText(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

bool isRemoval(const QVariant &value)
{
    return !value.isValid() || (value.metaType().id() == QMetaType::QString && value.toString().isNull());
}

QString encodeValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        return text.startsWith(kTagChar) ? QString(kTagChar) + text : text;
    }
    case QMetaType::Bool:
        return tagged(QLatin1StringView("Bool"), value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
        return tagged(QLatin1StringView("Int"), QString::number(value.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return tagged(QLatin1StringView("UInt"), QString::number(value.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return tagged(QLatin1StringView("Double"), doubleText(value.toDouble()));
    case QMetaType::QVariantMap:
        return tagged(QLatin1StringView("Json"), jsonText(QJsonDocument(QJsonObject::fromVariantMap(value.toMap()))));
    case QMetaType::QVariantHash:
        return tagged(QLatin1StringView("Json"), jsonText(QJsonDocument(QJsonObject::fromVariantHash(value.toHash()))));
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return tagged(QLatin1StringView("Json"), jsonText(QJsonDocument(QJsonArray::fromVariantList(value.toList()))));
    default: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_0);
        stream << value;
        return tagged(QLatin1StringView("Variant"), QString::fromLatin1(bytes.toBase64()));
    }
    }
}

QVariant decodeTagged(QStringView tag, QStringView payload)
{
    bool ok = false;
    if (tag == u"Bool")
        return payload == u"true";
    if (tag == u"Int") {
        const qlonglong number = payload.toLongLong(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    if (tag == u"UInt") {
        const qulonglong number = payload.toULongLong(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    if (tag == u"Double") {
        const double number = payload.toDouble(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    if (tag == u"Json") {
        const QJsonDocument document = QJsonDocument::fromJson(payload.toUtf8());
        if (document.isObject())
            return document.object().toVariantMap();
        if (document.isArray())
            return document.array().toVariantList();
        return {};
    }
    if (tag == u"Variant") {
        const QByteArray bytes = QByteArray::fromBase64(payload.toLatin1());
        QDataStream stream(bytes);
        stream.setVersion(QDataStream::Qt_6_0);
        QVariant value;
        stream >> value;
        return stream.status() == QDataStream::Ok ? value : QVariant();
    }
    return {};
}

QVariant decodeValue(const QVariant &stored)
{
    // Anything but a text was not written by us (a hand-edited list, say): hand it out as read.
    if (stored.metaType().id() != QMetaType::QString)
        return stored;
    const QString text = stored.toString();
    if (!text.startsWith(kTagChar))
        return text;
    if (text.startsWith(QStringView(u"@@")))
        return text.mid(1);
    const qsizetype open = text.indexOf(u'(');
    if (open < 0 || !text.endsWith(u')'))
        return text;
    return decodeTagged(QStringView(text).mid(1, open - 1), QStringView(text).mid(open + 1, text.size() - open - 2));
}

bool isInteger(const QVariant &value)
{
    const int type = value.metaType().id();
    return type == QMetaType::LongLong || type == QMetaType::ULongLong;
}

// Doubles read as integers are truncated toward zero and clamped; NaN reads as 0.
qint64 truncatedToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

// A QSettings object posts itself update events that its owning thread handles later, outside
// any lock of ours; so instead of one long-lived object, each call opens its own on the calling
// thread under the mutex and is done with it before returning. Qt caches the parsed file between
// openings and re-reads it only when it changed on disk.
struct Store
{
    QMutex mutex;
    QString pathForTesting;

    QString path() const
    {
        if (!pathForTesting.isEmpty())
            return pathForTesting;
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QNUserDefaults.ini");
    }
};

Store &store()
{
    static Store instance;
    return instance;
}

QVariant readValue(const QString &key)
{
    if (key.isEmpty())
        return {};
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    const QSettings settings(s.path(), QSettings::IniFormat);
    return decodeValue(settings.value(key));
}

// Writes (or, for a removal value, removes) every entry and syncs the file once.
bool writeValues(const QVariantMap &values)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    QSettings settings(s.path(), QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        if (isRemoval(it.value()))
            settings.remove(it.key());
        else
            settings.setValue(it.key(), encodeValue(it.value()));
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool writeValue(const QString &key, const QVariant &value)
{
    return writeValues({{key, value}});
}

QString localCipherKey()
{
    return QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey);
}

} // namespace

QNUserDefaultsBatch &QNUserDefaultsBatch::key(const QString &name)
{
    m_key = name;
    return *this;
}

QNUserDefaultsBatch &QNUserDefaultsBatch::stringVal(const QString &value)
{
    if (!m_key.isEmpty())
        pending.insert(m_key, value.isNull() ? QVariant() : QVariant(value));
    return *this;
}

QNUserDefaultsBatch &QNUserDefaultsBatch::doubleVal(double value)
{
    if (!m_key.isEmpty())
        pending.insert(m_key, value);
    return *this;
}

QString QNUserDefaults::standardPath()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    return s.path();
}

void QNUserDefaults::setStandardPathForTesting(const QString &path)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.pathForTesting = path;
}

std::optional<QString> QNUserDefaults::strForKey(const QString &key)
{
    const QVariant value = readValue(key);
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toString();
    case QMetaType::Double:
        return doubleText(value.toDouble());
    case QMetaType::Bool:
        // A stored bool is a number to the readers of this store: it reads as "1" or "0".
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return std::nullopt;
    }
}

QVariant QNUserDefaults::idForKey(const QString &key)
{
    return readValue(key);
}

std::optional<QVariantMap> QNUserDefaults::dictForKey(const QString &key)
{
    const QVariant value = readValue(key);
    if (value.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

QVariantList QNUserDefaults::arrayForKey(const QString &key)
{
    const QVariant value = readValue(key);
    if (value.metaType().id() != QMetaType::QVariantList)
        return {};
    return value.toList();
}

// Numeric reads accept numbers, bools and texts that spell a number; anything else reads as 0.
double QNUserDefaults::doubleForKey(const QString &key)
{
    const QVariant value = readValue(key);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::QString: {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? number : 0.0;
    }
    default:
        return 0.0;
    }
}

qint64 QNUserDefaults::integerForKey(const QString &key)
{
    const QVariant value = readValue(key);
    if (isInteger(value))
        return value.toLongLong();
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return truncatedToInteger(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (ok)
            return number;
        const double real = text.toDouble(&ok);
        return ok ? truncatedToInteger(real) : 0;
    }
    default:
        return 0;
    }
}

bool QNUserDefaults::boolForKey(const QString &key)
{
    const QVariant value = readValue(key);
    if (isInteger(value))
        return value.toLongLong() != 0;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1StringView("true"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1StringView("yes"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0.0;
    }
    default:
        return false;
    }
}

bool QNUserDefaults::setStr(const QString &value, const QString &key)
{
    return writeValue(key, value.isNull() ? QVariant() : QVariant(value));
}

bool QNUserDefaults::setObject(const QVariant &value, const QString &key)
{
    return writeValue(key, value);
}

bool QNUserDefaults::setDict(const QVariantMap &value, const QString &key)
{
    return writeValue(key, value);
}

bool QNUserDefaults::removeObjectForKey(const QString &key)
{
    return writeValue(key, QVariant());
}

bool QNUserDefaults::setComplexUserDefault(const std::function<void(QNUserDefaultsBatch &)> &block)
{
    QNUserDefaultsBatch batch;
    if (block)
        block(batch);
    return writeValues(batch.pending);
}

bool QNUserDefaults::setEncryptStr(const QString &value, const QString &key)
{
    if (value.isNull())
        return removeObjectForKey(key);
    return setStr(WBAESUtil::encrypt(value, localCipherKey()), key);
}

std::optional<QString> QNUserDefaults::decryptStrForKey(const QString &key)
{
    const std::optional<QString> stored = strForKey(key);
    if (!stored)
        return std::nullopt;
    std::optional<QString> plain = WBAESUtil::decrypt(*stored, localCipherKey());
    if (!plain || plain->isEmpty())
        return std::nullopt;
    return plain;
}

// Every write already syncs; this picks up changes made to the file by others and reports
// whether the file can be written.
bool QNUserDefaults::synchronize()
{
    return writeValues({});
}
