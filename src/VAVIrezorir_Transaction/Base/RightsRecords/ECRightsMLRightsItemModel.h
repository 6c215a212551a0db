#pragma once
// One order line of a merchant-started refund: what the server says of it (prices, quantity
// bounds, the after-sale types it takes, the amount it grants, its promotion marks) and what the
// merchant made of it on the page (selection, chosen type, quantity, typed amount and which of
// them he changed last). Amounts are doubles; the two amount texts the server grants are kept
// as "%.2f" text and compared in whole cents. A value filled by the model mapper; main thread.
//
// Some fields follow rules when set (the mapper sets them the same way):
// - maxPrice and applyAmount store their number as "%.2f" ("" or missing gives "0.00");
//   applyAmount then moves the shown amount: an empty shown amount or a last change of the
//   quantity takes the server's amount, else the server's amount only lowers it;
// - rightsTypeList keeps the chosen type when the new list has its code, else chooses the first;
// - bizInfoList marks a gift (first mark bizType 32, subBizType 1);
// - bizInfo names the promotion notice (bizType 12 "N元N件", 13 "优惠套装").

#include "ECRightsMLRightsItemGoodsDiscountInfoModel.h"
#include "ECRightsMLRightsItemRightsTypeModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

struct ECRightsMLRightsItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(qint64 amountEditable MEMBER amountEditable)
    Q_PROPERTY(ECRightsMLRightsItemGoodsDiscountInfoModel goodsDiscountInfo MEMBER goodsDiscountInfo)
    Q_PROPERTY(double originalPrice MEMBER originalPrice)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(qint64 goodsSellMode MEMBER goodsSellMode)
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(qint64 goodsSourceType MEMBER goodsSourceType)
    Q_PROPERTY(qint64 rightsSkuNum MEMBER rightsSkuNum)
    Q_PROPERTY(qint64 minRightsSkuNum MEMBER minRightsSkuNum)
    Q_PROPERTY(qint64 maxRightsSkuNum MEMBER maxRightsSkuNum)
    Q_PROPERTY(QString skuBarCode MEMBER skuBarCode)
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qint64 skuNum MEMBER skuNum)
    Q_PROPERTY(qint64 rightsOrderId MEMBER rightsOrderId)
    Q_PROPERTY(double skuAmount MEMBER skuAmount)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(double paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(double shouldPaymentAmount MEMBER shouldPaymentAmount)
    Q_PROPERTY(double totalDiscountAmount MEMBER totalDiscountAmount)
    Q_PROPERTY(QString refundDetail MEMBER refundDetail)
    Q_PROPERTY(QString lastRefundGoodsDetail MEMBER lastRefundGoodsDetail)
    Q_PROPERTY(QString maxPrice READ maxPrice WRITE setMaxPrice)
    Q_PROPERTY(QString applyAmount READ applyAmount WRITE setApplyAmount)
    Q_PROPERTY(QList<ECRightsMLRightsItemRightsTypeModel> rightsTypeList READ rightsTypeList WRITE setRightsTypeList)
    Q_PROPERTY(bool alreadyRights MEMBER alreadyRights)
    Q_PROPERTY(QVariantList bizInfoList READ bizInfoList WRITE setBizInfoList)
    Q_PROPERTY(QVariantMap bizInfo READ bizInfo WRITE setBizInfo)
    Q_PROPERTY(bool rightsNumEditable MEMBER rightsNumEditable)
    Q_CLASSINFO("qn.key.ID", "id|orderItemId")

public:
    // lastEditType: what the merchant changed last on the line.
    static constexpr quint64 EditSelection = 0;
    static constexpr quint64 EditQuantity = 1;
    static constexpr quint64 EditAmount = 2;

    qint64 rightsStatus = 0;
    qint64 amountEditable = 0;
    ECRightsMLRightsItemGoodsDiscountInfoModel goodsDiscountInfo;
    double originalPrice = 0;
    double price = 0;
    qint64 goodsSellMode = 0;
    qint64 ID = 0;
    qint64 goodsSourceType = 0;
    qint64 rightsSkuNum = 0;
    qint64 minRightsSkuNum = 0;
    qint64 maxRightsSkuNum = 0;
    QString skuBarCode;
    QString goodsTitle;
    QString imageUrl;
    qint64 skuNum = 0;
    qint64 rightsOrderId = 0;
    double skuAmount = 0;
    double totalAmount = 0;
    double paymentAmount = 0;
    double shouldPaymentAmount = 0;
    double totalDiscountAmount = 0;
    QString refundDetail;
    QString lastRefundGoodsDetail;
    // The refund amount shown and typed; empty: none.
    QString edditApplyAmount;
    std::optional<ECRightsMLRightsItemRightsTypeModel> selectRightsTypeModel;
    bool alreadyRights = false;
    bool isSelect = false;
    bool isGift = false;
    QString bizInfoTost;
    bool isLinkGoods = false;
    bool isEdited = false;
    bool isEditedRightsSkuNum = false;
    bool rightsNumEditable = false;
    quint64 lastEditType = EditSelection;

    // The quantity chosen, else the one the server proposes; -1 sets "not chosen".
    qint64 editRightsSkuNum() const { return m_editRightsSkuNum >= 0 ? m_editRightsSkuNum : rightsSkuNum; }
    void setEditRightsSkuNum(qint64 quantity) { m_editRightsSkuNum = quantity; }

    QString maxPrice() const { return m_maxPrice; }
    void setMaxPrice(const QString &value);
    QString applyAmount() const { return m_applyAmount; }
    void setApplyAmount(const QString &value);
    const QList<ECRightsMLRightsItemRightsTypeModel> &rightsTypeList() const { return m_rightsTypeList; }
    void setRightsTypeList(const QList<ECRightsMLRightsItemRightsTypeModel> &types);
    QVariantList bizInfoList() const { return m_bizInfoList; }
    void setBizInfoList(const QVariantList &marks);
    QVariantMap bizInfo() const { return m_bizInfo; }
    void setBizInfo(const QVariantMap &mark);

    bool operator==(const ECRightsMLRightsItemModel &) const = default;

private:
    qint64 m_editRightsSkuNum = -1;
    QString m_maxPrice;
    QString m_applyAmount;
    QList<ECRightsMLRightsItemRightsTypeModel> m_rightsTypeList;
    QVariantList m_bizInfoList;
    QVariantMap m_bizInfo;
};

using ECRightsMLRightsItemPtr = std::shared_ptr<ECRightsMLRightsItemModel>;
