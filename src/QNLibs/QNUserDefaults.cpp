#include "QNUserDefaults.h"

#include "QNBuildSettings.h"
#include "KeptFile.h"
#include "QNStorageFailure.h"
#include "QNUserDefaultsIni.h"
#include "WBAESUtil.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QUrl>
#include <QtEndian>

#include <algorithm>

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <memory>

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
        // Only the plain value types this store ever writes this way: the stream form of other
        // types (images, polygons, lists) carries sizes that a corrupt file can set to
        // gigabytes, which QDataStream would try to allocate.
        static constexpr int kStreamableTypes[] = {
            QMetaType::Bool, QMetaType::Int, QMetaType::UInt, QMetaType::LongLong, QMetaType::ULongLong,
            QMetaType::Double, QMetaType::Float, QMetaType::QChar, QMetaType::QString, QMetaType::QByteArray,
            QMetaType::QDate, QMetaType::QTime, QMetaType::QDateTime, QMetaType::QUrl, QMetaType::QUuid,
            QMetaType::Short, QMetaType::UShort, QMetaType::Long, QMetaType::ULong, QMetaType::Char,
            QMetaType::SChar, QMetaType::UChar};
        if (bytes.size() < 4)
            return {};
        const int typeId = int(qFromBigEndian<quint32>(bytes.constData()));
        if (std::find(std::begin(kStreamableTypes), std::end(kStreamableTypes), typeId) == std::end(kStreamableTypes))
            return {};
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

// The files' values as last read or written, by path, with the size and time the file had
// then: a file changed on disk since is read anew.
struct FileValues
{
    QString stamp;
    QNUserDefaultsIni::Values values;
};

struct Store
{
    QMutex mutex;
    QString pathForTesting;
    // Decoded values already read, per file. Every request reads several keys, and each
    // opening costs a file-system check; this process is the only writer, and every write
    // below drops the cache, so a remembered value is never stale.
    QHash<QString, QHash<QString, QVariant>> readCache;
    // Files already screened for values QSettings must not decode, by path: size and time.
    QHash<QString, QString> screened;
    QHash<QString, FileValues> files;
    // While set, writes are collected here (each with its file's path resolved) and the read
    // cache answers them; the next write that is not deferred, or the commit, applies them all
    // in order with one sync per file.
    bool deferring = false;
    std::vector<QNUserDefaultsComplexHelper::Operation> pending;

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

QString backupPathOf(const QString &path) { return path + QStringLiteral(".bak"); }

QString defaultsFileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("-");
    return QString::number(info.size()) + u'@' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

// Whether a line can be one that QSettings wrote: blank, a "[section]", or "key=value" whose
// key and value hold no control characters (QSettings escapes them) and are UTF-8. Anything
// else is damage (a cut, random bytes, a disk block of zeros), never a setting.
bool isSettingsLine(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return true;
    for (const char c : trimmed) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            return false;
    }
    if (!trimmed.isValidUtf8())
        return false;
    if (trimmed.startsWith('[') && trimmed.endsWith(']'))
        return true;
    const qsizetype equals = trimmed.indexOf('=');
    return equals > 0 && !trimmed.left(equals).trimmed().isEmpty();
}

// The file's lines sorted into those kept and those found damaged (a last line without its
// line end is one that was cut). Values QSettings must not decode go apart as "foreign".
struct ScreenedLines
{
    QByteArray kept;
    bool foreign = false; // a value QSettings would decode with QDataStream
    bool damaged = false; // a line no writer of this file made
};

ScreenedLines screenLines(const QByteArray &original)
{
    static const QRegularExpression foreignValue(QStringLiteral("(^|[\\s,\"])@(Variant|DateTime)\\("));
    ScreenedLines out;
    const QList<QByteArray> lines = original.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const bool last = i == lines.size() - 1;
        if (last && line.isEmpty())
            break; // the file ended with its line end, as written
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && foreignValue.match(QString::fromLatin1(line.mid(equals + 1).trimmed())).hasMatch()) {
            out.foreign = true;
            continue;
        }
        if (last || !isSettingsLine(line)) {
            out.damaged = true;
            continue;
        }
        out.kept += line;
        out.kept += '\n';
    }
    return out;
}

// QSettings decodes its own "@Variant(...)" and "@DateTime(...)" values (this store never
// writes them: its own tags reach the file as "@@...") with QDataStream, into any type: a
// corrupt or planted one can claim gigabytes. The store's reader keeps them as texts, but such a
// file is one no version of this store wrote. And a cut or garbage-filled file reads as
// whatever keys its bytes happen to spell, which a write would keep. So before a file is read,
// its lines are screened: foreign values move out; damaged lines
// (cut, binary, zeros) put the last copy this store wrote back in place ("<file>.bak", written
// after every write of the standard file) when there is one that reads clean, and otherwise
// move out too. The user is told in Chinese, and the file as found is kept beside it
// ("<file>.corrupt"). So a damaged file never signs the user out: the session's keys come back
// with the rest. Checked once per version of the file. Called with the store's mutex held.
void screenFile(Store &s, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    const QString stamp = QString::number(info.size()) + u'@' + QString::number(info.lastModified().toMSecsSinceEpoch());
    if (s.screened.value(path) == stamp)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray original = file.readAll();
    file.close();
    const ScreenedLines lines = screenLines(original);
    if (lines.foreign || lines.damaged) {
        QByteArray replacement = lines.kept;
        QString message = QStringLiteral("设置文件中有无法识别的值，已移出（原文件保存为 %1.corrupt）").arg(path);
        if (lines.damaged) {
            message = QStringLiteral("设置文件已损坏，无法识别的内容已移出（原文件保存为 %1.corrupt）").arg(path);
            QFile backup(backupPathOf(path));
            if (backup.open(QIODevice::ReadOnly)) {
                const QByteArray saved = backup.readAll();
                const ScreenedLines backupLines = screenLines(saved);
                if (!backupLines.foreign && !backupLines.damaged) {
                    replacement = saved;
                    message = QStringLiteral("设置文件已损坏，已从上次保存的副本恢复（原文件保存为 %1.corrupt）").arg(path);
                }
            }
        }
        platform::KeptFile::write(path + QStringLiteral(".corrupt"), original);
        if (platform::KeptFile::write(path, replacement))
            qWarning().noquote() << message;
        else
            return; // not cleaned: check again next time rather than read the file as it is
    }
    const QFileInfo after(path);
    s.screened.insert(path, QString::number(after.size()) + u'@' + QString::number(after.lastModified().toMSecsSinceEpoch()));
}

// The copy screenFile() falls back on: the standard file as this store just wrote it. Written
// atomically, so a damaged copy is never what a damaged file is replaced with.
void backUp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // No file, no copy: an old one would bring back what was removed since.
        if (!file.exists())
            QFile::remove(backupPathOf(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (!platform::KeptFile::write(backupPathOf(path), bytes))
        qWarning().noquote() << QStringLiteral("设置文件的副本未能写入：%1").arg(backupPathOf(path));
}

// The file's values, screened and read when it changed since. Called with the store's mutex held.
const QNUserDefaultsIni::Values &valuesLocked(Store &s, const QString &path)
{
    screenFile(s, path);
    const QString stamp = defaultsFileStamp(path);
    const auto it = s.files.constFind(path);
    if (it != s.files.constEnd() && it->stamp == stamp)
        return it->values;
    QNUserDefaultsIni::Values values;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        values = QNUserDefaultsIni::read(file.readAll());
    return s.files.insert(path, FileValues{stamp, std::move(values)})->values;
}

// Writes the file whole; false (the file as it was, and read anew next time) when it cannot be.
bool writeValuesLocked(Store &s, const QString &path, const QNUserDefaultsIni::Values &values)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    if (!platform::KeptFile::write(path, QNUserDefaultsIni::write(values))) {
        s.files.remove(path);
        return false;
    }
    const QString stamp = defaultsFileStamp(path);
    s.files.insert(path, FileValues{stamp, values});
    s.screened.insert(path, stamp);
    return true;
}

QVariant readValueAt(const QString &path, const QString &key)
{
    if (key.isEmpty() || path.isEmpty())
        return {};
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    auto &cached = s.readCache[path];
    const auto it = cached.constFind(key);
    if (it != cached.constEnd())
        return *it;
    const QVariant value = decodeValue(valuesLocked(s, path).value(QNUserDefaultsIni::normalizedKey(key)));
    cached.insert(key, value);
    return value;
}

QVariant readValue(const QString &key)
{
    if (key.isEmpty())
        return {};
    return readValueAt(store().path(), key);
}

using Operation = QNUserDefaultsComplexHelper::Operation;

// Applies the operations in order, each file read once and written once, whole, and answers
// whether every file written landed (a batch that writes nothing did). Deferred writes go first.
// Called with the store's mutex held.
bool applyOperationsLocked(Store &s, std::vector<Operation> operations)
{
    if (!s.pending.empty()) {
        std::vector<Operation> all = std::exchange(s.pending, {});
        all.insert(all.end(), std::make_move_iterator(operations.begin()), std::make_move_iterator(operations.end()));
        operations = std::move(all);
    }
    s.readCache.clear();
    const QString standard = s.path();
    std::map<QString, QNUserDefaultsIni::Values> changed;
    for (const Operation &op : operations) {
        const QString path = op.storePath.isEmpty() ? standard : op.storePath;
        auto slot = changed.find(path);
        if (slot == changed.end())
            slot = changed.emplace(path, valuesLocked(s, path)).first;
        QNUserDefaultsIni::Values &values = slot->second;
        if (op.clearStore) {
            values.clear();
            continue;
        }
        const QString key = QNUserDefaultsIni::normalizedKey(op.key);
        if (key.isEmpty())
            continue;
        if (isRemoval(op.value))
            QNUserDefaultsIni::removeKey(values, key);
        else
            values.insert(key, encodeValue(op.value));
    }
    // A suite written in the same batch counts as much as the standard file: a write the user
    // depends on must never be reported as done when its file was not written.
    bool ok = true;
    bool wroteStandard = false;
    for (const auto &[path, values] : changed) {
        if (writeValuesLocked(s, path, values)) {
            wroteStandard = wroteStandard || path == standard;
        } else {
            ok = false;
            QNStorageFailure::report(QNStorageFailure::kSettings, path);
        }
    }
    if (wroteStandard)
        backUp(standard);
    return ok;
}

// Collects the writes while deferring; answers false when they must be applied now (nothing
// deferred, a whole store cleared, or no write at all: a sync asked for).
bool deferOperationsLocked(Store &s, const std::vector<Operation> &operations)
{
    if (!s.deferring || operations.empty())
        return false;
    for (const Operation &op : operations) {
        if (op.clearStore)
            return false;
    }
    const QString standard = s.path();
    for (Operation op : operations) {
        if (op.key.isEmpty())
            continue;
        if (op.storePath.isEmpty())
            op.storePath = standard;
        // What a read of the written file would answer.
        s.readCache[op.storePath].insert(op.key, isRemoval(op.value) ? decodeValue(QVariant())
                                                                     : decodeValue(encodeValue(op.value)));
        s.pending.push_back(std::move(op));
    }
    return true;
}

bool applyOperations(const std::vector<Operation> &operations)
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    if (deferOperationsLocked(s, operations))
        return true;
    return applyOperationsLocked(s, operations);
}

bool writeValues(const QVariantMap &values)
{
    std::vector<Operation> operations;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        operations.push_back({QString(), it.key(), it.value(), false});
    return applyOperations(operations);
}

bool writeValue(const QString &key, const QVariant &value)
{
    return writeValues({{key, value}});
}

// Whether QJsonValue::fromVariant keeps the value as it is: otherwise it would silently turn
// bytes, dates or NaN into something else (or null), and the encrypted copy would differ.
bool isJsonExpressible(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        return std::isfinite(value.toDouble());
    case QMetaType::QStringList:
        return true;
    case QMetaType::QVariantList:
        for (const QVariant &item : value.toList()) {
            if (!isJsonExpressible(item))
                return false;
        }
        return true;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (!isJsonExpressible(it.value()))
                return false;
        }
        return true;
    }
    default:
        return false;
    }
}

QString localCipherKey()
{
    return QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey);
}

} // namespace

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
    if (!s.pending.empty())
        applyOperationsLocked(s, {});
    s.pathForTesting = path;
    s.readCache.clear();
    s.files.clear();
    // As a new start finds it: a file changed on disk since it was last screened is screened
    // again even when its size and time (coarse on most file systems) happen to match.
    s.screened.clear();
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

// Every write already syncs (or is deferred, and this applies it); this picks up changes made
// to the file by others and reports whether the file can be written.
bool QNUserDefaults::synchronize()
{
    return writeValues({});
}

void QNUserDefaults::deferWrites()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.deferring = true;
}

bool QNUserDefaults::commitDeferredWrites()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    s.deferring = false;
    if (s.pending.empty())
        return true;
    return applyOperationsLocked(s, {});
}

bool QNUserDefaults::isDeferringWrites()
{
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    return s.deferring;
}

QString QNUserDefaults::suitePath(const QString &suiteName)
{
    if (suiteName.isEmpty())
        return standardPath();
    const QString folder = QFileInfo(standardPath()).absolutePath();
    // Percent-encoding leaves no '/' and turns a leading '.' run into a plain file name.
    const QString file = QString::fromLatin1(QUrl::toPercentEncoding(suiteName, QByteArray(), "."));
    return folder + QStringLiteral("/suites/") + file + QStringLiteral(".ini");
}

double QNUserDefaults::floatForKey(const QString &key)
{
    return double(float(doubleForKey(key)));
}

qint64 QNUserDefaults::intForKey(const QString &key)
{
    return integerForKey(key);
}

bool QNUserDefaults::setID(const QVariant &value, const QString &key)
{
    return setObject(value, key);
}

bool QNUserDefaults::setValue(const QVariant &value, const QString &key)
{
    return setObject(value, key);
}

bool QNUserDefaults::setArray(const QVariantList &value, const QString &key)
{
    return writeValue(key, value);
}

bool QNUserDefaults::setInt(qint64 value, const QString &key)
{
    return writeValue(key, QVariant::fromValue(value));
}

bool QNUserDefaults::setFloat(double value, const QString &key)
{
    return writeValue(key, double(float(value)));
}

bool QNUserDefaults::setDouble(double value, const QString &key)
{
    return writeValue(key, value);
}

bool QNUserDefaults::setBool(bool value, const QString &key)
{
    return writeValue(key, value);
}

bool QNUserDefaults::setComplexUserDefault(const std::function<void(QNUserDefaultsComplexHelper &)> &block)
{
    QNUserDefaultsComplexHelper helper;
    if (block)
        block(helper);
    const bool synced = applyOperations(helper.m_operations);
    return synced && !helper.m_refused;
}

bool QNUserDefaults::setEncryptStr(const QString &value, const QString &key)
{
    if (value.isNull())
        return removeObjectForKey(key);
    return setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) { helper.key(key).encryptStringVal(value); });
}

bool QNUserDefaults::setEncryptDict(const QVariantMap &value, const QString &key)
{
    return setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) { helper.key(key).encryptDictionaryVal(value); });
}

bool QNUserDefaults::setEncryptArray(const QVariantList &value, const QString &key)
{
    return setComplexUserDefault([&](QNUserDefaultsComplexHelper &helper) { helper.key(key).encryptArrayVal(value); });
}

std::optional<QString> QNUserDefaults::decryptStrForKey(const QString &key)
{
    const std::optional<QString> stored = strForKey(key);
    if (!stored)
        return std::nullopt;
    // Rights and settings are read far more often than they are written (a list asks for the
    // rights on every row it fills): a stored text decrypted once is kept by that text, and a
    // changed value is a new text. Only a handful of values are ever stored encrypted.
    static QMutex keptLock;
    static QHash<QString, std::optional<QString>> kept;
    {
        QMutexLocker guard(&keptLock);
        const auto hit = kept.constFind(*stored);
        if (hit != kept.constEnd())
            return *hit;
    }
    std::optional<QString> plain = QNUserDefaultsEncryViewModel::strDecrypt(*stored, localCipherKey());
    QMutexLocker guard(&keptLock);
    if (kept.size() >= 64)
        kept.clear();
    kept.insert(*stored, plain);
    return plain;
}

QVariant QNUserDefaults::decryptDictForKey(const QString &key)
{
    const std::optional<QString> stored = strForKey(key);
    if (!stored)
        return {};
    return QNUserDefaultsEncryViewModel::decrypt(*stored, localCipherKey());
}

QVariant QNUserDefaults::decryptArrayForKey(const QString &key)
{
    return decryptDictForKey(key);
}

QNUserDefaults QNUserDefaults::initWithSuiteName(const QString &suiteName)
{
    QNUserDefaults defaults;
    defaults.m_users = suitePath(suiteName);
    return defaults;
}

QVariant QNUserDefaults::suiteValueForKey(const QString &key) const
{
    if (m_users.isEmpty())
        return {};
    return readValueAt(m_users, key);
}

bool QNUserDefaults::suiteSetValue(const QVariant &value, const QString &key) const
{
    if (m_users.isEmpty() || key.isEmpty())
        return false;
    Store &s = store();
    QMutexLocker lock(&s.mutex);
    // Deferred writes first, so that this file's writes keep their order.
    if (!s.pending.empty())
        applyOperationsLocked(s, {});
    return applyOperationsLocked(s, {{m_users, key, value, false}});
}

// ---- codec ----

std::optional<QString> QNUserDefaultsEncryViewModel::formatContent(const QVariant &value)
{
    const int type = value.metaType().id();
    if (type != QMetaType::QVariantMap && type != QMetaType::QVariantList && type != QMetaType::QStringList)
        return std::nullopt;
    if (!isJsonExpressible(value))
        return std::nullopt;
    const QJsonDocument document = type == QMetaType::QVariantMap
                                       ? QJsonDocument(QJsonObject::fromVariantMap(value.toMap()))
                                       : QJsonDocument(QJsonArray::fromVariantList(value.toList()));
    return jsonText(document).trimmed();
}

QString QNUserDefaultsEncryViewModel::encrypt(const QString &text, const QString &key)
{
    return WBAESUtil::encrypt(text, key);
}

QVariant QNUserDefaultsEncryViewModel::decrypt(const QString &text, const QString &key)
{
    const std::optional<QString> plain = strDecrypt(text, key);
    if (!plain)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(plain->toUtf8());
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray())
        return document.array().toVariantList();
    return {};
}

std::optional<QString> QNUserDefaultsEncryViewModel::strDecrypt(const QString &text, const QString &key)
{
    std::optional<QString> plain = WBAESUtil::decrypt(text, key);
    if (!plain || plain->isEmpty())
        return std::nullopt;
    return plain;
}

// ---- batch records ----

QNUserDefaultsComplexHelper::QNUserDefaultsComplexHelper() = default;
QNUserDefaultsComplexHelper::~QNUserDefaultsComplexHelper() = default;

QNUserDefaultsComplexHelper &QNUserDefaultsComplexHelper::suiteName(const QString &name)
{
    enterSuiteName = name;
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplexHelper::key(const QString &name)
{
    QNUserDefaultsComplex &record = m_records.emplace_back(QNUserDefaultsComplex(this));
    record.keyType = 0;
    record.enterKey = name;
    if (!enterSuiteName.isEmpty())
        record.suiteName = enterSuiteName;
    m_current = &record;
    return record;
}

QNUserDefaultsComplex &QNUserDefaultsComplexHelper::removeKey(const QString &name)
{
    // The removal acts on the helper's suite, like the writes next to it in the same batch.
    QNUserDefaultsComplex &record = m_records.emplace_back(QNUserDefaultsComplex(this));
    record.keyType = 1;
    record.enterKey = name;
    record.suiteName = enterSuiteName;
    record.carryOut();
    return record;
}

QNUserDefaultsComplex &QNUserDefaultsComplexHelper::removeSuiteName(const QString &name)
{
    QNUserDefaultsComplex &record = m_records.emplace_back(QNUserDefaultsComplex(this));
    record.keyType = 1;
    record.suiteName = name;
    if (!name.isEmpty()) {
        record.userDefaults = QNUserDefaults::suitePath(name);
        m_operations.push_back({record.userDefaults, QString(), QVariant(), true});
    }
    return record;
}

QNUserDefaultsComplexHelper &QNUserDefaultsComplexHelper::stringVal(const QString &value)
{
    if (m_current)
        m_current->stringVal(value);
    return *this;
}

QNUserDefaultsComplexHelper &QNUserDefaultsComplexHelper::doubleVal(double value)
{
    if (m_current)
        m_current->doubleVal(value);
    return *this;
}

void QNUserDefaultsComplex::setEnterObjValue(const QVariant &value)
{
    refused = false;
    if (!isEncrypt || isRemoval(value)) {
        // Storing nothing removes the key, encrypted or not.
        enterObjValue = isRemoval(value) ? QVariant() : value;
        return;
    }
    const int id = value.metaType().id();
    if (type == KindString && id == QMetaType::QString) {
        enterObjValue = QNUserDefaultsEncryViewModel::encrypt(value.toString(), localCipherKey());
        return;
    }
    if ((type == KindDictionary && id == QMetaType::QVariantMap)
        || (type == KindArray && (id == QMetaType::QVariantList || id == QMetaType::QStringList))) {
        if (const std::optional<QString> json = QNUserDefaultsEncryViewModel::formatContent(value)) {
            enterObjValue = QNUserDefaultsEncryViewModel::encrypt(*json, localCipherKey());
            return;
        }
    }
    // A value that cannot be encrypted is refused rather than stored in clear text: the
    // caller asked for a secret to be kept unreadable.
    refused = true;
    enterObjValue = QVariant();
}

void QNUserDefaultsComplex::carryOut()
{
    if (enterKey.isEmpty() || !m_helper)
        return;
    if (userDefaults.isEmpty())
        userDefaults = suiteName.isEmpty() ? QString() : QNUserDefaults::suitePath(suiteName);
    auto push = [this](const QVariant &value) { m_helper->m_operations.push_back({userDefaults, enterKey, value, false}); };
    if (keyType == 1) {
        push(QVariant());
        return;
    }
    if (keyType != 0)
        return;
    const bool objectKind = type == KindString || type == KindDictionary || type == KindArray
                            || type == KindObject || type == KindValue;
    if (objectKind && refused) {
        m_helper->m_refused = true;
        return;
    }
    switch (type) {
    case KindString:
    case KindDictionary:
    case KindArray:
    case KindObject:
    case KindValue:
        push(enterObjValue);
        break;
    case KindInteger:
        push(QVariant::fromValue(enterIntegerValue));
        break;
    case KindFloat:
        push(double(enterFloatValue));
        break;
    case KindDouble:
        push(enterDoubleValue);
        break;
    case KindBool:
        push(enterBoolValue);
        break;
    default:
        break;
    }
}

namespace {
QVariant textOrAbsent(const QString &value)
{
    return value.isNull() ? QVariant() : QVariant(value);
}
} // namespace

QNUserDefaultsComplex &QNUserDefaultsComplex::stringVal(const QString &value)
{
    type = KindString;
    setEnterObjValue(textOrAbsent(value));
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::encryptStringVal(const QVariant &value)
{
    type = KindString;
    isEncrypt = true;
    refused = false;
    setEnterObjValue(value);
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::integerVal(qint64 value)
{
    type = KindInteger;
    enterIntegerValue = value;
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::floatVal(float value)
{
    type = KindFloat;
    enterFloatValue = value;
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::doubleVal(double value)
{
    type = KindDouble;
    enterDoubleValue = value;
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::boolVal(bool value)
{
    type = KindBool;
    enterBoolValue = value;
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::dictionaryVal(const QVariantMap &value)
{
    type = KindDictionary;
    setEnterObjValue(value);
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::encryptDictionaryVal(const QVariant &value)
{
    type = KindDictionary;
    isEncrypt = true;
    refused = false;
    setEnterObjValue(value);
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::arrayVal(const QVariantList &value)
{
    type = KindArray;
    setEnterObjValue(value);
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::encryptArrayVal(const QVariant &value)
{
    type = KindArray;
    isEncrypt = true;
    refused = false;
    setEnterObjValue(value);
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::objVal(const QVariant &value)
{
    type = KindObject;
    setEnterObjValue(value);
    carryOut();
    return *this;
}

QNUserDefaultsComplex &QNUserDefaultsComplex::setValue(const QVariant &value)
{
    type = KindValue;
    setEnterObjValue(value);
    carryOut();
    return *this;
}
