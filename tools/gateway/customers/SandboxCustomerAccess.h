#pragma once
// The checks every customer service of the sandbox makes before it answers: a request acts as
// the session's account at the store its "param" names, on a customer the book holds and the
// acting user may see, with the store's rights from the permission table. Each check answers the
// refusal envelope to send, or none when the request passes. Stateless; any thread.

#include "SandboxService.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <initializer_list>
#include <optional>

namespace SandboxCustomerAccess {
// Whether a request may leave its "param" out (it then reads as an empty object).
enum class Param { Optional, Required };

// The refusal of a request without a session ("40101") or whose "param" is no object ("40002");
// otherwise none, and `param` holds the request's parameters.
std::optional<QJsonObject> refuseRequest(const RequestContext &request, QJsonObject *param,
                                         Param presence = Param::Optional);
// The refusal of customer `wid` when the book does not hold it ("32001") or the acting user may
// not see it ("40304", with `hiddenMessage`); otherwise none, and `record` (when given) holds the
// book's record.
std::optional<QJsonObject> refuseCustomer(const QString &fixturesDir, const RequestContext &request, qint64 wid,
                                          const QString &hiddenMessage, QJsonObject *record = nullptr);
// As refuseCustomer() for a customer id sent as `value`, which must be a positive whole number
// ("40002" otherwise); `wid` receives it.
std::optional<QJsonObject> refuseCustomerId(const QString &fixturesDir, const RequestContext &request, const QJsonValue &value,
                                            const QString &hiddenMessage, qint64 *wid, QJsonObject *record = nullptr);
// Whether the store that `param` names ("storeId") holds any of these rights.
bool storeHoldsAny(const QString &fixturesDir, const QJsonObject &param, std::initializer_list<const char *> codes);
} // namespace SandboxCustomerAccess
