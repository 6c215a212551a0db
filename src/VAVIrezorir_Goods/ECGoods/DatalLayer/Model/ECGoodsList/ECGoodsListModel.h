#pragma once
// One goods row of the micro-mall goods list as the server sends it ("/ec/goods/queryGoodsList"
// and the one-row re-read), plus the display flags the list keeps on the row. Prices are texts
// with exactly two decimals and the shown price text is worked out from them after every
// mapping (fromJson). A value; the list holds it by shared pointer. Main thread.

#include "ECGoodsBizTag.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>

#include <memory>

struct ECGoodsListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 goodsPromotionType MEMBER goodsPromotionType)
    Q_PROPERTY(QString maxPrice MEMBER maxPrice)
    Q_PROPERTY(QString minPrice MEMBER minPrice)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
    Q_PROPERTY(qint64 avaliableStockNum MEMBER avaliableStockNum)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(qint64 salesNum MEMBER salesNum)
    Q_PROPERTY(qint64 isPutAway MEMBER isPutAway)
    Q_PROPERTY(qint64 isMultiSku MEMBER isMultiSku)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(qint64 goodsShowType MEMBER goodsShowType)
    Q_PROPERTY(qint64 sortNum MEMBER sortNum)
    Q_PROPERTY(bool isExistEmptyStock MEMBER isExistEmptyStock)
    Q_PROPERTY(bool isAllStockEmpty MEMBER isAllStockEmpty)
    Q_PROPERTY(QVariantList activityTypeList MEMBER activityTypeList)
    Q_PROPERTY(QVariantList goodsActivityList MEMBER goodsActivityList)
    Q_PROPERTY(QString statusTag MEMBER statusTag)
    Q_PROPERTY(QString goodsShortUrl MEMBER goodsShortUrl)
    Q_PROPERTY(QString maxProfit MEMBER maxProfit)
    Q_PROPERTY(QString minProfit MEMBER minProfit)
    Q_PROPERTY(qint64 source MEMBER source)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(QList<ECGoodsBizTag> goodsBizTagList MEMBER goodsBizTagList)

public:
    // Goods source of a row (and of the list's source filter).
    static constexpr qint64 SourceAll = 0;
    static constexpr qint64 SourceOwn = 1;
    static constexpr qint64 SourceDistribution = 2;
    // Shelf state `isPutAway`.
    static constexpr qint64 OnShelf = 0;
    static constexpr qint64 OffShelf = 1;

    qint64 goodsId = 0;
    QString title;
    qint64 goodsPromotionType = 0;
    QString maxPrice;
    QString minPrice;
    QString disPlaySalePrice;
    qint64 avaliableStockNum = 0;
    QString defaultImageUrl;
    qint64 salesNum = 0;
    qint64 isPutAway = 0;
    qint64 isMultiSku = 0;
    bool isCanSell = false;
    qint64 goodsShowType = 0;
    qint64 sortNum = 0;
    bool isExistEmptyStock = false;
    bool isAllStockEmpty = false;
    QVariantList activityTypeList;
    QVariantList goodsActivityList;
    QString statusTag;
    QString goodsShortUrl;
    QString maxProfit;
    QString minProfit;
    qint64 source = 0;
    qint64 goodsBizType = 0;
    QList<ECGoodsBizTag> goodsBizTagList;

    // Display state, never sent.
    bool isBatch = false;
    bool isSelected = false;
    bool isShowOperationView = false;
    bool isShowAnimation = false;

    bool operator==(const ECGoodsListModel &) const = default;

    bool isDistribution() const { return source == SourceDistribution; }

    // A row mapped leniently from one list element: prices (number or text) become texts with
    // two decimals ("12.5" -> "12.50"; absent or no number -> "0.00"), then the price text in
    // the list's store's currency sign.
    static ECGoodsListModel fromJson(const QJsonObject &json, const QString &currencySign);
    // "<sign><max>" when the two prices are equal, else "<sign><min>~<max>", each with two
    // decimals.
    void updateDisplayPrice(const QString &currencySign);
    static QString displayPrice(const QString &minPrice, const QString &maxPrice, const QString &currencySign);
};

using ECGoodsListModelPtr = std::shared_ptr<ECGoodsListModel>;

Q_DECLARE_METATYPE(ECGoodsListModel)
