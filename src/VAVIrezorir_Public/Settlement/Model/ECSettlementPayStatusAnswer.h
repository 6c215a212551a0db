#pragma once
// Reading the payment status answer ("ZODud.billing.getPaymentStatusInfo") that every payment
// result page asks for once a payment was started: the status record taken into the payment,
// and the message a failed question leaves. Free functions on values, any thread.

#include <QString>

struct ECSettlementPayResultModel;
struct PZNetworkError;
class PZNetworkResponseModel;

namespace ECSettlementPayStatusAnswer {
// Takes the trade status of the answer's status record into `payInfo` (its result follows);
// false, `payInfo` untouched, when the answer carries no record (its data is not an object),
// which says nothing about the payment.
bool takeTradeStatus(const PZNetworkResponseModel &response, ECSettlementPayResultModel &payInfo);

// The message a failed question leaves: the server's own when it refused, none when the request
// itself failed (the transport's failure is no message for the cashier).
QString failureMessage(const PZNetworkResponseModel &response, const PZNetworkError &error);
} // namespace ECSettlementPayStatusAnswer
