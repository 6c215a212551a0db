#pragma once
// One new-retail goods item as the detail request ("VAVIrezorir.goods.queryGoodsDetail")
// answers it: the head of the goods detail page and what its share sheets are handed. Prices are
// kept as two-decimal texts; the shown price text is worked out after every mapping (fromJson).
// A value; main thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QMetaType>
#include <QString>

struct ECNRGoodsDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(QString onlineStockNum READ onlineStockNum WRITE setOnlineStockNum)
    Q_PROPERTY(QString offlineStockNum READ offlineStockNum WRITE setOfflineStockNum)
    Q_PROPERTY(bool isPutAway MEMBER isPutAway)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(qint64 saleChannelType MEMBER saleChannelType)
    Q_PROPERTY(QString goodsOriginalUrl MEMBER goodsOriginalUrl)
    Q_PROPERTY(qint64 goodsShowType MEMBER goodsShowType)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(QString minSalePrice READ minSalePrice WRITE setMinSalePrice)
    Q_PROPERTY(QString maxSalePrice READ maxSalePrice WRITE setMaxSalePrice)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)

public:
    // Sales channel `saleChannelType`: not sold offline / not sold online (no sharing then).
    static constexpr qint64 NotSoldOffline = 1;
    static constexpr qint64 NotSoldOnline = 2;

    qint64 goodsId = 0;
    QString title;
    QString defaultImageUrl;
    // true while the goods are off the shelf.
    bool isPutAway = false;
    bool isCanSell = false;
    qint64 saleChannelType = 0;
    QString goodsOriginalUrl;
    qint64 goodsShowType = 0;
    qint64 goodsBizType = 0;
    QString disPlaySalePrice;

    // "~" while the stored text is empty or null-like.
    QString onlineStockNum() const;
    void setOnlineStockNum(const QString &text) { m_onlineStockNum = text; }
    QString offlineStockNum() const;
    void setOfflineStockNum(const QString &text) { m_offlineStockNum = text; }
    // Stored re-formatted with two decimals; text that is no number counts as 0.
    QString minSalePrice() const { return m_minSalePrice; }
    void setMinSalePrice(const QString &text);
    QString maxSalePrice() const { return m_maxSalePrice; }
    void setMaxSalePrice(const QString &text);

    // The record of a detail answer's `data`, its display price derived in the page's store's
    // currency sign.
    static ECNRGoodsDetailModel fromJson(const QJsonObject &json, const QString &currencySign);
    // One price when both agree to two decimals, else "min~max", each after `currencySign`.
    static QString displayPrice(const QString &minPrice, const QString &maxPrice, const QString &currencySign);

    bool operator==(const ECNRGoodsDetailModel &) const = default;

private:
    QString m_onlineStockNum;
    QString m_offlineStockNum;
    QString m_minSalePrice;
    QString m_maxSalePrice;
};
Q_DECLARE_METATYPE(ECNRGoodsDetailModel)
