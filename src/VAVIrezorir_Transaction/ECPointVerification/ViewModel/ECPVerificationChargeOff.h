#pragma once
// The self-pickup charge-off: posts "ec/selfPickup/batchChargeOff" (business "zodud") for one
// order or a batch, under the sending view model's request name, cancelled with its page and
// without the network layer's error toast (the sender shows the failure its own way); a request
// cancelled with its page calls neither block. Only the envelope's success is read. Stateless; main thread; blocks run on the main thread.

#include "QNBaseViewModel.h"
#include "ECChangeRequest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECPVerificationChargeOff
{
public:
    static constexpr QNChangeRoute kPath{"ec/selfPickup/batchChargeOff"};

    struct Entry
    {
        QString orderNo;
        // The self-pickup order ids to verify; left out of the body when absent.
        std::optional<QStringList> selfPickupOrderIdList;
    };
    using Success = std::function<void()>;
    // The server's text (may be empty).
    using Fail = std::function<void(const QString &message)>;

    // {"orderList": [{"orderNo", "selfPickupOrderIdList"?}, …]}
    static QVariantMap body(const QList<Entry> &entries);

    static void batchChargeOff(const QNBaseViewModel &sender, const QList<Entry> &entries, Success success,
                               Fail fail);
};
