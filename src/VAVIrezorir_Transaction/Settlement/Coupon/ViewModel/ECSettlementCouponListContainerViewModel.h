#pragma once
// The state of the coupon choice page: the settlement page's request, the tentative selection
// in use order, the selection the server last accepted, the usable and unusable coupons of the
// last preview and the info line. Every change of the selection is previewed by the server with
// the request (counter billing through the cart service, consume directly); only the number of
// coupons that combine and their order are enforced here. Owned by its page; main thread.

#include "ECCartSession.h"
#include "ECOBSettlementTotalModel.h"

struct ECConsumeSettlementResponseModel;
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class ECSettlementCouponListContainerViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(int sourceFrom MEMBER sourceFrom)
    Q_PROPERTY(QVariantMap commonRequestModel MEMBER commonRequestModel)
    // Coupon records, or their JSON objects, as the opener hands them.
    Q_PROPERTY(QVariant usedCouponList READ usedCouponListVariant WRITE setUsedCouponListVariant)

public:
    Q_INVOKABLE explicit ECSettlementCouponListContainerViewModel(QObject *parent = nullptr);
    QVariant usedCouponListVariant() const;
    void setUsedCouponListVariant(const QVariant &list);

    // The activity type of coupons in the request's declined list.
    static constexpr int kCouponActivityType = 6;

    int sourceFrom = 0;
    QVariantMap commonRequestModel;
    QList<ECOBCouponListModel> usedCouponList;
    QList<ECOBCouponListModel> preInputCouponList;
    QList<ECOBCouponListModel> validCouponList;
    QList<ECOBCouponListModel> invalidCouponList;
    QStringList titlesList;
    QString discountInfoText;
    int superposableCouponNum = 1;
    bool isUpdateLoad = false;
    bool isCouponError = false;
    double couponDiscountAmount = 0;

    // What a tap on a usable coupon does to the selection.
    enum class TapResult { Changed, Full };
    TapResult tapCoupon(const ECOBCouponListModel &coupon);

    // The request body of the next preview (and marks the first one sent).
    QVariantMap nextRequestParams();
    // Sends the preview; `completion` gets whether it succeeded. Answers older than the latest
    // request are dropped.
    void requestCouponListInfoWithCompletionBlock(std::function<void(bool success)> completion);
    // Applies a preview answer: the lists, the selection and the info line. Answers whether
    // the server took the selection (false: it refused it and the selection was dropped).
    bool applyOpenBillAnswer(const ECOBSettlementTotalModel &answer, QString *refusal);

    // Titles and, when the selection is empty, the coupons the answer marks selected.
    void readyForDataSource();
    // The info line for a selection of `count` coupons taking off `totalDiscount`, in the
    // currency of the billing's session (the app's without one).
    QString getFullDiscountInfoWithCouponCount(qsizetype count, double totalDiscount) const;
    // The result handed to the deduction block on confirm.
    QVariantMap confirmResult() const;

    // Applies a consume preview answer: lists, selection, info line; one coupon at a time.
    void applyConsumeAnswer(const ECConsumeSettlementResponseModel &answer);

    // The billing session a counter sale's coupons are priced in (set by the page).
    std::shared_ptr<ECCartSession> cartSession;

private:
    QVariantMap nextConsumeRequestParams();
    void sendPreview(std::function<void(bool success)> completion);
    void sendConsumePreview(std::function<void(bool success)> completion);

    QNLatestRequest m_requests;
    // A refused selection is asked again once without coupons; a second refusal stops there.
    bool m_retriedAfterRefusal = false;
};
