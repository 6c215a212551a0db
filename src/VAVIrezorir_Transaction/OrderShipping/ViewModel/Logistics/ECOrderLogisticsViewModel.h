#pragma once
// The logistics form's state and requests: the delivery way, the express company with its bill
// type, the electronic-waybill service and chosen type, the remaining quota, the sender address
// and the waybill number; the rows the form shows for that state and their height; the default
// express, service and quota queries; and the check a host runs before it sends. Hosts read the
// values from here to build their ship or retry request. Made for the form page
// (viewModelWithVC), whose request name its requests carry, so they are cancelled with the page.
// Widgets-free; main thread; replies arrive on the main thread, and a service or quota reply for
// a company no longer in force is dropped.

#include "ECExpressQuantityModel.h"
#include "ECExpressServiceModel.h"
#include "ECExpressesModel.h"
#include "ECShippAddressModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ECOrderLogisticsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryDefaultExpressApi = "VAVIrezorir.order.queryDefaultExpress";
    static constexpr const char *QueryExpressServiceApi = "VAVIrezorir.order.queryExpressService";
    static constexpr const char *QueryExpressQuantityApi = "VAVIrezorir.order.queryExpressQuantity";

    // Row keys, in the order the rows may appear.
    static inline const QString DeliveryWayRow = QStringLiteral("deliveryWay");
    static inline const QString CourierCompanyRow = QStringLiteral("courierCompany");
    static inline const QString ServiceTypeRow = QStringLiteral("serviceType");
    static inline const QString ShippingAddressRow = QStringLiteral("shippingAddress");
    static inline const QString CourierNumberRow = QStringLiteral("courierNumber");

    // Bill types of the form (not the company's billTypeId).
    static constexpr quint64 BillTypeNone = 0;
    static constexpr quint64 BillTypeQuota = 1;    // electronic waybill from a quota
    static constexpr quint64 BillTypeElectronic = 2; // electronic waybill without a quota
    static constexpr quint64 BillTypeTyped = 3;    // the merchant types or scans the number

    static constexpr double kRowHeight = 50;
    static constexpr double kTopSpaceHeight = 15;
    static constexpr double kNoTopSpaceHeight = 0.01;
    // Waybill numbers hold at most this many UTF-16 units.
    static constexpr qsizetype kSacnNoMaxLength = 32;

    using DataBlock = std::function<void(const QJsonValue &data)>;
    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECOrderLogisticsViewModel(QObject *parent = nullptr);
    ~ECOrderLogisticsViewModel() override;

    // Channel of the companies the picker lists; passed on unchanged.
    quint64 expressChannel = 2;
    // Run after every row rebuild.
    std::function<void()> logisticsTypeBlock;
    // Height of the form in points: rows × 50 plus the top space, until the page measures it.
    double viewHeitht = 0;
    // A 15-point grey space above the rows.
    bool shoTopSpace = false;
    // Row keys in display order.
    QStringList cellTypes;
    // Title of the first row; "发货方式" is shown while it is empty.
    QString deliverywayTitle;
    // Entries of the service-type menu (type names, then "取消"); empty with fewer than two types.
    QStringList servicesTitles;
    // Remaining quota of the company; absent until a quota reply arrived.
    std::optional<ECExpressQuantityModel> quantityModel;
    // The sender address; never absent (an empty record until one is loaded or chosen).
    ECShippAddressModel shippAddressModel;
    // The waybill number, typed or scanned.
    QString sacnNo;

    quint64 logisticsbillType() const { return m_logisticsbillType; }
    // Rebuilds the rows.
    void setLogisticsbillType(quint64 type);
    // 0 the first delivery-way entry ("需要物流"), 1 the second ("无需物流").
    qint64 logisticsSignType() const { return m_logisticsSignType; }
    // Rebuilds the rows.
    void setLogisticsSignType(qint64 type);
    // Entries of the delivery-way menu, the last one "取消".
    QStringList orderMenuTitles() const;
    void setOrderMenuTitles(const QStringList &titles) { m_orderMenuTitles = titles; }
    bool isDistribution() const { return m_isDistribution; }
    // On: "需要物流", "取消"; off: "需要物流", "无需物流", "取消".
    void setIsDistribution(bool on);

    // The chosen company; absent until one is chosen or loaded.
    const std::optional<ECExpressesModel> &expressesModel() const { return m_expressesModel; }
    // Stores the company, sets the bill type from its billTypeId and clears the service.
    void setExpressesModel(const std::optional<ECExpressesModel> &company);
    // The company's electronic-waybill service with the chosen type in selServiceType.
    const std::optional<ECExpressServiceModel> &serviceModel() const { return m_serviceModel; }
    // One type is chosen at once; two or more fill servicesTitles and leave the choice open.
    void setServiceModel(const std::optional<ECExpressServiceModel> &service);
    // Chooses entry `index` of the service's types; false when there is no such entry.
    bool selectServiceTypeAtIndex(qsizetype index);

    // The form's bill type for a company's billTypeId: 1 → 3, 2 → 1, 3 → 2, anything else 0.
    static quint64 billTypeForCompany(qint64 billTypeId);
    // Sets cellTypes and viewHeitht by the current state, then runs logisticsTypeBlock.
    void upCellType();

    // The three requests. Success gets the reply's data, failure the reply's message. The
    // default reply sets the sender address and the company; a service reply becomes the service
    // and a quota reply the quota (both only while their company is still the one in force).
    void queryDefaultExpressSuccessBlock(DataBlock successBlock, MessageBlock errorBlock);
    void queryExpressServiceSuccessBlock(DataBlock successBlock, MessageBlock errorBlock);
    void queryExpressQuantitySuccessBlock(DataBlock successBlock, MessageBlock errorBlock);

    // The first problem that keeps the form from being sent; empty when there is none.
    QString validationMessage() const;
    // Toasts the first problem and answers false; true when there is none.
    bool valiuelogisticsSign() const;

    // The waybill field's text after replacing `length` units at `location` with `replacement`:
    // the edit is applied where it happens, and only the inserted text is cut so that the
    // result keeps at most kSacnNoMaxLength units (never splitting a surrogate pair). `cut` says
    // whether anything was cut. A range outside the text is clamped to it.
    static QString editedSacnNo(const QString &current, qsizetype location, qsizetype length,
                                const QString &replacement, bool *cut);

    // The bodies of the service and quota queries for the company in force.
    QVariantMap serviceParams() const;
    QVariantMap quantityParams() const;

private:
    // Posts a query about the company in force; `apply` takes a reply object only while that
    // company is still the one in force, and a reply that is no object fails with `formatError`.
    void queryForCompany(const char *api, const QVariantMap &params, const QString &formatError, const QMetaObject &model,
                         std::function<void(const QJsonObject &data)> apply, DataBlock successBlock,
                         MessageBlock errorBlock);

    quint64 m_logisticsbillType = BillTypeNone;
    qint64 m_logisticsSignType = 0;
    QStringList m_orderMenuTitles;
    bool m_isDistribution = false;
    std::optional<ECExpressesModel> m_expressesModel;
    std::optional<ECExpressServiceModel> m_serviceModel;
    // Bumped with every change of company: a service or quota reply of an earlier company is
    // dropped.
    QNLatestRequest m_companyRequests;
};
