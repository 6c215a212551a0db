#pragma once
// One package (logistics order) of an order: the element of the ship-detail answer's package
// list and of the delivery and package-info records. The order pages read its waybill number as
// the order's delivery number; a logistics cancellation sends its id, reference id and waybill
// number; the package, city-delivery, cycle-purchase and retry pages read the rest. Two reads
// derive: expectDeliveryTime ("等待配送" while none is known) and operationList, which keeps on
// every write only the operations the signed-in user's permissions offer. A value filled by the
// model mapper; main thread.

#include "ECOrderGoodsModel.h"
#include "ECOrderOpListModel.h"
#include "ECShippAddressModel.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"
#include "QNPermissionCodes.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QJsonArray>

#include <optional>

struct ECOrderBeatchLogisticsOrderModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString deliveryCompanyName MEMBER deliveryCompanyName)
    Q_PROPERTY(QString deliveryCompanyCode MEMBER deliveryCompanyCode)
    Q_PROPERTY(qint64 deliveryMethod MEMBER deliveryMethod)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(QString deliveryNo MEMBER deliveryNo)
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString referId MEMBER referId)
    Q_PROPERTY(bool isSplitPackage MEMBER isSplitPackage)
    Q_PROPERTY(QList<ECOrderGoodsModel> itemList MEMBER itemList)
    Q_PROPERTY(qint64 packageNum MEMBER packageNum)
    Q_PROPERTY(qint64 packageStatus MEMBER packageStatus)
    Q_PROPERTY(QString deliveryTime MEMBER deliveryTime)
    Q_PROPERTY(QString expectDeliveryTime READ expectDeliveryTime WRITE setExpectDeliveryTime)
    Q_PROPERTY(QString packageName MEMBER packageName)
    Q_PROPERTY(QString deliveryRemark MEMBER deliveryRemark)
    Q_PROPERTY(bool needRepeatDelivery MEMBER needRepeatDelivery)
    Q_PROPERTY(QList<ECOrderOpListModel> operationList READ operationList WRITE setOperationList)
    Q_PROPERTY(QJsonArray keyValues READ keyValuesJson WRITE setKeyValuesJson)
    Q_PROPERTY(QJsonArray parcelKeyValues READ parcelKeyValuesJson WRITE setParcelKeyValuesJson)
    Q_PROPERTY(qint64 logisticsStatus MEMBER logisticsStatus)
    Q_PROPERTY(QString logisticsMessage MEMBER logisticsMessage)
    Q_PROPERTY(QString billType MEMBER billType)
    Q_PROPERTY(QString expressServiceType MEMBER expressServiceType)
    Q_PROPERTY(QString senderAddress MEMBER senderAddress)
    Q_PROPERTY(ECShippAddressModel logisticsSender MEMBER logisticsSender)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    // How the package travels.
    static constexpr qint64 DeliveryMethodExpress = 1;
    static constexpr qint64 DeliveryMethodNoLogistics = 2;
    static constexpr qint64 DeliveryMethodCityRider = 3;
    static constexpr qint64 DeliveryMethodCityMerchant = 4;
    // packageStatus 2: shipped; 0 and 1: not yet.
    static constexpr qint64 PackageStatusShipped = 2;

    QString deliveryCompanyName;
    QString deliveryCompanyCode;
    qint64 deliveryMethod = 0;
    qint64 deliveryType = 0; // carried as sent
    QString deliveryNo;      // waybill number
    QString ID;              // the package's id ("deliveryId" of the cancel and retry requests)
    QString referId;         // reference id; a self-pickup package's self-pickup order id
    bool isSplitPackage = false;
    QList<ECOrderGoodsModel> itemList; // the goods in the package, with their deliverySkuNum
    qint64 packageNum = 0;             // in a cycle purchase: the period number
    qint64 packageStatus = 0;
    QString deliveryTime; // time stamp text
    QString packageName;
    QString deliveryRemark;
    bool needRepeatDelivery = false;
    QList<QNCommonCellModelPtr> keyValues;
    QList<QNCommonCellModelPtr> parcelKeyValues;
    // Express packages fail in 2, 6 and 7; city-delivery packages in 5, 6 and 40.
    qint64 logisticsStatus = 0;
    QString logisticsMessage;
    QString billType;           // carried as sent
    QString expressServiceType; // carried as sent
    QString senderAddress;      // carried as sent
    ECShippAddressModel logisticsSender; // an electronic waybill's sender; the retry form starts from it

    // "等待配送" while the stored text is null-like (absent, "null", "<null>", "(null)", "").
    QString expectDeliveryTime() const;
    void setExpectDeliveryTime(const QString &text) { m_expectDeliveryTime = text; }
    // The time as the server sent it (empty while none is known).
    QString expectDeliveryTimeStored() const { return m_expectDeliveryTime; }

    const QList<ECOrderOpListModel> &operationList() const { return m_operationList; }
    // Keeps, in order, the operations without a permission code and those whose code is one of
    // the codes of the stored permission string (";" or "," between them; a code listing several
    // needs them all). A code merely inside a longer stored one grants nothing. Only an interface gate: the server checks every
    // operation's right again.
    void setOperationList(const QList<ECOrderOpListModel> &operations);

    // While one lives on this thread, the writes above read the stored permissions once, when
    // the first of them needs them, instead of at every write: for a reader of many packages
    // at a time, during which the permissions cannot change. Scoped; nests.
    class PermissionsOnce
    {
    public:
        PermissionsOnce();
        ~PermissionsOnce();
        PermissionsOnce(const PermissionsOnce &) = delete;
        PermissionsOnce &operator=(const PermissionsOnce &) = delete;

    private:
        friend struct ECOrderBeatchLogisticsOrderModel;
        std::optional<QNPermissionCodes::Granted> m_granted;
        PermissionsOnce *m_outer = nullptr;
    };

    // The permission text the operations are filtered against, as stored now.
    static QString storedPermissions();

    QJsonArray keyValuesJson() const;
    void setKeyValuesJson(const QJsonArray &rows);
    QJsonArray parcelKeyValuesJson() const;
    void setParcelKeyValuesJson(const QJsonArray &rows);

    bool operator==(const ECOrderBeatchLogisticsOrderModel &) const = default;

private:
    QString m_expectDeliveryTime;
    QList<ECOrderOpListModel> m_operationList;
};
