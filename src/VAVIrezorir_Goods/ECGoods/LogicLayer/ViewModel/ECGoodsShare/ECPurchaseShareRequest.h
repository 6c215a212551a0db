#pragma once
// The requests the goods share sheets make for a goods item's share information: the
// micro-mall's and the new-retail store's by API name, the guide goods' and hot goods' by path. Answers reach the caller
// only while its `current` check holds, so a later request or a page that went away silences an
// earlier one. Stateless; main thread.

#include "ECPurchaseShareModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECPurchaseShareRequest
{
public:
    using Current = std::function<bool()>;
    using Answer = std::function<void(ECPurchaseShareModel &&model)>;
    using Failure = std::function<void(const QString &message)>;
    // No record when the answer's "data" is no object.
    using RecordAnswer = std::function<void(std::optional<ECPurchaseShareModel> &&model)>;

    static void requestWithGoodsId(qint64 goodsId, const QString &vcName, Current current, RecordAnswer answer,
                                   Failure failure);
    // The guide goods' share information: "ec/guideGoods/queryGuideGoodsShareInfo" with the
    // caller's parameters ("goodsId", "needPoster", "cyclicQuestId"). An answer whose "data" is
    // no object is a failure ("分享信息有误").
    static void requestGuideGoods(const QVariantMap &params, const QString &vcName, Current current, Answer answer,
                                  Failure failure);
};
