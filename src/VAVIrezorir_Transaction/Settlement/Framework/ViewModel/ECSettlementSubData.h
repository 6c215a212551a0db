#pragma once
// The answer a settlement page hands down to its modules: the counter-billing confirm-order
// answer, the consume answer, or nothing. Modules read it while they rebuild their rows and
// keep no copy; the page owns the record and keeps it alive across the reload.

#include <variant>

struct ECOBSettlementTotalModel;
struct ECConsumeSettlementResponseModel;

using ECSettlementSubData =
    std::variant<std::monostate, ECOBSettlementTotalModel *, ECConsumeSettlementResponseModel *>;
