#pragma once
// What a finished payment hands the payment result page. Collection (this feature) ranks below
// settlement, which owns the page, so the page's `Args` is declared here and the page is opened
// through QNPageEntry<ECSettlementPaymentResultArgs>, which the settlement feature installs when
// the module registers. No widgets; a value type.

#include "ECSettlementPayResultModel.h"

#include <QtGlobal>

#include <memory>

class ECCartSession;

struct ECSettlementPaymentResultArgs
{
    // The page the entry names when nothing is installed.
    static constexpr const char *kPageName = "ECSettlementPaymentResultViewController";

    ECSettlementPayResultModel payInfo;
    // The committed order's own business line (0: the running billing's); the result page asks
    // about the order in it.
    qint64 bizLineType = 0;
    // The billing of a counter sale (none for a consume): the page reads its goods mode there and
    // ends it or keeps its customer.
    std::shared_ptr<ECCartSession> cartSession = nullptr;
};
