#pragma once
// Reading the payment status answer ("ZODud.billing.getPaymentStatusInfo") that every payment
// result page asks for once a payment was started, and the pay answers that carry the same
// record: the status record taken into the payment, and the message a failed question leaves.
// Free functions on values, any thread.

#include <QString>

struct ECSettlementPayResultModel;
struct PZNetworkError;
class PZNetworkResponseModel;
class QJsonValue;

namespace ECSettlementPayStatusAnswer {
// What an answer that says nothing readable about the payment is told with. The payment then
// stays open (waiting): the money may have been taken, so it is neither paid nor failed.
inline constexpr const char *kUnreadableMessage = "支付状态数据有误，请稍后重试";

// Takes the trade status of the answer's status record into `payInfo` (its result follows);
// false, `payInfo` untouched, when the answer holds no readable status: no record, a record of
// the wrong kinds, or no trade status as a number. Read as the mapper's default 0 such an answer
// would say "still open" while the trade may be done.
bool takeTradeStatus(const PZNetworkResponseModel &response, ECSettlementPayResultModel &payInfo);

// Whether a pay answer's record says how the payment stands: a record of the result's kinds with
// a trade status (a number) or a payment status (a plain text). Mapped without either, a record
// keeps the result's default, which is a success.
bool readsPayment(const QJsonValue &data);

// The message a failed question leaves: the server's own when it refused, none when the request
// itself failed (the transport's failure is no message for the cashier).
QString failureMessage(const PZNetworkResponseModel &response, const PZNetworkError &error);
} // namespace ECSettlementPayStatusAnswer
