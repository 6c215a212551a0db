/*
 * Strings its refusals together so that a caller can return the first one it gets: the session and
 * the shape of "param" are judged first, then the id, then whether the book holds the customer,
 * and last whether the acting user may see it. refuseCustomerId() passes a usable id on to
 * refuseCustomer(), and canSee() takes the store from the request itself.
 */
#include "SandboxCustomerAccess.h"

#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"

namespace SandboxCustomerAccess {
std::optional<QJsonObject> refuseRequest(const RequestContext &request, QJsonObject *param, Param presence)
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(SandboxCustomerBook::NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue value = request.json.value(QStringLiteral("param"));
    const bool absent = value.isUndefined() || value.isNull();
    // With Param::Optional a missing or null "param" passes and reads as an empty object; a string
    // or an array is refused in both modes.
    if (!value.isObject() && (presence == Param::Required || !absent))
        return SandboxJsonText::error(SandboxCustomerBook::BadRequestCode, QStringLiteral("参数格式不正确"));
    *param = value.toObject();
    return std::nullopt;
}

std::optional<QJsonObject> refuseCustomer(const QString &fixturesDir, const RequestContext &request, qint64 wid,
                                          const QString &hiddenMessage, QJsonObject *record)
{
    const QJsonObject found = wid > 0 ? SandboxCustomerBook::customer(fixturesDir, wid) : QJsonObject();
    // Must come before the visibility check: canSee() also answers false for an unknown wid, which
    // would then be reported as hidden.
    if (found.isEmpty())
        return SandboxJsonText::error(SandboxCustomerBook::NoCustomerCode, QStringLiteral("未查询到该客户"));
    if (!SandboxCustomerBook::canSee(fixturesDir, request, wid))
        return SandboxJsonText::error(SandboxCustomerBook::NotVisibleCode, hiddenMessage);
    if (record)
        *record = found;
    return std::nullopt;
}

std::optional<QJsonObject> refuseCustomerId(const QString &fixturesDir, const RequestContext &request, const QJsonValue &value,
                                            const QString &hiddenMessage, qint64 *wid, QJsonObject *record)
{
    *wid = SandboxJsonText::integer(value, 0);
    // `*wid` is already written here, so after a refusal it may hold 0 or a negative number.
    if (*wid <= 0)
        return SandboxJsonText::error(SandboxCustomerBook::BadRequestCode, QStringLiteral("客户编号不正确"));
    return refuseCustomer(fixturesDir, request, *wid, hiddenMessage, record);
}

bool storeHoldsAny(const QString &fixturesDir, const QJsonObject &param, std::initializer_list<const char *> codes)
{
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    for (const char *code : codes) {
        if (SandboxCustomerBook::storeHolds(fixturesDir, store, QString::fromLatin1(code)))
            return true;
    }
    return false;
}
} // namespace SandboxCustomerAccess
