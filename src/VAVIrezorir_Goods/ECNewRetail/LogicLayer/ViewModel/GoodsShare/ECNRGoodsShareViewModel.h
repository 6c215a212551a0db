#pragma once
// The data of the new-retail goods share sheet: the goods fields its opener writes before every
// show (declared properties, so an opener that knows the sheet by class name only sets them as
// "viewModel.<field>"), the share information asked of the server at each show, the share items
// the user, the store and the goods allow, and the parameter sets of the pages the items open.
// Only the answer to the latest request is kept: an answer still on its way when the sheet is
// shown again (perhaps for other goods) is dropped. Owned by the sheet; main thread.

#include "ECPurchaseShareModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

struct ECShareGoodsDefaultModel;

class ECNRGoodsShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(int goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(QString goodsImage MEMBER goodsImage)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
    Q_PROPERTY(int isPutAway MEMBER isPutAway)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(int goodsShowType MEMBER goodsShowType)
public:
    // The store the sheet works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    using Success = std::function<void()>;
    using Error = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECNRGoodsShareViewModel(QObject *parent = nullptr);

    qint64 goodsId = 0;
    int goodsBizType = 0; // 2 offers no poster items
    QString goodsImage;   // its cached picture is the link card's thumbnail
    QString title;
    QString disPlaySalePrice;
    int isPutAway = 0;
    bool isCanSell = false;
    int goodsShowType = 0;

    // The share information of the latest request that succeeded; none while a request runs.
    std::optional<ECPurchaseShareModel> shareModel;

    // "ZODud.goods.getSimpleShareGoodsInfoForApp" {"goodsId", "needPoster": false}; forgets the
    // earlier answer first.
    void requestGoodsShortUrlSuccessBlock(Success success, Error error);
    // The items in their fixed order, built anew at each call.
    QList<QNShareItemModel> shareItems() const;
    // Whether the answer lets items act: it has the goods link and the goods picture.
    bool canShare() const;

    // {"scene": "goods", "waterMarkCode": "guide_goods_detail", "from": "goods_detail", "bizId"},
    // plus the answer's "extendMap" when asked and the answer has one.
    QVariantMap posterParams(bool withExtendMap) const;
    // The goods as multi-goods sharing starts from it.
    ECShareGoodsDefaultModel defaultGoodsModel() const;
    // {"msgType": 2, "dataId", "guiderWid"} of the send-to-customer page.
    QVariantMap sendCustomerParams() const;
    // The signed-in user's wid from the stored user record; 0 when there is none.
    static qint64 signedInWid();

private:
    QNLatestRequest m_requests;
};
