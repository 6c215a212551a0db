#pragma once
// One goods row of the new-retail goods list as the server sends it (an element of
// "/ec/goods/queryGoodsList"'s `pageList`), plus the display flags the list keeps on the row.
// Prices are kept as texts with exactly two decimals (whatever form the server sent them in) and
// the shown price is worked out from them after every mapping (fromJson). Empty stock texts read
// "~". A value; the list holds it by shared pointer so the page, the list service and the goods
// manager change one row in place. Main thread.

#include "ECGoodsBizTag.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

struct ECNRGoodsListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 goodsPromotionType MEMBER goodsPromotionType)
    Q_PROPERTY(qint64 goodsBizType MEMBER goodsBizType)
    Q_PROPERTY(QVariant maxPrice READ maxPrice WRITE setMaxPrice)
    Q_PROPERTY(QVariant minPrice READ minPrice WRITE setMinPrice)
    Q_PROPERTY(QString disPlaySalePrice MEMBER disPlaySalePrice)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(qint64 salesNum MEMBER salesNum)
    Q_PROPERTY(qint64 isPutAway MEMBER isPutAway)
    Q_PROPERTY(qint64 isMultiSku MEMBER isMultiSku)
    Q_PROPERTY(qint64 sortNum MEMBER sortNum)
    Q_PROPERTY(bool isExistEmptyStock MEMBER isExistEmptyStock)
    Q_PROPERTY(bool isAllStockEmpty MEMBER isAllStockEmpty)
    Q_PROPERTY(QVariantList activityTypeList MEMBER activityTypeList)
    Q_PROPERTY(QVariantList goodsActivityList MEMBER goodsActivityList)
    Q_PROPERTY(QString statusTag MEMBER statusTag)
    Q_PROPERTY(bool isCanSell MEMBER isCanSell)
    Q_PROPERTY(qint64 goodsShowType MEMBER goodsShowType)
    Q_PROPERTY(QString storeStockNum READ storeStockNum WRITE setStoreStockNum)
    Q_PROPERTY(QString avaliableStockNum READ avaliableStockNum WRITE setAvaliableStockNum)
    Q_PROPERTY(qint64 saleChannelType MEMBER saleChannelType)
    Q_PROPERTY(QList<ECGoodsBizTag> goodsBizTagList MEMBER goodsBizTagList)
    Q_PROPERTY(bool isModifyOnlineStock MEMBER isModifyOnlineStock)
    Q_PROPERTY(bool isModifyOfflineStock MEMBER isModifyOfflineStock)

public:
    // Shelf state `isPutAway`.
    static constexpr qint64 OnShelf = 0;
    static constexpr qint64 OffShelf = 1;

    qint64 goodsId = 0;
    QString title;
    qint64 goodsPromotionType = 0;
    qint64 goodsBizType = 0;
    QString disPlaySalePrice;
    QString defaultImageUrl;
    qint64 salesNum = 0;
    qint64 isPutAway = 0;
    qint64 isMultiSku = 0;
    qint64 sortNum = 0;
    bool isExistEmptyStock = false;
    bool isAllStockEmpty = false;
    QVariantList activityTypeList;
    QVariantList goodsActivityList;
    QString statusTag;
    bool isCanSell = false;
    qint64 goodsShowType = 0;
    qint64 saleChannelType = 0;
    QList<ECGoodsBizTag> goodsBizTagList;
    bool isModifyOnlineStock = false;
    bool isModifyOfflineStock = false;

    // Display state, never sent.
    bool isShowAnimation = false;
    bool isBatch = false;
    bool isSelected = false;
    bool isShowOperationView = false;

    bool operator==(const ECNRGoodsListModel &) const = default;

    // Two-decimal texts ("12.50"); a number or a text that reads as one, else "0.00".
    QString maxPrice() const { return m_maxPrice; }
    QString minPrice() const { return m_minPrice; }
    void setMaxPrice(const QVariant &value);
    void setMinPrice(const QVariant &value);

    // "~" when the server gave no text.
    QString storeStockNum() const;
    QString avaliableStockNum() const;
    void setStoreStockNum(const QString &text) { m_storeStockNum = text; }
    void setAvaliableStockNum(const QString &text) { m_avaliableStockNum = text; }

    // A row mapped leniently from one list element, with its display price in the list's
    // store's currency sign.
    static ECNRGoodsListModel fromJson(const QJsonObject &json, const QString &currencySign);
    // The rows of a page's list, one per element that is a record (others are left out), each
    // as fromJson makes it.
    static QList<std::shared_ptr<ECNRGoodsListModel>> rowsFromJson(const QJsonArray &elements,
                                                                   const QString &currencySign);
    // "<sign><max>" when the two prices are the same number at two decimals, else
    // "<sign><min>~<max>".
    void updateDisplayPrice(const QString &currencySign);
    static QString displayPrice(const QString &minPrice, const QString &maxPrice, const QString &currencySign);

private:
    struct ReadOrders;
    static ECNRGoodsListModel fromJson(const QJsonObject &json, const QString &currencySign, ReadOrders *orders);

    QString m_maxPrice = QStringLiteral("0.00");
    QString m_minPrice = QStringLiteral("0.00");
    QString m_storeStockNum;
    QString m_avaliableStockNum;
};

using ECNRGoodsListModelPtr = std::shared_ptr<ECNRGoodsListModel>;

Q_DECLARE_METATYPE(ECNRGoodsListModel)
