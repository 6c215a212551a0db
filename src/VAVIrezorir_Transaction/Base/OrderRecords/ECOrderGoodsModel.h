#pragma once
// One line of an order: one SKU of one goods item with its quantity, amounts, after-sale state,
// tags and custom-made data; the element of an order's itemList. Filled by the model mapper,
// which runs the setters in declaration order (a skuName sent with custom-made data is replaced
// by the custom-made values, as cloudCustom comes later). Pages change only the page-only
// fields (editDeliverySkuNum, scEditPrice, isSelect). Values; main thread.

#include "ECColdPart.h"
#include "ECGoodsBizTag.h"
#include "ECGoodsMessageModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"
#include "QNModelMapper.h"
#include "QNLabelModel.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One business mark of a line; type 32 with sub-type 1 marks a gift.
struct ECOrderGoodsBizInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(qint64 subBizType MEMBER subBizType)

public:
    qint64 bizType = 0;
    qint64 subBizType = 0;

    bool operator==(const ECOrderGoodsBizInfoModel &) const = default;
};

// The merchant discount of a line, sent back unchanged by the price edit: kept as the exact
// decimal text the server sent, never rounded through a binary fraction.
struct BaseDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString merchantDiscountAmount MEMBER merchantDiscountAmount)

public:
    QString merchantDiscountAmount;

    bool operator==(const BaseDiscountInfoModel &) const = default;
};

// The tags of a line.
struct ECOrderTagInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGoodsBizTag> usesTag READ usesTag)
    Q_PROPERTY(QList<ECGoodsBizTag> goodsBizTag MEMBER goodsBizTag)
    Q_PROPERTY(QList<ECGoodsBizTag> activityTag READ activityTag WRITE setActivityTag)
    Q_PROPERTY(QList<ECGoodsBizTag> bizTagList READ bizTagList WRITE setBizTagList)
    Q_PROPERTY(bool insteadPrice MEMBER insteadPrice)
    Q_PROPERTY(QString insteadPriceDes MEMBER insteadPriceDes)
    Q_PROPERTY(QList<QNLabelModel> tagList MEMBER tagList)
    Q_PROPERTY(QList<ECGoodsBizTag> couponTag MEMBER couponTag)
    Q_PROPERTY(QList<ECGoodsBizTag> userTag MEMBER userTag)
    Q_PROPERTY(QList<ECGoodsBizTag> merchantTag MEMBER merchantTag)
    Q_PROPERTY(QList<ECGoodsBizTag> goodsUserTag MEMBER goodsUserTag)

public:
    QList<ECGoodsBizTag> goodsBizTag;
    bool insteadPrice = false;
    QString insteadPriceDes;
    QList<QNLabelModel> tagList;
    QList<ECGoodsBizTag> couponTag;
    QList<ECGoodsBizTag> userTag;
    QList<ECGoodsBizTag> merchantTag;
    QList<ECGoodsBizTag> goodsUserTag;

    // The tags the goods cell shows: the business tags, then the activity tags.
    QList<ECGoodsBizTag> usesTag() const { return goodsBizTag + m_activityTag; }

    QList<ECGoodsBizTag> activityTag() const { return m_activityTag; }
    // A non-empty list also makes tagList anew, one label per tag; an empty one leaves it.
    void setActivityTag(const QList<ECGoodsBizTag> &tags);

    QList<ECGoodsBizTag> bizTagList() const { return m_bizTagList; }
    // The first tag's text replaces the price; an empty list restores the price.
    void setBizTagList(const QList<ECGoodsBizTag> &tags);

    bool operator==(const ECOrderTagInfoModel &) const = default;

private:
    QList<ECGoodsBizTag> m_activityTag;
    QList<ECGoodsBizTag> m_bizTagList;
};

// The fields of an order line only the detail, price-edit and custom-made pages use: held out of
// line by the line (ECColdPart), so the lines of a long order list carry none of them.
struct ECOrderGoodsDetailPart
{
    QString cloudCustom;
    // Rows of the custom-made data (made from cloudCustom), shown by the custom-made page.
    QList<QNCommonCellModelPtr> cloudCustomKeyValues;
    QList<ECGoodsMessageModel> goodsMsgVoList;
    QString rightsOrderId;
    QNCommonCellModelPtr itemKeyValues; // the price-edit page's row of the line
    BaseDiscountInfoModel baseDiscountInfo;
    QString scEditPrice; // page-only: the new line amount typed on the price-edit page
    QString goodsPreviewUrl;

    bool operator==(const ECOrderGoodsDetailPart &) const = default;
};

struct ECOrderGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString goodsId MEMBER goodsId)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString skuId MEMBER skuId)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(QString warehouseName READ warehouseName WRITE setWarehouseName)
    Q_PROPERTY(qint64 rightsServiceType MEMBER rightsServiceType)
    Q_PROPERTY(QString skuCode MEMBER skuCode)
    Q_PROPERTY(qint64 rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(qint64 productType MEMBER productType)
    Q_PROPERTY(bool customMade MEMBER customMade)
    Q_PROPERTY(QString cloudCustom READ cloudCustom WRITE setCloudCustom)
    Q_PROPERTY(QVariantList cloudCustomKeyValues READ cloudCustomKeyValuesVariant)
    Q_PROPERTY(bool hasGoodsMessage READ hasGoodsMessage)
    Q_PROPERTY(QList<ECGoodsMessageModel> goodsMsgVoList READ goodsMsgVoList WRITE setGoodsMsgVoList)
    Q_PROPERTY(QString rightsStatusName MEMBER rightsStatusName)
    Q_PROPERTY(double skuAmount MEMBER skuAmount)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(QString skuNum MEMBER skuNum)
    Q_PROPERTY(qint64 unDeliverySkuNum MEMBER unDeliverySkuNum)
    Q_PROPERTY(qint64 deliverySkuNum MEMBER deliverySkuNum)
    Q_PROPERTY(qint64 editDeliverySkuNum READ editDeliverySkuNum WRITE setEditDeliverySkuNum)
    Q_PROPERTY(qint64 point MEMBER point)
    Q_PROPERTY(QString rightsOrderId READ rightsOrderId WRITE setRightsOrderId)
    Q_PROPERTY(QVariantMap itemKeyValues READ itemKeyValuesVariant WRITE setItemKeyValuesVariant)
    Q_PROPERTY(BaseDiscountInfoModel baseDiscountInfo READ baseDiscountInfo WRITE setBaseDiscountInfo)
    Q_PROPERTY(qint64 goodsType MEMBER goodsType)
    Q_PROPERTY(qint64 goodsSourceType MEMBER goodsSourceType)
    Q_PROPERTY(double unchangeDeliveryAmount MEMBER unchangeDeliveryAmount)
    Q_PROPERTY(QString scEditPrice READ scEditPrice WRITE setScEditPrice)
    Q_PROPERTY(QString goodsPreviewUrl READ goodsPreviewUrl WRITE setGoodsPreviewUrl)
    Q_PROPERTY(ECOrderTagInfoModel tagInfo READ tagInfoValue WRITE setTagInfo)
    Q_PROPERTY(bool isSelect MEMBER isSelect)
    Q_PROPERTY(QList<ECOrderGoodsBizInfoModel> bizInfoList READ bizInfoList WRITE setBizInfoList)
    Q_PROPERTY(bool giving MEMBER giving)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    QString goodsId;
    QString ID;
    QString itemId;
    QString skuId;
    QString goodsTitle;
    QString imageUrl;
    QString skuName;
    qint64 rightsServiceType = 0; // 1 no refund, 2 refund at any time, 3 also refunded on expiry
    QString skuCode;
    qint64 rightsStatus = 0; // 1: an after-sale case is in progress
    qint64 productType = 0;  // 2: a combination product
    bool customMade = false;
    bool isSelect = false; // page-only: ticked on a shipping, stock-up or verification list
    bool giving = false;   // a gift
    QString rightsStatusName;
    double skuAmount = 0;
    double price = 0;
    double paymentAmount = 0;
    QString skuNum;
    qint64 unDeliverySkuNum = 0;
    qint64 deliverySkuNum = 0;
    qint64 point = 0;
    qint64 goodsType = 0;       // 1 cross-border, 3 virtual goods
    qint64 goodsSourceType = 0; // 2 distribution goods: the merchant does not ship them
    double unchangeDeliveryAmount = 0;
    ECColdPart<ECOrderTagInfoModel> tagInfo; // out of line while absent (most lines have no tags)

    // The detail-only fields (ECOrderGoodsDetailPart), read as values and set whole.
    const QList<QNCommonCellModelPtr> &cloudCustomKeyValues() const { return m_detail->cloudCustomKeyValues; }
    const QList<ECGoodsMessageModel> &goodsMsgVoList() const { return m_detail->goodsMsgVoList; }
    void setGoodsMsgVoList(const QList<ECGoodsMessageModel> &value) { setDetail(&ECOrderGoodsDetailPart::goodsMsgVoList, value); }
    const QString &rightsOrderId() const { return m_detail->rightsOrderId; }
    void setRightsOrderId(const QString &value) { setDetail(&ECOrderGoodsDetailPart::rightsOrderId, value); }
    const QNCommonCellModelPtr &itemKeyValues() const { return m_detail->itemKeyValues; }
    void setItemKeyValues(const QNCommonCellModelPtr &value) { setDetail(&ECOrderGoodsDetailPart::itemKeyValues, value); }
    const BaseDiscountInfoModel &baseDiscountInfo() const { return m_detail->baseDiscountInfo; }
    void setBaseDiscountInfo(const BaseDiscountInfoModel &value) { setDetail(&ECOrderGoodsDetailPart::baseDiscountInfo, value); }
    const QString &scEditPrice() const { return m_detail->scEditPrice; }
    void setScEditPrice(const QString &value) { setDetail(&ECOrderGoodsDetailPart::scEditPrice, value); }
    const QString &goodsPreviewUrl() const { return m_detail->goodsPreviewUrl; }
    void setGoodsPreviewUrl(const QString &value) { setDetail(&ECOrderGoodsDetailPart::goodsPreviewUrl, value); }

    const ECOrderTagInfoModel &tagInfoValue() const { return tagInfo.get(); }
    void setTagInfo(const ECOrderTagInfoModel &value) { tagInfo = value; }

    // The stored warehouse only in the new-retail business line, else "": the app's line here,
    // the given line (a page's store) in the overload.
    QString warehouseName() const;
    QString warehouseName(qint64 bisSignType) const;
    void setWarehouseName(const QString &name) { m_warehouseName = name; }

    QString cloudCustom() const { return m_detail->cloudCustom; }
    // Stores the text; a non-empty one then rebuilds the rows and skuName (opSKuNameStr).
    void setCloudCustom(const QString &cloudCustom);
    // Rows and skuName from cloudCustom, which is a JSON array of {"name","value","img"}; text
    // that is no such array gives no rows and an empty skuName. Marks the line custom-made.
    void opSKuNameStr();
    QVariantList cloudCustomKeyValuesVariant() const;

    // The price-edit row of the line as the server sends it (child rows under "content").
    QVariantMap itemKeyValuesVariant() const
    {
        const QNCommonCellModelPtr &row = itemKeyValues();
        return row ? QNModelMapper::toJson(*row).toVariantMap() : QVariantMap();
    }
    void setItemKeyValuesVariant(const QVariantMap &row)
    {
        setItemKeyValues(row.isEmpty() ? nullptr : QNCommonCellModel::fromVariant(row));
    }

    bool hasGoodsMessage() const { return !goodsMsgVoList().isEmpty(); }

    // The quantity to ship now: the edited one, or everything unshipped while it is 0.
    qint64 editDeliverySkuNum() const { return m_editDeliverySkuNum != 0 ? m_editDeliverySkuNum : unDeliverySkuNum; }
    void setEditDeliverySkuNum(qint64 number) { m_editDeliverySkuNum = number; }

    QList<ECOrderGoodsBizInfoModel> bizInfoList() const { return m_bizInfoList; }
    // Marks the line a gift when some mark says so; never clears the mark.
    void setBizInfoList(const QList<ECOrderGoodsBizInfoModel> &list);

    bool operator==(const ECOrderGoodsModel &) const = default;

private:
    // A value equal to what the part holds changes nothing, so a default never makes the part.
    template<class T>
    void setDetail(T ECOrderGoodsDetailPart::*field, const T &value)
    {
        if (!(m_detail.get().*field == value))
            m_detail.edit().*field = value;
    }

    QString m_warehouseName;
    qint64 m_editDeliverySkuNum = 0;
    QList<ECOrderGoodsBizInfoModel> m_bizInfoList;
    ECColdPart<ECOrderGoodsDetailPart> m_detail;
};
