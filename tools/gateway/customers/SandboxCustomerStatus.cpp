/*
 * Answers whether a counter customer may be used for a transaction, hands out the addresses of the
 * two scan-code pictures, and queues the push that follows a scan. A request passes handles(),
 * then answer(), which demands a session before it picks the handler. The permission texts and the
 * frozen wids are read once in the constructor and only read afterwards, so they need no lock. The
 * mutex guards just what is wired in later: the membership callback, the gateway address and the
 * push queue.
 */
#include "SandboxCustomerStatus.h"

#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"
#include "SandboxPushQueue.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
constexpr qint64 kStatusUsable = 0;
constexpr qint64 kStatusUnknown = 1;
constexpr qint64 kStatusNoMember = 2;
constexpr qint64 kStatusNoPhone = 3;
constexpr qint64 kStatusFrozen = 4;
constexpr qint64 kStatusNotOpen = 5;

// Splits the text at semicolons and compares whole entries, so a longer code that merely starts
// with the wanted one does not count: "a#b" is not held by "a#b#c;d".
bool statusHoldsRight(const QString &rights, const QString &code)
{
    const QStringList entries = rights.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return entries.contains(code);
}
} // namespace

SandboxCustomerStatus::SandboxCustomerStatus(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir), m_rights(SandboxJsonText::storeRights(fixturesDir))
{
    // The frozen wids are collected here once; a change to the fixture file shows only in a new
    // object.
    const QJsonObject book = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("customers.json")));
    for (const QJsonValue &each : book.value(QStringLiteral("customers")).toArray()) {
        const QJsonObject customer = each.toObject();
        if (customer.value(QStringLiteral("filters")).toObject().value(QStringLiteral("frozen")).toBool())
            m_frozen.insert(SandboxJsonText::integer(customer.value(QStringLiteral("wid")), 0));
    }
}

bool SandboxCustomerStatus::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(StatusCheckApi) || routeKey == QLatin1String(ScanCodesApi);
}

SandboxAnswer SandboxCustomerStatus::answer(const RequestContext &request)
{
    if (request.sessionWid.isEmpty())
        return SandboxAnswer::json(SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录")));
    // Whatever is not the status check is answered as the scan codes, so handles() must have
    // accepted the route first.
    if (request.routeKey == QLatin1String(StatusCheckApi))
        return SandboxAnswer::json(statusCheck(request));
    return SandboxAnswer::json(scanCodes(request));
}

void SandboxCustomerStatus::setMemberCheck(std::function<bool(qint64)> check)
{
    std::lock_guard lock(m_mutex);
    m_memberCheck = std::move(check);
}

void SandboxCustomerStatus::attach(std::function<QString()> gatewayAddress, SandboxPushQueue *pushes)
{
    std::lock_guard lock(m_mutex);
    m_gatewayAddress = std::move(gatewayAddress);
    m_pushes = pushes;
}

// The first check that fails decides the answer, so the order matters: a frozen customer without a
// phone answers 3, not 4, and a frozen non-member answers 4, not 2.
QJsonObject SandboxCustomerStatus::statusCheck(const RequestContext &request) const
{
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    const qint64 wid = SandboxJsonText::integer(param.value(QStringLiteral("customerWid")), 0);
    const qint64 scene = SandboxJsonText::integer(param.value(QStringLiteral("scene")), 0);
    if (wid <= 0 || (scene != 1 && scene != 2))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const auto answerType = [](qint64 type) { return SandboxJsonText::success(QJsonObject{{"errorType", type}}); };

    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    // Both scenes are counter business: a store without the counter has neither.
    if (!statusHoldsRight(RequestContext::judgedRights(store, m_rights.value(store)), QStringLiteral("zoDud#work.openbilling")))
        return answerType(kStatusNotOpen);

    const QJsonObject customer = SandboxCustomerBook::customer(m_fixturesDir, wid);
    if (customer.isEmpty()) {
        // The counter's own members (not in the book) serve either scene.
        const QJsonObject member = SandboxCustomerBook::counterMember(m_fixturesDir, store, QString::number(wid), QString());
        return answerType(member.isEmpty() ? kStatusUnknown : kStatusUsable);
    }
    // Comes before the visibility check, so a customer of another store is answered as unknown and
    // not refused.
    if (customer.value(QStringLiteral("storeId")).toString() != store)
        return answerType(kStatusUnknown);
    if (!SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
        return SandboxJsonText::error(NotVisibleCode, QStringLiteral("该客户不是您的客户，无法查看"));
    if (customer.value(QStringLiteral("phone")).toString().trimmed().isEmpty())
        return answerType(kStatusNoPhone);
    if (m_frozen.contains(wid))
        return answerType(kStatusFrozen);
    bool member = customer.value(QStringLiteral("membership")).toBool();
    {
        // The callback runs with m_mutex held. It must not call setMemberCheck(), attach() or a
        // push of this object, which would lock the same mutex again. It is asked only when the
        // book shows no membership, so it can add one but never take one away.
        std::lock_guard lock(m_mutex);
        if (!member && m_memberCheck)
            member = m_memberCheck(wid);
    }
    return answerType(member ? kStatusUsable : kStatusNoMember);
}

QJsonObject SandboxCustomerStatus::scanCodes(const RequestContext &request) const
{
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    if (SandboxJsonText::integer(param.value(QStringLiteral("scene")), 0) != 1
        || SandboxJsonText::integer(param.value(QStringLiteral("genSource")), 0) != 2)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QString base = request.gatewayAddress + QStringLiteral("/download/");
    return SandboxJsonText::success(QJsonObject{{"appletUrl", base + QLatin1String(AppletPicture)},
                                                {"publicAccountUrl", base + QLatin1String(AccountPicture)}});
}

bool SandboxCustomerStatus::pushScannedCustomer(qint64 wid)
{
    QJsonObject customer = SandboxCustomerBook::customer(m_fixturesDir, wid);
    if (customer.isEmpty())
        return false;
    // As the look-up answers it: no store or serving guide of the platform's own records.
    customer.remove(QStringLiteral("storeId"));
    customer.remove(QStringLiteral("guiderWid"));
    return pushScannerList(QJsonArray{customer});
}

// Copies the queue pointer under the lock and enqueues after releasing it, so m_mutex is not held
// during the queue's own work. The queue is not owned here and must outlive its use.
bool SandboxCustomerStatus::pushScannerList(const QJsonArray &scannerList)
{
    SandboxPushQueue *pushes = nullptr;
    {
        std::lock_guard lock(m_mutex);
        pushes = m_pushes;
    }
    if (!pushes)
        return false;
    // The payload travels as compact JSON text inside the "message" string, so the receiver has to
    // parse it a second time.
    const QJsonObject payload{{"scannerList", scannerList}};
    pushes->enqueue(QJsonObject{{"kind", "instruction"},
                                {"type", ScanInstructionType},
                                {"message", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}});
    return true;
}
