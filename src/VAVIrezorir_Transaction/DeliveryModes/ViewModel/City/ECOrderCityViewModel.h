#pragma once
// Requests and state of every page that hands an order, one of its packages or one period of a
// cycle purchase to city delivery: the store's city-delivery settings (which decide between the
// store's delivery service and the merchant's own rider), the create request of the city
// delivery order (first or repeated dispatch, by the service or by the own rider) and, for
// cycle purchases, the periods that can be dispatched now with the merchant's choice among them.
//
// Made for a page (viewModelWithVC), so its requests carry the page's request name and die with
// it; completions run only while the view model lives, and only the latest lookup's answer is
// taken. Failures have been shown as a toast when the blocks hear of them: by the network layer
// for a failed request, by the view model for a refusal it finds itself. Missing blocks are
// skipped. Nothing is stored on the device. Main thread.

#include "ECCityThirdLogisticsModel.h"
#include "ECChangeRequest.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECOrderCityViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DeliveryCompanyPath = "ec/basicMsg/deliveryCompany";
    static constexpr QNChangeRoute CreateCityDeliveryPath{"ec/order/createCityDeliveryOrder"};

    Q_INVOKABLE explicit ECOrderCityViewModel(QObject *parent = nullptr);

    QString orderNo;
    // The package or period dispatched; empty when the whole order goes without a package.
    QString deliveryOrderId;
    bool isRecreate = false;
    bool selfDelivery = false;
    // The own rider's remark; absent on the delivery-service pages (then no "remark" is sent),
    // an empty text is sent as it is.
    std::optional<QString> remark;
    // The store's settings once a lookup succeeded; never cleared.
    std::optional<ECCityThirdLogisticsModel> cityThirdLogisticsModel;
    // Every package of the order as the page got it; for a cycle purchase one per period.
    QList<ECOrderBeatchLogisticsOrderModel> logisticsOrderList;
    // The period menu: one title per dispatchable period, then "取消".
    QStringList cyclePurchaseMenuTitles;
    // The dispatchable periods, in the order of the menu's first titles.
    QList<ECOrderBeatchLogisticsOrderModel> usePackageInfos;
    // The chosen period, when there is one.
    std::optional<ECOrderBeatchLogisticsOrderModel> currentLogisticsModel;

    // Whether the store hands city deliveries to its delivery service: NO until a lookup
    // succeeded (a failed lookup leaves the own-rider pages).
    bool openThirdLogistics() const
    {
        return cityThirdLogisticsModel && cityThirdLogisticsModel->openThirdLogistics;
    }

    // Looks the store's settings up; success gets nothing, failure the server's message (or a
    // message of its own for an answer without settings; what was held stays).
    void viewDeliveryCompanyOrderdetaiSuccessBlock(std::function<void()> successBlock,
                                                   std::function<void(const QString &message)> errorBlock);

    // The business parameters of one create request, in the order they are built.
    QVariantMap cityDeliveryParams() const;
    // Creates the city delivery order from the fields as they are now. Success gets "发单成功";
    // failure the server's message. Refused without a request (toast and errorBlock): no order
    // number, or a period menu that was built but offers no period to dispatch. An answer whose
    // "success" flag is present but false is a failure too. A lost answer is judged by the
    // packages the ship detail lists again: out with a rider, it ends as a success (with the
    // toast "网络异常，已刷新最新状态"); not, the engine's failure is shown and a resend of the same
    // dispatch keeps its request id.
    void cityDeliverySendSuccess(std::function<void(const QString &message)> successBlock,
                                 std::function<void(const QString &message)> errorBlock);

    // Builds the period menu from logisticsOrderList: the periods waiting for dispatch
    // (packageStatus 1) in list order, then "取消"; the last of them is chosen. A rebuild starts
    // from no choice, so a period chosen before never outlives the menu that offered it.
    void setUpSelectedCycleNumArray();
    // Chooses the dispatchable period at `index`; an index outside usePackageInfos changes
    // nothing.
    void setCyclePurchaseSelectedIndex(qint64 index);
    qint64 cyclePurchaseSelectedIndex() const { return m_cyclePurchaseSelectedIndex; }

    // Whether the period menu offers a period to dispatch (false before the menu was built).
    bool hasDispatchablePeriod() const { return !usePackageInfos.isEmpty(); }
    // Whether the period menu has been built on this view model.
    bool hasPeriodMenu() const { return m_periodMenuBuilt; }

    static QString noDispatchablePeriodMessage() { return QStringLiteral("暂无可配送的期数"); }

    // Whether `packages` show the dispatch of `packageId` (or, when empty, of the whole order).
    static ECChangeRequest::Found foundAfterDispatch(const QString &packageId,
                                                     const QList<ECOrderBeatchLogisticsOrderModel> &packages);

private:
    ECChangeAction m_createAction;
    qint64 m_cyclePurchaseSelectedIndex = 0;
    bool m_periodMenuBuilt = false;
    QNLatestRequest m_lookupRequests;
};
