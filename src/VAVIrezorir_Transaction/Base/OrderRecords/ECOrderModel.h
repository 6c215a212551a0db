#pragma once
// One order as the server sends it, the single order type of the transaction pages. Built by the
// model mapper from list data (the order list, search, single-order re-read: receiver, pickup,
// payment and delivery-type facts flat on the order) or from detail data (the same facts in
// deliveryDetail and paymentInfo); every reader knows which shape it holds. The mapper runs the
// setters in declaration order: creation time, store title and operations transform as they are
// assigned, a few values derive on reading, and the page-only fields (scEdit..., flagRank and
// flagContent after a flag edit) are written by pages. Amounts are double; amounts that go back
// to the server unchanged (the "decimal" ones) keep the exact text the server sent.
// A value (lists held by shared pointer by the list view models); main thread.

#include "ECColdPart.h"
#include "ECOrderDeliveryDetailModel.h"
#include "ECOrderGoodsModel.h"
#include "ECOrderOpListModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"
#include "QNModelMapper.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <limits>
#include <memory>

// One period of a cycle purchase.
struct CyclePackageInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cycleNum MEMBER cycleNum)
    Q_PROPERTY(QString deliveryTime MEMBER deliveryTime)
    Q_PROPERTY(QString expectDeliveryTime MEMBER expectDeliveryTime)
    Q_PROPERTY(QString packageName MEMBER packageName)
    Q_PROPERTY(qint64 packageStatus MEMBER packageStatus)

public:
    qint64 cycleNum = 0;
    QString deliveryTime;
    QString expectDeliveryTime;
    QString packageName;
    qint64 packageStatus = 0; // 1 to be delivered ("待配送"), 2 delivered ("已配送")

    bool operator==(const CyclePackageInfo &) const = default;
};

// The plan of a cycle purchase.
struct ECCycleOrderInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 currentCycleNum MEMBER currentCycleNum)
    Q_PROPERTY(qint64 cycleSize MEMBER cycleSize)
    Q_PROPERTY(QList<CyclePackageInfo> cyclePackageList MEMBER cyclePackageList)
    Q_PROPERTY(QString cycleTypeName MEMBER cycleTypeName)

public:
    qint64 currentCycleNum = 0;
    qint64 cycleSize = 0;
    QList<CyclePackageInfo> cyclePackageList;
    QString cycleTypeName;

    bool operator==(const ECCycleOrderInfo &) const = default;
};

struct ECOrderGoodsPromotionInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECCycleOrderInfo cycleOrderInfo MEMBER cycleOrderInfo)
    Q_PROPERTY(qint64 promotionType MEMBER promotionType)

public:
    static constexpr qint64 CyclePurchase = 2;

    ECCycleOrderInfo cycleOrderInfo;
    qint64 promotionType = 0;

    bool operator==(const ECOrderGoodsPromotionInfoModel &) const = default;
};

// Payment in detail data.
struct ECOrderPaymentInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(QString channelTrxNo MEMBER channelTrxNo)
    Q_PROPERTY(QString paymentTime MEMBER paymentTime)
    Q_PROPERTY(qint64 paymentType MEMBER paymentType)
    Q_PROPERTY(QString paymentTypeName MEMBER paymentTypeName)
    Q_PROPERTY(QString paymentMethodName MEMBER paymentMethodName)
    Q_PROPERTY(qint64 paymentStatus MEMBER paymentStatus)

public:
    QString tradeId;
    QString channelTrxNo;
    QString paymentTime;
    qint64 paymentType = 0;
    QString paymentTypeName;
    QString paymentMethodName;
    qint64 paymentStatus = 0;

    bool operator==(const ECOrderPaymentInfoModel &) const = default;
};

// Pre-sale detail in detail data: the shipping start as a stamp in milliseconds.
struct ECOrderPreSellDetailModel
{
    Q_GADGET
    Q_PROPERTY(QString deliveryTime MEMBER deliveryTime)

public:
    QString deliveryTime;

    bool operator==(const ECOrderPreSellDetailModel &) const = default;
};

struct ECOrderDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(double couponDiscountAmount MEMBER couponDiscountAmount)
    Q_PROPERTY(double promotionDiscountAmount MEMBER promotionDiscountAmount)
    Q_PROPERTY(double membershipDiscountAmount MEMBER membershipDiscountAmount)
    Q_PROPERTY(double memberPointsDiscountAmount MEMBER memberPointsDiscountAmount)
    Q_PROPERTY(double balanceDiscountAmount MEMBER balanceDiscountAmount)
    Q_PROPERTY(double merchantDiscountAmount MEMBER merchantDiscountAmount)

public:
    double couponDiscountAmount = 0;
    double promotionDiscountAmount = 0;
    double membershipDiscountAmount = 0;
    double memberPointsDiscountAmount = 0;
    double balanceDiscountAmount = 0;
    double merchantDiscountAmount = 0;

    bool operator==(const ECOrderDiscountInfoModel &) const = default;
};

struct ECOrderFreightInsuranceInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString insuranceNo MEMBER insuranceNo)
    Q_PROPERTY(qint64 insuranceType MEMBER insuranceType)
    Q_PROPERTY(QString stateToB MEMBER stateToB)
    Q_PROPERTY(QString stateNameToB MEMBER stateNameToB)

public:
    QString insuranceNo;
    qint64 insuranceType = 0;
    QString stateToB;
    QString stateNameToB;

    bool operator==(const ECOrderFreightInsuranceInfoModel &) const = default;
};

// Records the server sends that carry nothing the app reads.
struct ECOrderBizInfoModel : QNBaseModel
{
    Q_GADGET
public:
    bool operator==(const ECOrderBizInfoModel &) const = default;
};

struct ECOrderBuyerInfoModel : QNBaseModel
{
    Q_GADGET
public:
    bool operator==(const ECOrderBuyerInfoModel &) const = default;
};

// The fields of an order only the detail and price-edit pages use: held out of line by the
// order (ECColdPart), so the rows of a long order list carry none of them.
struct ECOrderDetailPart
{
    QString referId;
    qint64 orderSource = 0;
    double deliveryAmount = 0;
    double deliveryPaymentAmount = 0;
    QNCommonCellModelPtr modificationPriceKeyValues; // the price-edit page's row
    QString scEditFreightPrice;     // page-only
    QString scEditInvoiceTexAmount; // page-only
    QString orderSourceName;
    ECOrderPreSellDetailModel preSellDetail;
    QString deliveryDiscountAmount; // exact decimal text, sent back unchanged
    ECOrderBizInfoModel bizInfo;
    ECOrderBuyerInfoModel buyerInfo;
    QVariantMap medicalInfoResponse; // "id": the prescription number
    QString paymentSplicing;
    double treatedDerate = 0;
    double treatedDiscount = 0;
    QList<QNCommonCellModelPtr> keyValues; // the detail's rows as the server composes them
    QList<QNCommonCellModelPtr> sendGoodKeyValuesList;       // last built by sendGoodKeyValues()
    QList<QNCommonCellModelPtr> sendGoodDetailKeyValuesList; // last built by sendGoodDetailKeyValues()
    QList<QNCommonCellModelPtr> invoiceInfoKeyValues;
    double invoiceTexAmount = 0;
    QString invoiceTexDiscountAmount; // exact decimal text, sent back unchanged
    double invoiceTexPaymentAmount = 0;
    double unchangeDeliveryAmount = 0;
    bool existingInvoice = false;
    QString logisticsMessage;
    qint64 logisticsMessageType = 0; // 0 none, 1 information, other values an error
    QString userNickname;

    bool operator==(const ECOrderDetailPart &) const = default;
};

struct ECOrderModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString deliveryNo MEMBER deliveryNo)
    Q_PROPERTY(QString deliveryOrderId MEMBER deliveryOrderId)
    Q_PROPERTY(qint64 orderType MEMBER orderType)
    Q_PROPERTY(QString referId READ referId WRITE setReferId)
    Q_PROPERTY(qint64 orderStatus MEMBER orderStatus)
    Q_PROPERTY(qint64 orderSource READ orderSource WRITE setOrderSource)
    Q_PROPERTY(bool enableDelivery MEMBER enableDelivery)
    Q_PROPERTY(QString orderStatusName MEMBER orderStatusName)
    Q_PROPERTY(QString deliveryTypeName MEMBER deliveryTypeName)
    Q_PROPERTY(QString processStoreTitle READ processStoreTitle WRITE setProcessStoreTitle)
    Q_PROPERTY(double paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(double deliveryAmount READ deliveryAmount WRITE setDeliveryAmount)
    Q_PROPERTY(double deliveryPaymentAmount READ deliveryPaymentAmount WRITE setDeliveryPaymentAmount)
    Q_PROPERTY(QVariantMap modificationPriceKeyValues READ modificationPriceKeyValuesVariant WRITE setModificationPriceKeyValuesVariant)
    Q_PROPERTY(QString scEditFreightPrice READ scEditFreightPrice WRITE setScEditFreightPrice)
    Q_PROPERTY(QString scEditInvoiceTexAmount READ scEditInvoiceTexAmount WRITE setScEditInvoiceTexAmount)
    Q_PROPERTY(QString createTime READ createTime WRITE setCreateTime)
    Q_PROPERTY(QString orderSourceName READ orderSourceName WRITE setOrderSourceName)
    Q_PROPERTY(QList<ECOrderGoodsModel> itemList MEMBER itemList)
    Q_PROPERTY(bool contentHaiTao READ contentHaiTao)
    Q_PROPERTY(bool hasRightGoods READ hasRightGoods)
    Q_PROPERTY(QList<ECOrderOpListModel> operationList READ operationList WRITE setOperationList)
    Q_PROPERTY(bool showListOpFooter MEMBER showListOpFooter)
    Q_PROPERTY(qint64 goodsSellMode MEMBER goodsSellMode)
    Q_PROPERTY(QString preSellDeliveryDate MEMBER preSellDeliveryDate)
    Q_PROPERTY(ECOrderPreSellDetailModel preSellDetail READ preSellDetail WRITE setPreSellDetail)
    Q_PROPERTY(QString deliveryDiscountAmount READ deliveryDiscountAmount WRITE setDeliveryDiscountAmount)
    Q_PROPERTY(QString buyerRemark MEMBER buyerRemark)
    Q_PROPERTY(QString channelTypeName MEMBER channelTypeName)
    Q_PROPERTY(ECOrderBizInfoModel bizInfo READ bizInfo WRITE setBizInfo)
    Q_PROPERTY(ECOrderDiscountInfoModel discountInfo READ discountInfoValue WRITE setDiscountInfo)
    Q_PROPERTY(ECOrderBuyerInfoModel buyerInfo READ buyerInfo WRITE setBuyerInfo)
    Q_PROPERTY(ECOrderDeliveryDetailModel deliveryDetail READ deliveryDetailValue WRITE setDeliveryDetail)
    Q_PROPERTY(ECOrderPaymentInfoModel paymentInfo READ paymentInfoValue WRITE setPaymentInfo)
    Q_PROPERTY(ECOrderFreightInsuranceInfoModel freightInsuranceInfo READ freightInsuranceInfoValue WRITE setFreightInsuranceInfo)
    Q_PROPERTY(QVariantMap medicalInfoResponse READ medicalInfoResponse WRITE setMedicalInfoResponse)
    Q_PROPERTY(QString paymentSplicing READ paymentSplicing WRITE setPaymentSplicing)
    Q_PROPERTY(double treatedDerate READ treatedDerate WRITE setTreatedDerate)
    Q_PROPERTY(double treatedDiscount READ treatedDiscount WRITE setTreatedDiscount)
    Q_PROPERTY(QVariantList keyValues READ keyValuesVariant WRITE setKeyValuesVariant)
    Q_PROPERTY(qint64 flagRank MEMBER flagRank)
    Q_PROPERTY(QString flagContent MEMBER flagContent)
    Q_PROPERTY(QString receiverName MEMBER receiverName)
    Q_PROPERTY(QString receiverMobile MEMBER receiverMobile)
    Q_PROPERTY(QString receiverAddress MEMBER receiverAddress)
    Q_PROPERTY(QString expectDeliveryTime MEMBER expectDeliveryTime)
    Q_PROPERTY(qint64 paymentStatus MEMBER paymentStatus)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString userNickname READ userNickname WRITE setUserNickname)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(qint64 channelType MEMBER channelType)
    Q_PROPERTY(qint64 paymentType MEMBER paymentType)
    Q_PROPERTY(QString paymentTypeName MEMBER paymentTypeName)
    Q_PROPERTY(QString paymentMethodName MEMBER paymentMethodName)
    Q_PROPERTY(ECOrderGoodsPromotionInfoModel goodsPromotionInfo READ goodsPromotionInfoValue WRITE setGoodsPromotionInfo)
    Q_PROPERTY(QString selfPickupSiteName MEMBER selfPickupSiteName)
    Q_PROPERTY(QString selfPickupSiteAddress MEMBER selfPickupSiteAddress)
    Q_PROPERTY(QVariantList invoiceInfoKeyValues READ invoiceInfoKeyValuesVariant WRITE setInvoiceInfoKeyValuesVariant)
    Q_PROPERTY(double invoiceTexAmount READ invoiceTexAmount WRITE setInvoiceTexAmount)
    Q_PROPERTY(QString invoiceTexDiscountAmount READ invoiceTexDiscountAmount WRITE setInvoiceTexDiscountAmount)
    Q_PROPERTY(double invoiceTexPaymentAmount READ invoiceTexPaymentAmount WRITE setInvoiceTexPaymentAmount)
    Q_PROPERTY(double unchangeDeliveryAmount READ unchangeDeliveryAmount WRITE setUnchangeDeliveryAmount)
    Q_PROPERTY(bool existingInvoice READ existingInvoice WRITE setExistingInvoice)
    Q_PROPERTY(QString logisticsMessage READ logisticsMessage WRITE setLogisticsMessage)
    Q_PROPERTY(qint64 logisticsMessageType READ logisticsMessageType WRITE setLogisticsMessageType)

public:
    static constexpr qint64 PreSellMode = 2; // goodsSellMode of a pre-sale order

    QString orderNo;
    QString deliveryNo;
    QString deliveryOrderId;
    qint64 orderType = 0;
    qint64 orderStatus = 0;
    bool enableDelivery = false;
    bool showListOpFooter = false;
    QString orderStatusName;
    QString deliveryTypeName;
    double paymentAmount = 0;
    QList<ECOrderGoodsModel> itemList;
    qint64 goodsSellMode = 0;
    QString preSellDeliveryDate; // list data: pre-sale shipping start, milliseconds
    QString buyerRemark;
    QString channelTypeName;
    ECColdPart<ECOrderDiscountInfoModel> discountInfo; // out of line while absent (list rows)
    ECColdPart<ECOrderDeliveryDetailModel> deliveryDetail; // out of line while absent (list rows)
    ECColdPart<ECOrderPaymentInfoModel> paymentInfo; // out of line while absent (list rows)
    ECColdPart<ECOrderFreightInsuranceInfoModel> freightInsuranceInfo; // out of line while absent (list rows)
    qint64 flagRank = 0; // 0 none, 1 red, 2 yellow, 3 green, 4 light blue, 5 dark blue
    QString flagContent;
    QString receiverName;
    QString receiverMobile;
    QString receiverAddress; // list data: the pickup address for self-pickup orders
    QString expectDeliveryTime;
    qint64 paymentStatus = 0; // 0 unpaid
    qint64 pid = 0;
    qint64 wid = 0;
    qint64 deliveryType = 0; // list data; the kinds of ECOrderDeliveryDetailModel
    qint64 channelType = 0;
    qint64 paymentType = 0;
    QString paymentTypeName;
    QString paymentMethodName;
    ECColdPart<ECOrderGoodsPromotionInfoModel> goodsPromotionInfo; // out of line while absent (list rows)
    QString selfPickupSiteName;
    QString selfPickupSiteAddress;

    // The detail-only fields (ECOrderDetailPart), read as values and set whole; a list row that
    // never gets one keeps no detail part.
    const QString &referId() const { return m_detail->referId; }
    void setReferId(const QString &value) { setDetail(&ECOrderDetailPart::referId, value); }
    qint64 orderSource() const { return m_detail->orderSource; }
    void setOrderSource(qint64 value) { setDetail(&ECOrderDetailPart::orderSource, value); }
    double deliveryAmount() const { return m_detail->deliveryAmount; }
    void setDeliveryAmount(double value) { setDetail(&ECOrderDetailPart::deliveryAmount, value); }
    double deliveryPaymentAmount() const { return m_detail->deliveryPaymentAmount; }
    void setDeliveryPaymentAmount(double value) { setDetail(&ECOrderDetailPart::deliveryPaymentAmount, value); }
    const QNCommonCellModelPtr &modificationPriceKeyValues() const { return m_detail->modificationPriceKeyValues; }
    void setModificationPriceKeyValues(const QNCommonCellModelPtr &value)
    {
        setDetail(&ECOrderDetailPart::modificationPriceKeyValues, value);
    }
    const QString &scEditFreightPrice() const { return m_detail->scEditFreightPrice; }
    void setScEditFreightPrice(const QString &value) { setDetail(&ECOrderDetailPart::scEditFreightPrice, value); }
    const QString &scEditInvoiceTexAmount() const { return m_detail->scEditInvoiceTexAmount; }
    void setScEditInvoiceTexAmount(const QString &value) { setDetail(&ECOrderDetailPart::scEditInvoiceTexAmount, value); }
    const QString &orderSourceName() const { return m_detail->orderSourceName; }
    void setOrderSourceName(const QString &value) { setDetail(&ECOrderDetailPart::orderSourceName, value); }
    const ECOrderPreSellDetailModel &preSellDetail() const { return m_detail->preSellDetail; }
    void setPreSellDetail(const ECOrderPreSellDetailModel &value) { setDetail(&ECOrderDetailPart::preSellDetail, value); }
    const QString &deliveryDiscountAmount() const { return m_detail->deliveryDiscountAmount; }
    void setDeliveryDiscountAmount(const QString &value) { setDetail(&ECOrderDetailPart::deliveryDiscountAmount, value); }
    const ECOrderBizInfoModel &bizInfo() const { return m_detail->bizInfo; }
    void setBizInfo(const ECOrderBizInfoModel &value) { setDetail(&ECOrderDetailPart::bizInfo, value); }
    const ECOrderBuyerInfoModel &buyerInfo() const { return m_detail->buyerInfo; }
    void setBuyerInfo(const ECOrderBuyerInfoModel &value) { setDetail(&ECOrderDetailPart::buyerInfo, value); }
    const QVariantMap &medicalInfoResponse() const { return m_detail->medicalInfoResponse; }
    void setMedicalInfoResponse(const QVariantMap &value) { setDetail(&ECOrderDetailPart::medicalInfoResponse, value); }
    const QString &paymentSplicing() const { return m_detail->paymentSplicing; }
    void setPaymentSplicing(const QString &value) { setDetail(&ECOrderDetailPart::paymentSplicing, value); }
    double treatedDerate() const { return m_detail->treatedDerate; }
    void setTreatedDerate(double value) { setDetail(&ECOrderDetailPart::treatedDerate, value); }
    double treatedDiscount() const { return m_detail->treatedDiscount; }
    void setTreatedDiscount(double value) { setDetail(&ECOrderDetailPart::treatedDiscount, value); }
    const QList<QNCommonCellModelPtr> &keyValues() const { return m_detail->keyValues; }
    void setKeyValues(const QList<QNCommonCellModelPtr> &value) { setDetail(&ECOrderDetailPart::keyValues, value); }
    const QList<QNCommonCellModelPtr> &sendGoodKeyValuesList() const { return m_detail->sendGoodKeyValuesList; }
    const QList<QNCommonCellModelPtr> &sendGoodDetailKeyValuesList() const { return m_detail->sendGoodDetailKeyValuesList; }
    const QList<QNCommonCellModelPtr> &invoiceInfoKeyValues() const { return m_detail->invoiceInfoKeyValues; }
    void setInvoiceInfoKeyValues(const QList<QNCommonCellModelPtr> &value)
    {
        setDetail(&ECOrderDetailPart::invoiceInfoKeyValues, value);
    }
    double invoiceTexAmount() const { return m_detail->invoiceTexAmount; }
    void setInvoiceTexAmount(double value) { setDetail(&ECOrderDetailPart::invoiceTexAmount, value); }
    const QString &invoiceTexDiscountAmount() const { return m_detail->invoiceTexDiscountAmount; }
    void setInvoiceTexDiscountAmount(const QString &value) { setDetail(&ECOrderDetailPart::invoiceTexDiscountAmount, value); }
    double invoiceTexPaymentAmount() const { return m_detail->invoiceTexPaymentAmount; }
    void setInvoiceTexPaymentAmount(double value) { setDetail(&ECOrderDetailPart::invoiceTexPaymentAmount, value); }
    double unchangeDeliveryAmount() const { return m_detail->unchangeDeliveryAmount; }
    void setUnchangeDeliveryAmount(double value) { setDetail(&ECOrderDetailPart::unchangeDeliveryAmount, value); }
    bool existingInvoice() const { return m_detail->existingInvoice; }
    void setExistingInvoice(bool value) { setDetail(&ECOrderDetailPart::existingInvoice, value); }
    const QString &logisticsMessage() const { return m_detail->logisticsMessage; }
    void setLogisticsMessage(const QString &value) { setDetail(&ECOrderDetailPart::logisticsMessage, value); }
    qint64 logisticsMessageType() const { return m_detail->logisticsMessageType; }
    void setLogisticsMessageType(qint64 value) { setDetail(&ECOrderDetailPart::logisticsMessageType, value); }
    const QString &userNickname() const { return m_detail->userNickname; }
    void setUserNickname(const QString &value) { setDetail(&ECOrderDetailPart::userNickname, value); }
    // The detail part to change in place (made on first use).
    ECOrderDetailPart &editDetail() { return m_detail.edit(); }

    const ECOrderDiscountInfoModel &discountInfoValue() const { return discountInfo.get(); }
    void setDiscountInfo(const ECOrderDiscountInfoModel &value) { discountInfo = value; }

    const ECOrderDeliveryDetailModel &deliveryDetailValue() const { return deliveryDetail.get(); }
    void setDeliveryDetail(const ECOrderDeliveryDetailModel &value) { deliveryDetail = value; }

    const ECOrderPaymentInfoModel &paymentInfoValue() const { return paymentInfo.get(); }
    void setPaymentInfo(const ECOrderPaymentInfoModel &value) { paymentInfo = value; }

    const ECOrderFreightInsuranceInfoModel &freightInsuranceInfoValue() const { return freightInsuranceInfo.get(); }
    void setFreightInsuranceInfo(const ECOrderFreightInsuranceInfoModel &value) { freightInsuranceInfo = value; }

    const ECOrderGoodsPromotionInfoModel &goodsPromotionInfoValue() const { return goodsPromotionInfo.get(); }
    void setGoodsPromotionInfo(const ECOrderGoodsPromotionInfoModel &value) { goodsPromotionInfo = value; }

    QString processStoreTitle() const { return m_processStoreTitle; }
    // Kept only in the new-retail line at scene type 1 or 6; "" otherwise.
    void setProcessStoreTitle(const QString &title);

    // "yyyy.MM.dd HH:mm:ss" of the stamp given to setCreateTime.
    QString createTime() const;
    // A stamp in seconds (milliseconds from 11 digits on). A plain number is kept as the number
    // and written out when read (a list of ten thousand orders keeps no text per order for it).
    void setCreateTime(const QString &stamp);

    // Some line is cross-border goods / has an after-sale case in progress.
    bool contentHaiTao() const;
    bool hasRightGoods() const;

    const QList<ECOrderOpListModel> &operationList() const { return m_operationList; }
    // Keeps the operations the stored permission string grants (read anew on every call) and
    // sets showListOpFooter when any is left.
    void setOperationList(const QList<ECOrderOpListModel> &operations);

    // Shipping rows, list form (flat fields) and detail form (deliveryDetail), rebuilt on every read.
    QList<QNCommonCellModelPtr> sendGoodKeyValues();
    QList<QNCommonCellModelPtr> sendGoodDetailKeyValues();
    // Stock-up and verification rows of a cycle purchase, list and detail form: always five.
    QList<QNCommonCellModelPtr> scyclePrepareVericationKeyValues() const;
    QList<QNCommonCellModelPtr> scyclePrepareVericationDetailKeyValues() const;
    QList<QNCommonCellModelPtr> loadScyclePrepareVericationKeyValues(bool isList) const;
    // Appends the three cycle rows ("配送周期", "当前期数", "送达时间").
    void cycleBuyKeyValues(QList<QNCommonCellModelPtr> &rows) const;
    static void addCommonCellModel(const QString &title, const QString &value, bool showUnderLine,
                                   const QString &type, QList<QNCommonCellModelPtr> &rows);

    bool isCyclePurchase() const { return goodsPromotionInfo->promotionType == ECOrderGoodsPromotionInfoModel::CyclePurchase; }

    // The price-edit row as the server sends it: one object (its child rows under "content").
    QVariantMap modificationPriceKeyValuesVariant() const
    {
        const QNCommonCellModelPtr &row = modificationPriceKeyValues();
        return row ? QNModelMapper::toJson(*row).toVariantMap() : QVariantMap();
    }
    void setModificationPriceKeyValuesVariant(const QVariantMap &row)
    {
        setModificationPriceKeyValues(row.isEmpty() ? nullptr : QNCommonCellModel::fromVariant(row));
    }

    QVariantList keyValuesVariant() const;
    void setKeyValuesVariant(const QVariantList &rows);
    QVariantList invoiceInfoKeyValuesVariant() const;
    void setInvoiceInfoKeyValuesVariant(const QVariantList &rows);

    bool operator==(const ECOrderModel &) const = default;

private:
    // A value equal to what the part holds changes nothing, so a default never makes the part.
    template<class T>
    void setDetail(T ECOrderDetailPart::*field, const T &value)
    {
        if (!(m_detail.get().*field == value))
            m_detail.edit().*field = value;
    }

    static constexpr qint64 NoCreateStamp = std::numeric_limits<qint64>::min();

    QString m_processStoreTitle;
    qint64 m_createStamp = NoCreateStamp;
    QString m_createTime; // the written-out time of a stamp that is no plain number
    QList<ECOrderOpListModel> m_operationList;
    ECColdPart<ECOrderDetailPart> m_detail;
};

using ECOrderModelPtr = std::shared_ptr<ECOrderModel>;
