#pragma once
// The multi-goods poster: the request that has the server combine the chosen goods into one
// poster ("VAVIrezorir.goods.generateMultiGoodsPoster") and its answer. The share page runs the
// request and hands the filled view model to the poster page, which only repeats it on a retry;
// its request name stays the share page's. Main thread.

#include "ECWaterMarkModel.h"
#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"

#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

class ECMoreGoodsQRViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *PosterApi = "VAVIrezorir.goods.generateMultiGoodsPoster";

    Q_INVOKABLE explicit ECMoreGoodsQRViewModel(QObject *parent = nullptr);

    qint64 cyclicQuestId = 0;
    qint64 goodsId = 0;
    QVariantList goodsIDs;
    std::optional<QVariantMap> requestParam;
    ECWaterMarkModel markModel;

    QVariantMap posterParams() const;
    // Completion: true once markModel holds the new answer; on failure it keeps the old one.
    void generateMultiGoodsPoster(std::function<void(bool success)> completion);
    QList<QNShareItemModel> shareItems() const;
};
