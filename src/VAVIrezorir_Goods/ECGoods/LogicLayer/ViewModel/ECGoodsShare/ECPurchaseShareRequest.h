#pragma once
// The one request both goods share sheets (the micro-mall's and the new-retail store's) make
// for a goods item's share information: its links and card, no poster. Answers reach the caller
// only while its `current` check holds, so a later request or a page that went away silences an
// earlier one. Stateless; main thread.

#include "ECPurchaseShareModel.h"

#include <QString>

#include <functional>

class ECPurchaseShareRequest
{
public:
    using Current = std::function<bool()>;
    using Answer = std::function<void(ECPurchaseShareModel &&model)>;
    using Failure = std::function<void(const QString &message)>;

    static void requestWithGoodsId(qint64 goodsId, const QString &vcName, Current current, Answer answer,
                                   Failure failure);
};
