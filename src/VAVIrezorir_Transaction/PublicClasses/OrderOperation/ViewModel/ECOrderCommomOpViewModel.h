#pragma once
// Sends the self-pickup operations that need no page of their own: stock-up of a whole order,
// stock-up with chosen lines, and charge-off. Made for a page (viewModelWithVC): its requests
// carry the page's request name and are cancelled with it. Each request reads the fields as
// they are when it is sent; with `model` set, the order number and pickup id come from it, so a
// view model reused for several orders never mixes one order's pickup id into another's
// request. Owned by its page; main thread; blocks run on the main thread.

#include "ECOrderGoodsModel.h"
#include "ECChangeRequest.h"
#include "ECOrderModel.h"
#include "QNBaseViewModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ECOrderCommomOpViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute StockUpPath{"ec/selfPickup/batchStockUp"};
    static constexpr QNChangeRoute ChargeOffPath{"ec/selfPickup/batchChargeOff"};
    using TextBlock = std::function<void(const QString &text)>;

    Q_INVOKABLE explicit ECOrderCommomOpViewModel(QObject *parent = nullptr);

    std::optional<ECOrderModel> model; // the order to act on, when the owner has one
    QString orderNo;
    QString remarkStr;                          // shipping remark of a stock-up with chosen lines
    QList<ECOrderGoodsModel> selectGoodsListArr; // the chosen lines
    bool isSplitPackage = false;
    QString selfPickupOrderId;

    // Some chosen line has an after-sale case in progress: the owner then does not send.
    bool hasActivistGoods() const;

    // Stock-up of the whole order: success gets "备货成功", failure the server's message.
    void loadPrepareSuccessBlock(TextBlock successBlock, TextBlock errorBlock);
    // Stock-up of the chosen lines: success gets "备货成功", failure the server's message.
    void newLoadPrepareSuccessBlock(TextBlock successBlock, TextBlock errorBlock);
    // Charge-off of the whole order: success gets "核销完成", failure the server's message.
    void loadVericationSuccessBlock(TextBlock successBlock, TextBlock errorBlock);

    // The request bodies, built from the fields now (the simple one also takes the values of
    // `model` into the fields first).
    QVariantMap simpleBody();
    QVariantMap goodsSelectionBody() const;

private:
    // A stock-up or charge-off: `madeAtStatus` is the self-pickup status the order reaches by it.
    void post(const QNChangeRoute &path, const QVariantMap &body, const QString &successText, qint64 madeAtStatus,
              TextBlock successBlock, TextBlock errorBlock);
};
