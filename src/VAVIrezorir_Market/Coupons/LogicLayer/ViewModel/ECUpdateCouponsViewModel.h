#pragma once
// The coupon form's requests and checks: add, update and the detail of the coupon to edit,
// each under the page's request name (cancelled with the page; the request layer shows a
// failure's message), and the field checks that give the first error text. Today's day
// boundaries come from the app's clock. Owned by its page; main thread.

#include "ECAddMerchantCouponDataModel.h"
#include "ECChangeRequest.h"
#include "ECCouponsManagePageListModel.h"
#include "ECUpdateCouponsRequestModel.h"
#include "NSDecimalNumber_QNExtension.h"
#include "QNBaseViewModel.h"

#include <functional>
#include <optional>

class ECUpdateCouponsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SaveCompleteBlock = std::function<void(bool success)>;
    using DetailCompleteBlock = std::function<void(const ECCouponsManagePageListModel &record)>;
    using FailBlock = std::function<void()>;
    // The message to show; empty when the request layer has shown the server's already.
    using DetailFailBlock = std::function<void(const QString &message)>;
    static constexpr const char *kMalformedDetailMessage = "优惠券信息读取失败，请稍后重试";

    static constexpr QNChangeRoute kAddApi{"ZODud.couponsManage.addMerchantCoupon"};
    static constexpr QNChangeRoute kUpdateApi{"ZODud.couponsManage.updateMerchantCoupon"};
    static constexpr const char *kDetailApi = "ZODud.couponsManage.queryMerchantCouponDetail";
    // Read again after a lost answer of an add: the newest valid coupons.
    static constexpr const char *kListApi = "ZODud.couponsManage.queryMerchantCouponList";

    Q_INVOKABLE explicit ECUpdateCouponsViewModel(QObject *parent = nullptr);

    // Today 00:00:00 and 23:59:59 local time, in ms.
    static double currentStartTimeStamp();
    static double currentExpireTimeStamp();

    // Each block runs at most once, on the main thread; none after the view model is gone.
    // Both go through the change road: the same form sent again carries the same request id; a
    // lost answer is judged by the coupon read again (the detail after an update, the newest
    // valid coupons after an add) and a save found made completes as one answered.
    void requestAPIAddMerchantCoupon(const ECUpdateCouponsRequestModel &request, SaveCompleteBlock completeBlock,
                                     FailBlock errorBlock);
    void requestAPIUpdateMerchantCoupon(const ECUpdateCouponsRequestModel &request, SaveCompleteBlock completeBlock,
                                        FailBlock errorBlock);
    // An answer without a coupon object fails with kMalformedDetailMessage.
    void requestAPIQueryMerchantCouponDetail(qint64 cardTemplateId, DetailCompleteBlock completeBlock,
                                             DetailFailBlock errorBlock);

    // The first failing create check's text; empty when the input is valid. Empty number
    // fields read 0 (stock, limit) and -1 (day counts).
    static QString validParamsWithName(const QString &name, const std::optional<QNDecimalNumber> &cashTicketCondition,
                                       const std::optional<QNDecimalNumber> &cashTicketAmt, qint64 stock,
                                       qint64 userTakeLimit, qint64 expireDateType, qint64 startDayCount,
                                       qint64 expDayCount);
    // The edit check: only the valid days of a style 2 coupon.
    static QString validParamsWithExpireDateType(qint64 expireDateType, qint64 expDayCount);

    // The add data of the last successful add (kept only to be read).
    ECAddMerchantCouponDataModel addData;

private:
    void postSave(const QNChangeRoute &api, const ECUpdateCouponsRequestModel &request, SaveCompleteBlock completeBlock,
                  FailBlock errorBlock, bool isAdd);
    void rereadAfterUpdate(const ECUpdateCouponsRequestModel &request, ECChangeRequest::FoundBlock found);
    void rereadAfterAdd(const ECUpdateCouponsRequestModel &request, ECChangeRequest::FoundBlock found);
};
