#include "PZNetworkLogManager.h"

#include "KeptFile.h"
#include "PZJsonText.h"
#include "PZNetworkLog.h"
#include "QNClock.h"
#include "QNLog.h"
#include "QNSerialQueue.h"
#include "QNStorageFailure.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QMutex>
#include <QSemaphore>
#include <QStandardPaths>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <atomic>
#include <memory>
#include <utility>

namespace {
constexpr auto kType = "txt";
const QString kMask = QStringLiteral("***");


// The store's one writer: runs the saves and clears in call order, on the thread the request
// recorders share (a save comes with the app log's record of the same exchange).
QNSerialQueue &logWriter()
{
    static QNSerialQueue *queue = new QNSerialQueue(QStringLiteral("network.file.manager.queue"), QNSerialQueue::Placement::SharedThread);
    return *queue;
}

std::atomic<qint64> &rotateBytes()
{
    static std::atomic<qint64> bytes{PZNetworkLogManager::kRotateBytes};
    return bytes;
}

QString folderPath()
{
    QString app = QCoreApplication::applicationName();
    if (app.isEmpty())
        app = QStringLiteral("app");
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') + app
           + QStringLiteral("/NetworkCache");
}

QJsonValue maskValue(const QJsonValue &value);

QJsonObject maskObject(const QJsonObject &object)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), QNLogging::isSecretKey(it.key()) ? QJsonValue(kMask) : maskValue(it.value()));
    return out;
}

QJsonValue maskValue(const QJsonValue &value)
{
    if (value.isObject())
        return maskObject(value.toObject());
    if (value.isArray()) {
        QJsonArray out;
        for (const auto &item : value.toArray())
            out.append(maskValue(item));
        return out;
    }
    if (value.isString()) {
        const QString text = value.toString();
        QString masked = QNLogging::maskSecrets(text);
        return masked == text ? value : QJsonValue(std::move(masked));
    }
    return value;
}

// What a record keeps of a body: the masked body while it is small, else the masked excerpt
// text every log keeps of a large body, so one huge answer does not fill the log.
// `request` names the exchange (its API name, else its address): some keys are masked only in
// the bodies of the requests that carry personal data under them.
QJsonValue bodyOf(const QJsonValue &body, const QString &request, QByteArray *compactWriting = nullptr)
{
    if (body.isUndefined() || body.isNull())
        return QJsonValue(QJsonValue::Undefined);
    if (!body.isObject() && !body.isArray()) {
        const QJsonValue masked = maskValue(body);
        return masked.isString() ? QJsonValue(QNLogging::excerptOf(request, masked.toString())) : masked;
    }
    // Members under secret keys go whole; every text inside is masked by the pass over the whole
    // JSON text below, which sees the same text the app log masks for this body.
    auto compactOf = [](const QJsonValue &value) {
        return value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    };
    // The app log masks the same body the same way: whichever log comes second reads the first
    // one's result.
    QJsonValue masked = body;
    const std::optional<QString> known = QNLogging::recentMaskedCompactJson(body, &masked);
    const QString compactText = known ? *known : QNLogging::maskedCompactJson(body, QString::fromUtf8(compactOf(body)), &masked);
    const QString text = QNLogging::excerptOf(request, compactText);
    const QByteArray compactUtf8 = compactText.toUtf8();
    if (compactUtf8.size() <= QNLogging::kBodyExcerptBytes) {
        // The text pass also catches what only shows by value: a row titled "收货人", a phone in a remark.
        if (text == compactText) {
            if (compactWriting)
                *compactWriting = compactUtf8;
            return masked; // nothing more to hide: no need to read it back
        }
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        if (doc.isObject())
            return doc.object();
        if (doc.isArray())
            return doc.array();
    }
    return text;
}

QJsonObject headersOf(const QMap<QString, QString> &headers)
{
    QJsonObject out;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        if (QNLogging::isSecretKey(it.key()))
            continue; // the session's token and sign never enter the log, not even as a mask
        out.insert(it.key(), QNLogging::maskSecrets(it.value()));
    }
    return out;
}

void appendPretty(QByteArray &out, const QJsonValue &value, int depth)
{
    const QByteArray indent(2 * (depth + 1), ' ');
    const QByteArray closing(2 * depth, ' ');
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.isEmpty()) {
            out += "{\n\n" + closing + "}";
            return;
        }
        out += "{\n";
        for (auto it = object.begin(); it != object.end(); ++it) {
            out += indent;
            PZJsonText::appendString(out, it.key());
            out += " : ";
            appendPretty(out, it.value(), depth + 1);
            out += std::next(it) == object.end() ? "\n" : ",\n";
        }
        out += closing + "}";
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out += "[\n\n" + closing + "]";
            return;
        }
        out += "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += indent;
            appendPretty(out, array.at(i), depth + 1);
            out += i + 1 == array.size() ? "\n" : ",\n";
        }
        out += closing + "]";
    } else if (value.isString()) {
        PZJsonText::appendString(out, value.toString());
    } else if (value.isBool()) {
        out += value.toBool() ? "true" : "false";
    } else {
        PZJsonText::appendScalar(out, value);
    }
}

// Qt's indented JSON turned into the log's layout, line by line: Qt indents by four and writes
// "key": value and an empty container as "{" and its closing brace on the next line; the log
// indents by two, writes "key" : value and leaves one empty line inside an empty container, and
// ends without a line break. Strings and numbers are written the same way by both, and a string
// never holds a raw line break, so every line is one member, element or brace. One pass over
// bytes Qt wrote from its own tree is much cheaper than walking the tree through its values.
QByteArray prettyFromIndented(const QByteArray &indented)
{
    QByteArray out;
    out.reserve(indented.size());
    const char *data = indented.constData();
    const qsizetype size = indented.endsWith('\n') ? indented.size() - 1 : indented.size();
    qsizetype line = 0;
    char previousLast = 0;
    while (line <= size) {
        qsizetype end = indented.indexOf('\n', line);
        if (end < 0 || end > size)
            end = size;
        qsizetype text = line;
        while (text < end && data[text] == ' ')
            ++text;
        const char first = text < end ? data[text] : 0;
        if (line > 0)
            out += '\n';
        // An empty container: its closing brace right after the opening one.
        if ((previousLast == '{' && first == '}') || (previousLast == '[' && first == ']'))
            out += '\n';
        out.append((text - line) / 2, ' ');
        qsizetype rest = text;
        if (first == '"') {
            // A leading string is a key when ": " follows it.
            qsizetype close = text + 1;
            while (close < end && data[close] != '"')
                close += data[close] == '\\' ? 2 : 1;
            if (close + 2 < end && data[close + 1] == ':' && data[close + 2] == ' ') {
                out.append(data + text, close + 1 - text);
                out += " : ";
                rest = close + 3;
            }
        }
        out.append(data + rest, end - rest);
        previousLast = end > text ? data[end - 1] : 0;
        line = end + 1;
    }
    return out;
}

// Qt's compact writing of a value laid out as prettyJson() lays it out, `depth` levels in: the
// same strings and numbers, each member or element on its own line. A compact text has no blank
// outside its strings, so every brace, bracket, comma and colon outside a string is structure.
void appendPrettyOfCompact(QByteArray &out, QByteArrayView compact, int depth)
{
    const char *data = compact.data();
    const qsizetype size = compact.size();
    int level = depth;
    auto newLine = [&out, &level] {
        out += '\n';
        out.append(2 * level, ' ');
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        switch (c) {
        case '"': {
            qsizetype close = i + 1;
            while (close < size && data[close] != '"')
                close += data[close] == '\\' ? 2 : 1;
            out.append(data + i, std::min(close, size - 1) + 1 - i);
            i = close;
            break;
        }
        case '{':
        case '[': {
            const char closing = c == '{' ? '}' : ']';
            out += c;
            if (i + 1 < size && data[i + 1] == closing) {
                out += '\n';
                newLine();
                out += closing;
                ++i;
            } else {
                ++level;
                newLine();
            }
            break;
        }
        case '}':
        case ']':
            --level;
            newLine();
            out += c;
            break;
        case ',':
            out += ',';
            newLine();
            break;
        case ':':
            out += " : ";
            break;
        default:
            out += c;
        }
    }
}

// A record as prettyJson() writes it, member by member in the object's order; a body whose
// compact writing is in `compactWritings` (by its key) is laid out from it instead of being
// written again.
QByteArray prettyRecord(const QJsonObject &record, const QHash<QString, QByteArray> &compactWritings)
{
    if (record.isEmpty())
        return QByteArrayLiteral("{\n\n}");
    QByteArray out;
    qsizetype estimate = 64 * record.size();
    for (const QByteArray &compact : compactWritings)
        estimate += compact.size() * 2;
    out.reserve(estimate);
    out += "{\n";
    for (auto it = record.begin(); it != record.end(); ++it) {
        out += "  ";
        PZJsonText::appendString(out, it.key());
        out += " : ";
        const QJsonValue value = it.value();
        if (value.isObject() || value.isArray()) {
            const auto known = compactWritings.constFind(it.key());
            const QByteArray compact = known != compactWritings.cend() ? *known
                                       : value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)
                                                          : QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
            appendPrettyOfCompact(out, compact, 1);
        } else {
            appendPretty(out, value, 1);
        }
        out += std::next(it) == record.end() ? "\n" : ",\n";
    }
    out += '}';
    return out;
}

// An entry as prettyJson() writes the object of its two numbers (its keys in order), each number
// eight digits at least.
QByteArray entryBytes(quint64 length, quint64 beginOffset)
{
    char text[128];
    const int size = std::snprintf(text, sizeof text, "{\n  \"%s\" : \"%08llu\",\n  \"%s\" : \"%08llu\"\n}",
                                   PZNetworkBeginOffsetKey, static_cast<unsigned long long>(beginOffset), PZNetworkLength,
                                   static_cast<unsigned long long>(length));
    return QByteArray(text, size) + PZNetworkLogManager::getCommaData();
}

constexpr auto kUserOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Moves a full pair aside (replacing the previous one) so the pages keep reading whole entries.
void rotate(const QString &detailPath, const QString &matchPath)
{
    for (const QString &path : {detailPath, matchPath}) {
        const QString aside = path.chopped(4) + QStringLiteral(".old.txt");
        QFile::remove(aside);
        QFile::rename(path, aside);
    }
}

// The file's path; the folder and an empty user-only file are made only when it is missing.
QString pathOf(const QString &name)
{
    const QString path = folderPath() + QLatin1Char('/') + name + QLatin1Char('.') + QLatin1String(kType);
    return QFileInfo::exists(path) ? path : PZNetworkLogManager::getPathWithFileName(name, QLatin1String(kType));
}

// A pair's two files, kept open on the writer's thread from one save to the next, so a save is
// two writes instead of looking both files up, opening and closing them. Closed before a clear
// and a rotation; a file that went away meanwhile (the system empties its caches) is opened anew.
struct OpenPair
{
    OpenPair(const QString &detailAt, const QString &matchAt)
        : detailPath(detailAt), matchPath(matchAt), detail(detailAt, kUserOnly), match(matchAt, kUserOnly)
    {
    }
    QString detailPath;
    QString matchPath;
    platform::KeptFile::Appender detail;
    platform::KeptFile::Appender match;
};

QHash<QString, std::shared_ptr<OpenPair>> &openPairs()
{
    static auto *pairs = new QHash<QString, std::shared_ptr<OpenPair>>;
    return *pairs;
}

std::shared_ptr<OpenPair> openPair(const QString &detailName, const QString &matchName)
{
    std::shared_ptr<OpenPair> &pair = openPairs()[detailName];
    if (pair && pair->detail.isStillNamed() && pair->match.isStillNamed())
        return pair;
    pair = std::make_shared<OpenPair>(pathOf(detailName), pathOf(matchName));
    if (!pair->detail.open() || !pair->match.open()) {
        QNStorageFailure::report(QNStorageFailure::kLog, pair->detailPath);
        openPairs().remove(detailName);
        return {};
    }
    return pair;
}

// Appends a record and then its entry: the record is on disk before anything points at it.
void appendToPair(const QString &detailName, const QString &matchName, const QByteArray &record)
{
    std::shared_ptr<OpenPair> pair = openPair(detailName, matchName);
    if (!pair)
        return;
    if (pair->detail.size() + record.size() >= rotateBytes().load()) {
        const QString detailPath = pair->detailPath;
        const QString matchPath = pair->matchPath;
        openPairs().remove(detailName);
        pair.reset();
        rotate(detailPath, matchPath);
        PZNetworkLogManager::getPathWithFileName(detailName, QLatin1String(kType));
        PZNetworkLogManager::getPathWithFileName(matchName, QLatin1String(kType));
        pair = openPair(detailName, matchName);
        if (!pair)
            return;
    }
    // A part that cannot be written whole is cut off again by the appender: a later entry
    // must point at the real end.
    const quint64 begin = static_cast<quint64>(pair->detail.size());
    if (!pair->detail.append(record)) {
        QNStorageFailure::report(QNStorageFailure::kLog, pair->detailPath);
        openPairs().remove(detailName);
        return;
    }
    // The entries have one length and are found by position: a partial one (a full disk) would
    // shift every later entry, so it goes with the record it points at.
    const QByteArray entry = entryBytes(static_cast<quint64>(record.size()), begin);
    if (!pair->match.append(entry)) {
        pair->detail.truncate(static_cast<qint64>(begin));
        QNStorageFailure::report(QNStorageFailure::kLog, pair->matchPath);
        openPairs().remove(detailName);
    }
}

// The whole entries or records of a read span, oldest first; nothing when they do not parse.
std::optional<QJsonArray> parseSpan(const QByteArray &span)
{
    if (span.isEmpty() || !span.endsWith(','))
        return std::nullopt;
    QByteArray text = "[" + span;
    text.back() = ']';
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    return doc.array();
}

quint64 offsetOf(const QJsonValue &entry, const char *key)
{
    bool ok = false;
    const quint64 value = entry.toObject().value(QLatin1String(key)).toString().toULongLong(&ok);
    return ok ? value : 0;
}

struct Page
{
    std::optional<QList<PZNetworkLogModel>> models;
    bool haveMore = false;
};

Page loadPage(qint64 offset, qint64 count, uint filterType)
{
    const char *base = filterType == PZNetworkLogManager::Succeeded ? "succ"
                       : filterType == PZNetworkLogManager::Failed  ? "fail"
                                                                    : "nor";
    const QString detailPath = PZNetworkLogManager::getPathWithFileName(QLatin1String(base) + QStringLiteral("Detail"), QLatin1String(kType));
    QFile match(PZNetworkLogManager::getPathWithFileName(QLatin1String(base) + QStringLiteral("Match"), QLatin1String(kType)));
    if (!match.open(QIODevice::ReadOnly) || offset < 0 || count <= 0)
        return {};
    const quint64 fileSize = static_cast<quint64>(match.size());
    const quint64 length = PZNetworkLogManager::getDefaultMappingDataLength();
    const quint64 start = static_cast<quint64>(offset) * length;
    quint64 span = static_cast<quint64>(count) * length;
    quint64 end = start + span;
    Page page;
    page.haveMore = true;
    if (start >= fileSize)
        return Page{};
    if (end >= fileSize) {
        span = fileSize - start;
        end = fileSize;
        page.haveMore = false;
    }
    page.models = QList<PZNetworkLogModel>();
    if (!match.seek(static_cast<qint64>(fileSize - end)))
        return page;
    const std::optional<QJsonArray> entries = parseSpan(match.read(static_cast<qint64>(span)));
    match.close();
    if (!entries || entries->isEmpty())
        return page;
    const quint64 begin = offsetOf(entries->first(), PZNetworkBeginOffsetKey);
    const quint64 stop = offsetOf(entries->last(), PZNetworkBeginOffsetKey) + offsetOf(entries->last(), PZNetworkLength);
    if (stop <= begin)
        return page;
    QFile detail(detailPath);
    if (!detail.open(QIODevice::ReadOnly) || !detail.seek(static_cast<qint64>(begin)))
        return page;
    const std::optional<QJsonArray> records = parseSpan(detail.read(static_cast<qint64>(stop - begin)));
    if (!records)
        return page;
    QList<PZNetworkLogModel> models;
    models.reserve(records->size());
    for (qsizetype i = records->size() - 1; i >= 0; --i)
        models.append(PZNetworkLogModel::modelWithDictionary(records->at(i).toObject()));
    page.models = models;
    return page;
}
} // namespace

PZNetworkLogModel PZNetworkLogModel::modelWithVCName(const QString &, const QString &url, const QString &apiName,
                                                     bool isSuccess, const QString &message, const QString &date)
{
    PZNetworkLogModel model;
    model.message = message.isEmpty() ? QStringLiteral("暂无信息") : message;
    const QStringList parts = url.split(QLatin1Char('/'));
    model.url = parts.size() < 3 ? QStringLiteral("URL：%1").arg(url)
                                 : QStringLiteral("URL：%1/%2/%3").arg(parts.at(parts.size() - 3), parts.at(parts.size() - 2), parts.last());
    model.apiName = apiName;
    model.isSuccess = isSuccess;
    model.requestTime = date;
    return model;
}

PZNetworkLogModel PZNetworkLogModel::modelWithDictionary(const QJsonObject &record)
{
    PZNetworkLogModel model = modelWithVCName(record.value(QLatin1String(PZNetworkVCNameKey)).toString(),
                                              record.value(QLatin1String(PZNetworkUrlKey)).toString(),
                                              record.value(QLatin1String(PZNetworkApiNameKey)).toString(),
                                              record.value(QLatin1String(PZNetworkIsSuccess)).toBool(),
                                              record.value(QLatin1String(PZNetworkInfoMessageKey)).toString(),
                                              record.value(QLatin1String(PZNetworkDateKey)).toString());
    model.orgDatas = record;
    return model;
}

QString PZNetworkLogManager::getPathWithFileName(const QString &name, const QString &type)
{
    const QString folder = folderPath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = folder + QLatin1Char('/') + QStringLiteral("%1.%2").arg(name, type);
    if (!platform::KeptFile::createEmpty(path, kUserOnly))
        QNStorageFailure::report(QNStorageFailure::kLog, path);
    return path;
}

QString PZNetworkLogManager::getCurrentdateString()
{
    return QNClock::localTimeText(QNClock::nowMs()).mid(5);
}

QByteArray PZNetworkLogManager::getCommaData() { return QByteArrayLiteral(","); }

quint64 PZNetworkLogManager::getDefaultMappingDataLength()
{
    static const quint64 length = static_cast<quint64>(entryBytes(0, 0).size());
    return length;
}

QByteArray PZNetworkLogManager::prettyJson(const QJsonValue &value)
{
    if (value.isObject())
        return prettyFromIndented(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    if (value.isArray())
        return prettyFromIndented(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    QByteArray out;
    appendPretty(out, value, 0);
    return out;
}

QByteArray PZNetworkLogManager::recordBytes(const QJsonObject &record) { return prettyRecord(record, {}) + getCommaData(); }

bool PZNetworkLogManager::judgeIsTestVerson() { return PZAppLogManager::autoRecord(); }

void PZNetworkLogManager::saveNetworkDataWithUrl(const QString &url, const QString &apiName, const QString &vcName,
                                                 int statusCode, bool isSuccess, const QString &message,
                                                 const QJsonValue &reqData, const QJsonValue &respData,
                                                 const std::optional<QMap<QString, QString>> &reqHeader,
                                                 const std::optional<QMap<QString, QString>> &respHeader)
{
    if (!judgeIsTestVerson() || url.isEmpty())
        return;
    const QString time = getCurrentdateString();
    logWriter().async([=] {
        QJsonObject record{{QLatin1String(PZNetworkUrlKey), QNLogging::maskSecrets(url)},
                           {QLatin1String(PZNetworkApiNameKey), apiName},
                           {QLatin1String(PZNetworkVCNameKey), vcName},
                           {QLatin1String(PZNetworkIsSuccess), isSuccess},
                           {QLatin1String(PZNetworkInfoMessageKey), QNLogging::maskSecrets(message)},
                           {QLatin1String(PZNetworkDateKey), time},
                           {QLatin1String(PZNetworkHttpStatusCode), statusCode}};
        const QString exchange = apiName.isEmpty() ? url : apiName;
        // The bodies' compact writings, made while masking them, lay them out in the record.
        QHash<QString, QByteArray> compactWritings;
        QByteArray compact;
        const QJsonValue request = bodyOf(reqData, exchange, &compact);
        if (!request.isUndefined())
            record.insert(QLatin1String(PZNetworkRequsetDataKey), request);
        if (!compact.isEmpty())
            compactWritings.insert(QLatin1String(PZNetworkRequsetDataKey), std::exchange(compact, {}));
        const QJsonValue response = bodyOf(respData, exchange, &compact);
        if (!response.isUndefined())
            record.insert(QLatin1String(PZNetworkResponseDataKey), response);
        if (!compact.isEmpty())
            compactWritings.insert(QLatin1String(PZNetworkResponseDataKey), std::move(compact));
        if (reqHeader)
            record.insert(QLatin1String(PZNetworkRequsetHeaderDataKey), headersOf(*reqHeader));
        if (respHeader)
            record.insert(QLatin1String(PZNetworkResponseHeaderDataKey), headersOf(*respHeader));
        const QByteArray bytes = prettyRecord(record, compactWritings) + getCommaData();
        appendToPair(QStringLiteral("norDetail"), QStringLiteral("norMatch"), bytes);
        if (!isSuccess)
            appendToPair(QStringLiteral("failDetail"), QStringLiteral("failMatch"), bytes);
    });
}

void PZNetworkLogManager::loadDataListWithOffset(qint64 offset, qint64 count, uint filterType, QObject *context,
                                                 LoadCompletion complete)
{
    const QPointer<QObject> receiver(context);
    const bool hasReceiver = context != nullptr;
    QThreadPool::globalInstance()->start([=] {
        const Page page = loadPage(offset, count, filterType);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                if (hasReceiver && !receiver)
                    return;
                if (complete)
                    complete(page.models, page.haveMore);
            },
            Qt::QueuedConnection);
    });
}

void PZNetworkLogManager::clearNetWorkLogcomplete(const std::function<void()> &complete)
{
    QSemaphore done;
    logWriter().async([&done] {
        openPairs().clear();
        for (const char *name : {"norDetail", "norMatch", "failDetail", "failMatch"}) {
            const QString path = folderPath() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".txt");
            if (!QFileInfo::exists(path))
                continue;
            QNLog(QFile::remove(path) ? QStringLiteral("dele success") : QStringLiteral("dele fail"));
        }
        done.release();
    });
    done.acquire();
    if (complete)
        complete();
}

void PZNetworkLogManager::setRotateBytesForTesting(qint64 bytes) { rotateBytes() = bytes > 0 ? bytes : kRotateBytes; }

void PZNetworkLogManager::waitForSaves() { logWriter().waitForQueued(); }
