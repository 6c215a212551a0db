/*
 * Fetches the settings of third-party city delivery, keeps the chosen period of a cycle purchase
 * and sends the dispatch of an order. For a cycle purchase setUpSelectedCycleNumArray() comes
 * first, as it fills the menu and picks the deliveryOrderId that cityDeliveryParams() later sends.
 * cityDeliverySendSuccess() refuses early what cannot be sent, and after a lost answer rereads the
 * order's packages and lets foundAfterDispatch() decide whether the dispatch was made. The network
 * callbacks hold a QPointer to the object, so an answer arriving after its end is dropped.
 */
#include "ECOrderCityViewModel.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "ECService.h"
#include "QNLog.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {
constexpr qint64 kCityWaitingPeriod = 1;
const char *const kCityNoSettingsMessage = "同城配送设置加载失败，请稍后重试";
const char *const kCityNoOrderMessage = "订单号为空，无法发单";
const char *const kCitySendFailedMessage = "发单失败";

void cityRefusalToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}
} // namespace

ECOrderCityViewModel::ECOrderCityViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// Each call takes a new ticket, so when two lookups overlap only the later one reports; the
// earlier one runs neither of its blocks.
void ECOrderCityViewModel::viewDeliveryCompanyOrderdetaiSuccessBlock(
    std::function<void()> successBlock, std::function<void(const QString &message)> errorBlock)
{
    const QNLatestRequest::Ticket generation = m_lookupRequests.next();
    QPointer<ECOrderCityViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(DeliveryCompanyPath), requestVCName(), QVariantMap(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The switch is what the page decides by; the companies' names and codes are shown and
            // sent back, their fees shown as amounts.
            static const QNModelShape::Needs needs{
                {QStringLiteral("openThirdLogistics")},
                {QStringLiteral("companyList.deliveryAmount")},
                {QStringLiteral("companyList.deliveryCompanyName"), QStringLiteral("companyList.deliveryCompanyCode")}};
            if (!QNModelShape::readable<ECCityThirdLogisticsModel>(response.data, needs)) {
                // Nothing to read: the settings held stay, and the page falls back as on a failure.
                cityRefusalToast(QString::fromUtf8(kCityNoSettingsMessage));
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kCityNoSettingsMessage));
                return;
            }
            // Set before successBlock runs, so that the block can read the new settings from the
            // view model.
            self->cityThirdLogisticsModel = QNModelMapper::map<ECCityThirdLogisticsModel>(response.data.toObject());
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // No toast is raised here, unlike for the unreadable answer above: the response's
            // message goes to the caller, and the settings held stay.
            if (errorBlock)
                errorBlock(response.message);
        });
}

// Without a deliveryOrderId the entry names the order alone, which means the whole order. A remark
// that is not set leaves its key out, while one set to an empty text is still sent.
QVariantMap ECOrderCityViewModel::cityDeliveryParams() const
{
    QVariantMap entry;
    entry.insert(QStringLiteral("orderNo"), orderNo);
    if (deliveryOrderId.length() > 0)
        entry.insert(QStringLiteral("deliveryOrderId"), deliveryOrderId);
    QVariantMap params;
    params.insert(QStringLiteral("orderList"), QVariantList{entry});
    if (remark)
        params.insert(QStringLiteral("remark"), *remark);
    params.insert(QStringLiteral("isRecreate"), isRecreate);
    params.insert(QStringLiteral("selfDelivery"), selfDelivery);
    return params;
}

void ECOrderCityViewModel::cityDeliverySendSuccess(std::function<void(const QString &message)> successBlock,
                                                   std::function<void(const QString &message)> errorBlock)
{
    // Holds errorBlock by reference, so it may be called only before this method returns; the
    // network callbacks take copies instead.
    const auto refuse = [&errorBlock](const QString &message) {
        cityRefusalToast(message);
        if (errorBlock)
            errorBlock(message);
    };
    if (orderNo.trimmed().isEmpty()) {
        refuse(QString::fromUtf8(kCityNoOrderMessage));
        return;
    }
    // A cycle purchase whose menu offers no period: sending would dispatch the whole order.
    if (m_periodMenuBuilt && !hasDispatchablePeriod()) {
        refuse(noDispatchablePeriodMessage());
        return;
    }
    const QVariantMap params = cityDeliveryParams();
    // A resend of the same dispatch (a second tap after a lost answer) is the same action.
    m_createAction.sendsBody(params);
    QPointer<ECOrderCityViewModel> self(this);
    // Copied now, since another period may be chosen while the request is under way and the reread
    // must look for the package that was sent.
    const QString order = orderNo;
    const QString package = deliveryOrderId;
    ECChangeRequest::postWithUrl(
        CreateCityDeliveryPath, requestVCName(), m_createAction.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A received answer ends the action whether it accepts or refuses, so the next send
            // counts as a new one.
            self->m_createAction.settle();
            if (ECOrderOpReply::refused(response)) {
                // The envelope said yes, so the network layer showed nothing.
                const QString message =
                    ECOrderOpReply::failureText(response, QString::fromUtf8(kCitySendFailedMessage));
                cityRefusalToast(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("发单成功"));
        },
        [self, order, package, successBlock, errorBlock](const PZNetworkResponseModel &response,
                                                         const PZNetworkError &) {
            if (!self)
                return;
            // After a lost answer the action stays open: a retry with the same body remains the
            // same action until recovery finds the dispatch made.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_createAction.settle();
            // A lost answer is judged by the packages the ship detail lists again: the package
            // (or, for a whole order, one of its packages) out with a rider is the dispatch made.
            ECChangeRequest::recover(
                self, response,
                [self, order, package](ECChangeRequest::FoundBlock found) {
                    if (self)
                        ECOrderReread::shipDetail(*self, order,
                                                  [package](const QList<ECOrderBeatchLogisticsOrderModel> &packages) {
                                                      return foundAfterDispatch(package, packages);
                                                  },
                                                  std::move(found));
                },
                [self, successBlock] {
                    self->m_createAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("发单成功"));
                },
                [errorBlock, response](const QString &lostText) {
                    if (!lostText.isEmpty())
                        cityRefusalToast(lostText);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

// With a package id the verdict rests on that package, and Unknown is given if the list lacks it.
// Without one, a single package out with a rider is enough for Made; an empty list gives NotMade.
ECChangeRequest::Found ECOrderCityViewModel::foundAfterDispatch(const QString &packageId,
                                                                const QList<ECOrderBeatchLogisticsOrderModel> &packages)
{
    constexpr qint64 kByService = 3;
    constexpr qint64 kByOwnRider = 4;
    constexpr qint64 kResendOperation = 9;
    // Asks for deliveryMethod 3 or 4, a status other than waiting, and no operation 9 in the list.
    // Method 3 with status 2 passes; the same package with operation 9 listed does not.
    const auto outWithRider = [](const ECOrderBeatchLogisticsOrderModel &package) {
        if (package.deliveryMethod != kByService && package.deliveryMethod != kByOwnRider)
            return false;
        if (package.packageStatus == kCityWaitingPeriod)
            return false;
        for (const ECOrderOpListModel &op : package.operationList()) {
            if (op.operationType == kResendOperation)
                return false;
        }
        return true;
    };
    if (!packageId.isEmpty()) {
        const ECOrderBeatchLogisticsOrderModel *package = ECOrderReread::packageById(packages, packageId);
        if (!package)
            return ECChangeRequest::Found::Unknown;
        return outWithRider(*package) ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade;
    }
    for (const ECOrderBeatchLogisticsOrderModel &package : packages) {
        if (outWithRider(package))
            return ECChangeRequest::Found::Made;
    }
    return ECChangeRequest::Found::NotMade;
}

// Periods with status 1, 2 and 1 give two menu entries plus the closing 取消, with usePackageInfos
// in the same order, so a period's menu index is also its index there. Each appended period is
// chosen in turn, which leaves the last one, here index 1, selected.
void ECOrderCityViewModel::setUpSelectedCycleNumArray()
{
    m_cyclePurchaseSelectedIndex = 0;
    // A choice from an earlier menu names a period this one may no longer offer.
    currentLogisticsModel.reset();
    deliveryOrderId.clear();
    cyclePurchaseMenuTitles.clear();
    usePackageInfos.clear();
    for (const ECOrderBeatchLogisticsOrderModel &period : logisticsOrderList) {
        if (period.packageStatus != kCityWaitingPeriod)
            continue;
        cyclePurchaseMenuTitles.append(period.packageName);
        usePackageInfos.append(period);
        setCyclePurchaseSelectedIndex(usePackageInfos.size() - 1);
    }
    // Its index equals usePackageInfos.size(), which setCyclePurchaseSelectedIndex() ignores, so
    // passing it on changes nothing.
    cyclePurchaseMenuTitles.append(QStringLiteral("取消"));
    // From now on a send is refused while hasDispatchablePeriod() is false; an order for which no
    // menu was built skips that test.
    m_periodMenuBuilt = true;
}

// Moves index, model and deliveryOrderId together; an index out of range leaves the earlier choice
// in force.
void ECOrderCityViewModel::setCyclePurchaseSelectedIndex(qint64 index)
{
    if (index < 0 || index >= usePackageInfos.size())
        return;
    m_cyclePurchaseSelectedIndex = index;
    currentLogisticsModel = usePackageInfos.at(index);
    deliveryOrderId = currentLogisticsModel->ID;
    QNLog(QStringLiteral("city delivery period chosen: %1").arg(deliveryOrderId));
}

#include "moc_ECOrderCityViewModel.cpp"
