#include "PZAppLogRecordManager.h"

#include "KeptFile.h"
#include "PZAppLogManager.h"
#include "PZJsonText.h"
#include "QNLog.h"
#include "QNSerialQueue.h"
#include "QNStorageFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <utility>

namespace {
QThreadPool &recordWriter()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setObjectName(QStringLiteral("com.tavelo.app.log.queue.record"));
        return p;
    }();
    return *pool;
}

// A host or day names a folder: only what a host name or a date can hold, never "." or "..".
bool isSafeName(const QString &name)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_\\-\\[\\]:]+(\\.[A-Za-z0-9_\\-\\[\\]:]+)*$"));
    return !name.isEmpty() && name.size() <= 255 && allowed.match(name).hasMatch();
}

// A text kept in the file: JSON with its secret members' values masked whole and written
// compact, then masked once as text and cut when huge. Compacted first, a key or title written
// with escapes ("\u0074oken") is plain by the time it is masked; and the text is the one the
// network log masks for the same body, so the two logs mask it once between them. `parsed` is
// the text's object when the record has it; `compact` says the text is its compact writing.
std::optional<QString> kept(const std::optional<QString> &text, const std::optional<QJsonObject> &parsed = std::nullopt,
                            bool compact = false)
{
    if (!text)
        return std::nullopt;
    if (parsed && compact)
        return QNLogging::excerpt(QNLogging::maskedCompactJson(*parsed, *text), PZAppLogRecordManager::kMaxBodyBytes);
    // The record parsed its bodies' objects already; only another kind of text is parsed here.
    const QJsonDocument doc = parsed ? QJsonDocument(*parsed) : QJsonDocument::fromJson(text->toUtf8());
    QString written = *text;
    if (doc.isObject() || doc.isArray()) {
        // The network log masks the same body the same way: whichever log comes second reads
        // the first one's result.
        written = QNLogging::maskedCompactJson(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()),
                                               QString::fromUtf8(doc.toJson(QJsonDocument::Compact)));
    }
    return QNLogging::excerpt(written, PZAppLogRecordManager::kMaxBodyBytes);
}

// The record's compact JSON text, written member by member as QJsonDocument writes the object
// of these members (its keys in order).
QString recordJson(const PZAppLogModel &r)
{
    const std::pair<const char *, std::optional<QString>> members[] = {
        {"accurateTime", r.accurateTime},
        {"domain", r.domain},
        {"path", r.path},
        {"reqHeadersString", kept(r.reqHeadersString, r.reqHeadersObject, true)},
        {"reqParamsString", kept(r.reqParamsString, r.reqParamDic)},
        {"respHeadersString", kept(r.respHeadersString, r.respHeadersObject, true)},
        {"respParamsString", kept(r.respParamsString, r.respParamDic)},
        {"statusCode", r.statusCode}};
    QByteArray out;
    qsizetype size = 16;
    for (const auto &[key, value] : members)
        size += value ? value->size() + 24 : 0;
    out.reserve(size);
    out += '{';
    for (const auto &[key, value] : members) {
        if (!value)
            continue;
        if (out.size() > 1)
            out += ',';
        out += '"';
        out += key;
        out += "\":";
        PZJsonText::appendString(out, *value);
    }
    out += '}';
    return QString::fromUtf8(out);
}

// A whole new file written beside and renamed over the old one: a reader sees the old file or
// the new one, never a part. Not synced to the disk first: the log is a developer's copy,
// rewritten up to twice a second, and losing its last writes to a power cut costs less than a
// disk flush per write. A write that cannot finish keeps the old day and is told.
bool writeAtomically(const QString &path, const QByteArray &bytes)
{
    platform::KeptFile::Options options;
    options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    options.sync = false;
    if (platform::KeptFile::write(path, bytes, options))
        return true;
    QNStorageFailure::report(QNStorageFailure::kLog, path);
    return false;
}

// Renames an unreadable day file to "<day>.plist.unreadable" beside it (then "-2", "-3", ... so
// an earlier one is never replaced); false when it could not be moved.
bool moveAside(const QString &path)
{
    const QString base = path + QStringLiteral(".unreadable");
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
        if (n > 1000)
            return false;
        aside = base + QLatin1Char('-') + QString::number(n);
    }
    return QFile::rename(path, aside);
}

// The writer's memory of the day files it wrote last: their records as the file holds them
// (each one's element bytes, newest first) and the file's size and time after that write. While
// the file is still that one, the next write puts the new elements in front of the kept ones
// instead of reading, parsing and writing out the whole day again; a file changed or removed
// by anyone else (the viewer clears and deletes them) is read anew. Writer thread only.
struct WrittenDay
{
    QList<QByteArray> items; // newest first
    qint64 size = -1;
    QDateTime modified;
};
constexpr int kWrittenDaysKept = 4;
QHash<QString, WrittenDay> &writtenDays()
{
    static QHash<QString, WrittenDay> *days = new QHash<QString, WrittenDay>;
    return *days;
}

// The file around its records: everything before the first element and after the last.
const std::pair<QByteArray, QByteArray> &plistFrame()
{
    static const std::pair<QByteArray, QByteArray> frame = [] {
        const QByteArray one = PZAppLogRecordManager::plistOfTexts({QString()});
        const QByteArray item = PZAppLogRecordManager::plistItemsOfTexts({QString()}).value(0);
        const qsizetype at = one.indexOf(item);
        return std::pair<QByteArray, QByteArray>(one.left(at), one.mid(at + item.size()));
    }();
    return frame;
}

// Writes `added` (oldest first) into the day's file, newest first, in one rewrite.
void append(const QString &host, const QString &day, const QStringList &added)
{
    if (!isSafeName(host) || !isSafeName(day))
        return;
    const QString root = PZAppLogRecordManager::appLogFolder();
    QDir().mkpath(root);
    const QString dayFolder = root + QLatin1Char('/') + host + QLatin1Char('/') + day;
    QDir().mkpath(dayFolder);
    const QString path = dayFolder + QLatin1Char('/') + day + QStringLiteral(".plist");
    QHash<QString, WrittenDay> &days = writtenDays();
    WrittenDay written = days.take(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        written = {};
    } else if (written.size != info.size() || written.modified != info.lastModified()) {
        QFile file(path);
        std::optional<QStringList> stored;
        if (file.open(QIODevice::ReadOnly))
            stored = PZAppLogRecordManager::textsOfPlist(file.readAll());
        file.close();
        if (!stored) {
            // Left in place it would swallow every later record of the day; rewritten it would
            // lose whatever the user may still recover from it. So it goes aside and a new one starts.
            if (!moveAside(path))
                return;
            written = {};
        } else {
            written = {PZAppLogRecordManager::plistItemsOfTexts(*stored), -1, {}};
        }
    }
    QStringList newestFirst;
    newestFirst.reserve(added.size());
    for (auto it = added.crbegin(); it != added.crend(); ++it)
        newestFirst.append(*it);
    QList<QByteArray> items = PZAppLogRecordManager::plistItemsOfTexts(newestFirst);
    items.append(written.items);
    while (items.size() > PZAppLogRecordManager::kMaxRecordsPerDay)
        items.removeLast();
    const auto &[head, tail] = plistFrame();
    qsizetype size = head.size() + tail.size();
    for (const QByteArray &item : std::as_const(items))
        size += item.size();
    // The writer's one buffer, kept from write to write: a day of records is megabytes, and
    // memory taken anew for each write is paged in anew each time.
    static thread_local QByteArray bytes;
    bytes.resize(0);
    bytes.reserve(size);
    bytes += head;
    for (const QByteArray &item : std::as_const(items))
        bytes += item;
    bytes += tail;
    if (!writeAtomically(path, bytes))
        return;
    const QFileInfo after(path);
    if (days.size() >= kWrittenDaysKept)
        days.clear();
    days.insert(path, WrittenDay{std::move(items), after.size(), after.lastModified()});
}

// Each write rewrites the whole day file (up to kMaxRecordsPerDay records), so records are
// written together: at once when the last write is kFlushEveryMs old, else when a timer on the
// app's thread says it is, or when a batch is full, and before the app quits or a test waits.
// Records wait under a lock on the recorder's side, so the writer thread only wakes to write.
constexpr int kAppendBatch = 256;
constexpr qint64 kFlushEveryMs = 500;
struct PendingDay
{
    QString host;
    QString day;
    QStringList texts; // oldest first
};
struct PendingAppends
{
    QMutex lock;
    QList<PendingDay> days;
    int count = 0;
    bool writeQueued = false; // a write is on the writer's queue
    bool timerSet = false;    // a timer will queue one
    QElapsedTimer sinceFlush;
};
PendingAppends &pendingAppends()
{
    static PendingAppends *pending = new PendingAppends; // used on the quit path, past static destruction
    return *pending;
}

// On the writer's thread: everything pending goes to its files.
void flushPending()
{
    // The day files are written in the gaps of the app's own work.
    static thread_local const bool yielded = [] {
        QNSerialQueue::yieldToAppThreads();
        return true;
    }();
    Q_UNUSED(yielded)
    PendingAppends &pending = pendingAppends();
    QList<PendingDay> days;
    {
        const QMutexLocker locker(&pending.lock);
        days = std::exchange(pending.days, {});
        pending.count = 0;
        pending.writeQueued = false;
        pending.sinceFlush.restart();
    }
    for (const PendingDay &day : std::as_const(days))
        append(day.host, day.day, day.texts);
}

// Called with the lock held.
void queueWrite(PendingAppends &pending)
{
    if (pending.writeQueued)
        return;
    pending.writeQueued = true;
    recordWriter().start(flushPending);
}

// Called with the lock held: a write once kFlushEveryMs have passed since the last one.
void setTimer(PendingAppends &pending)
{
    if (pending.timerSet)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        queueWrite(pending);
        return;
    }
    pending.timerSet = true;
    const int wait = int(std::max<qint64>(0, kFlushEveryMs - pending.sinceFlush.elapsed()));
    QMetaObject::invokeMethod(
        app,
        [wait] {
            QTimer::singleShot(wait, QCoreApplication::instance(), [] {
                PendingAppends &p = pendingAppends();
                const QMutexLocker locker(&p.lock);
                p.timerSet = false;
                if (p.count > 0)
                    queueWrite(p);
            });
        },
        Qt::QueuedConnection);
}

void takeRecord(const QString &host, const QString &day, const QString &json)
{
    PendingAppends &pending = pendingAppends();
    const QMutexLocker locker(&pending.lock);
    auto it = std::find_if(pending.days.begin(), pending.days.end(),
                           [&](const PendingDay &p) { return p.host == host && p.day == day; });
    if (it == pending.days.end())
        pending.days.append({host, day, {json}});
    else
        it->texts.append(json);
    ++pending.count;
    const bool due = !pending.sinceFlush.isValid() || pending.sinceFlush.elapsed() >= kFlushEveryMs;
    if (pending.count >= kAppendBatch || due)
        queueWrite(pending);
    else
        setTimer(pending);
}
} // namespace

QString PZAppLogRecordManager::appLogFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents/PZAppLog");
}

void PZAppLogRecordManager::handleRecord(const PZAppLogModel &record)
{
    const QString host = record.host;
    const QString day = record.date;
    const QString json = recordJson(record);
    static const bool quitFlushes = [] {
        // What is still pending goes to the file before the app ends.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { PZAppLogRecordManager::waitForAppends(); });
        return true;
    }();
    Q_UNUSED(quitFlushes)
    takeRecord(host, day, json);
}

void PZAppLogRecordManager::waitForAppends()
{
    QSemaphore done;
    recordWriter().start([&done] {
        flushPending();
        done.release();
    });
    done.acquire();
}

QByteArray PZAppLogRecordManager::plistOfTexts(const QStringList &texts)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("array"));
    for (const QString &text : texts)
        xml.writeTextElement(QStringLiteral("string"), text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

namespace {
// The elements of `texts` cut out of the whole list the XML writer makes of them, so each keeps
// the line break, indent and escapes that plistOfTexts() gives it. A text never holds a raw
// "<", so every "<string>" starts an element, and the line break before it is the one in front
// of its indent.
QList<QByteArray> itemsByWriter(const QStringList &texts)
{
    QList<QByteArray> items;
    if (texts.isEmpty())
        return items;
    const QByteArray whole = PZAppLogRecordManager::plistOfTexts(texts);
    const QByteArray open = QByteArrayLiteral("<string>");
    QList<qsizetype> starts;
    starts.reserve(texts.size() + 1);
    for (qsizetype at = whole.indexOf(open); at >= 0; at = whole.indexOf(open, at + open.size()))
        starts.append(whole.lastIndexOf('\n', at));
    starts.append(whole.lastIndexOf('\n', whole.lastIndexOf(QByteArrayLiteral("</array>"))));
    items.reserve(texts.size());
    for (qsizetype i = 0; i + 1 < starts.size(); ++i)
        items.append(whole.mid(starts.at(i), starts.at(i + 1) - starts.at(i)));
    return items;
}

// Whether the XML writer keeps every character of `text` (it drops what XML cannot hold:
// control characters but tab and line breaks, U+FFFE, U+FFFF, surrogates).
bool keptWholeByXml(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF || c.isSurrogate();
    });
}
} // namespace

QList<QByteArray> PZAppLogRecordManager::plistItemsOfTexts(const QStringList &texts)
{
    // Written as the XML writer writes a text element two levels in (its indent, and "<", ">",
    // "&" and '"' escaped), which is far cheaper than the writer for a day's records; a text the
    // writer would change otherwise goes through it.
    QList<QByteArray> items;
    items.reserve(texts.size());
    for (const QString &text : texts) {
        if (!keptWholeByXml(text)) {
            items.append(itemsByWriter({text}).value(0));
            continue;
        }
        const QByteArray utf8 = text.toUtf8();
        QByteArray item;
        item.reserve(utf8.size() + 40);
        item += "\n        <string>";
        // The four bytes are ASCII: never part of another character's UTF-8 bytes.
        const char *from = utf8.constData();
        const char *const end = from + utf8.size();
        for (const char *at = from; at != end; ++at) {
            const char *escape = *at == '<' ? "&lt;" : *at == '>' ? "&gt;" : *at == '&' ? "&amp;" : *at == '"' ? "&quot;" : nullptr;
            if (!escape)
                continue;
            item.append(from, at - from);
            item += escape;
            from = at + 1;
        }
        item.append(from, end - from);
        item += "</string>";
        items.append(std::move(item));
    }
    return items;
}

std::optional<QStringList> PZAppLogRecordManager::textsOfPlist(const QByteArray &plist)
{
    QXmlStreamReader xml(plist);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist"))
        return std::nullopt;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("array"))
        return std::nullopt;
    QStringList texts;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("string"))
            return std::nullopt;
        texts.append(xml.readElementText());
    }
    if (xml.hasError())
        return std::nullopt;
    return texts;
}
