/*
 * Looks up a customer's visits, visit steps, bookings and booking figures in one fixture file and
 * wraps them in the answer envelope. answer() hands over to answerEnvelope(), which finds the
 * customer id, checks that the account may see that customer and only then reads the records and
 * picks the part for the route. The file is loaded at the first such read and never written
 * afterwards, so threads share it without a lock.
 */
#include "SandboxCustomerRecords.h"

#include "SandboxCustomerBook.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
const QString kRecordsZodudPrefix = QStringLiteral("/zodud");

// "errcode" is the text "0", not a number, matching the text codes of recordsError().
QJsonObject recordsOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

QJsonObject recordsError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

QString recordsRoute(const QString &routeKey)
{
    QString key = routeKey;
    if (key.startsWith(kRecordsZodudPrefix + QLatin1Char('/')))
        key = key.mid(kRecordsZodudPrefix.size());
    // Only paths beginning with "ec/" gain a slash. The dotted API names must stay as they are, or
    // they would no longer equal their constants in handles().
    if (!key.startsWith(QLatin1Char('/')) && key.startsWith(QLatin1String("ec/")))
        key.prepend(QLatin1Char('/'));
    return key;
}

// A whole positive number given as a number or as digits; 0 otherwise.
qint64 recordsInteger(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The comparison after the cast rejects fractions: 12.5 becomes 12 and differs, so the
        // result is 0.
        return number >= 1 && number == double(qint64(number)) ? qint64(number) : 0;
    }
    // A value that is neither number nor text gives an empty string here, which does not parse and
    // ends as 0.
    bool ok = false;
    const qint64 number = value.toString().toLongLong(&ok);
    return ok && number > 0 ? number : 0;
}

// A missing or malformed file gives an empty object, so later lookups find empty lists instead of
// failing.
QJsonObject recordsReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Rows [start, start + size) of `all` with the paging of a request.
QJsonArray recordsPage(const QJsonArray &all, const QJsonObject &param, qint64 *pageIndex, qint64 *pageSize)
{
    // A missing or unusable size becomes 10 and one above MaxPageSize is cut down to it. The
    // values really used go back through the pointers, so an answer can report them.
    qint64 size = recordsInteger(param.value(QStringLiteral("pageSize")));
    if (size == 0)
        size = 10;
    size = std::min<qint64>(size, SandboxCustomerRecords::MaxPageSize);
    qint64 index = recordsInteger(param.value(QStringLiteral("pageIndex")));
    if (index == 0)
        index = 1;
    *pageIndex = index;
    *pageSize = size;
    QJsonArray page;
    // Pages far past the end are empty; the product stays well inside 64 bits with the caps.
    const qint64 start = index > all.size() ? qint64(all.size()) : (index - 1) * size;
    for (qint64 i = start; i < std::min<qint64>(start + size, all.size()); ++i)
        page.append(all.at(i));
    return page;
}
} // namespace

SandboxCustomerRecords::SandboxCustomerRecords(QString fixturesDir) : m_fixturesDir(std::move(fixturesDir)) {}

// call_once also makes threads that arrive during the load wait for it, so the returned reference
// points to finished data.
const QJsonObject &SandboxCustomerRecords::records() const
{
    // Read once: the fixtures never change while the gateway runs.
    std::call_once(m_loaded, [this] {
        m_records = recordsReadFile(QDir(m_fixturesDir).filePath(QStringLiteral("customer_records.json")));
    });
    return m_records;
}

bool SandboxCustomerRecords::handles(const QString &routeKey) const
{
    const QString key = recordsRoute(routeKey);
    return key == QLatin1String(BehaviourListApi) || key == QLatin1String(BehaviourDetailApi)
        || key == QLatin1String(BookingListPath) || key == QLatin1String(BookingSummaryPath);
}

SandboxAnswer SandboxCustomerRecords::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerEnvelope(request));
}

QJsonObject SandboxCustomerRecords::answerEnvelope(const RequestContext &request) const
{
    const QString key = recordsRoute(request.routeKey);
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    const bool behaviour = key == QLatin1String(BehaviourListApi) || key == QLatin1String(BehaviourDetailApi);
    // The two behaviour routes name the customer "customerWid", the booking routes "queryWid".
    const qint64 wid = recordsInteger(param.value(behaviour ? QStringLiteral("customerWid") : QStringLiteral("queryWid")));
    if (wid == 0)
        return recordsError(BadRequestCode, QStringLiteral("缺少客户信息"));
    // Stands before any lookup, so a refused request learns nothing, not even whether records
    // exist.
    if (!SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
        return recordsError(NoRightCode, QStringLiteral("无权查看该客户的信息"));
    const QString widKey = QString::number(wid);
    const QJsonObject &all = records();
    qint64 pageIndex = 1;
    qint64 pageSize = 10;

    if (key == QLatin1String(BehaviourListApi)) {
        const QJsonArray visits = all.value(QStringLiteral("visits")).toObject().value(widKey).toArray();
        const QJsonArray page = recordsPage(visits, param, &pageIndex, &pageSize);
        // The total counts all visits, not the rows of this page.
        return recordsOk(QJsonObject{{"pageList", page}, {"totalCount", visits.size()}});
    }
    if (key == QLatin1String(BehaviourDetailApi)) {
        const QJsonValue session = param.value(QStringLiteral("sessionId"));
        // The visit id must be text; a number is refused like a missing one.
        if (!session.isString() || session.toString().isEmpty())
            return recordsError(BadRequestCode, QStringLiteral("缺少访问记录"));
        // Steps are kept per customer, so another customer's visit id finds nothing.
        const QJsonArray steps = all.value(QStringLiteral("visitSteps")).toObject().value(widKey).toObject()
                                     .value(session.toString()).toArray();
        return recordsOk(QJsonObject{{"records", steps}});
    }
    if (key == QLatin1String(BookingListPath)) {
        const QJsonArray bookings = all.value(QStringLiteral("bookings")).toObject().value(widKey).toArray();
        const QJsonArray page = recordsPage(bookings, param, &pageIndex, &pageSize);
        return recordsOk(QJsonObject{{"pageList", page},
                                     {"pageSize", pageSize},
                                     {"pageNum", pageIndex},
                                     {"totalCount", bookings.size()}});
    }
    // The booking summary is what remains after the three routes above, so a new route must be
    // tested before this point.
    const QJsonValue summary = all.value(QStringLiteral("bookingSummary")).toObject().value(widKey);
    if (summary.isObject())
        return recordsOk(summary);
    // The zeros keep the shape of the answer the same for a customer without a summary.
    return recordsOk(QJsonObject{{"totalOrderNum", 0}, {"inStoreOrderNum", 0}, {"consumeAmount", 0}});
}
