#pragma once
// The coupon-sending engine of the customer pages: the choice of coupons with its limits (at most
// 100 coupons in all, at most 10 different ones), and the two sends: a batch send of the chosen
// coupons to the chosen customers ("VAVIrezorir.customer.batchSendCoupon"), and a guide task's
// send to the customers the task appoints ("ZODud.guideTask.sendAppointCustomerMsgNew").
//
// Calling order: the page sets cyclicQuestId or bizType when it sets up; right before a send it
// fills couponList (fillCouponList), widList and guidewid, then calls a send. A send started
// while another of this view model is still on its way is dropped, so a double tap on the send
// button sends once. Each page makes its own instance (viewModelWithVC), whose requests go with
// the page. Main thread; completions on the main thread, never after the view model is gone.

#include "ECStoreContext.h"
#include "ECBatchSendCouponsDataModel.h"
#include "ECFaceSendDataModel.h"
#include "ECSendCouponsPageListModel.h"
#include "PZNetworkResponseModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QVariantMap>

#include <functional>

class ECBatchSendCouponsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    ECStoreContext store; // the store the page works for: its guide side and guide
    using BatchSuccessBlock = std::function<void(const ECBatchSendCouponsDataModel &result)>;
    using AppointSuccessBlock = std::function<void(const PZNetworkResponseModel &response)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    static constexpr qint64 kMaxCoupons = 100;
    static constexpr qint64 kMaxCouponKinds = 10;
    static constexpr int kStoreChannel = 945;
    static constexpr int kGuideChannel = 944;

    Q_INVOKABLE explicit ECBatchSendCouponsViewModel(QObject *parent = nullptr);

    // The chosen coupons, in the order first chosen; shared with the pages that hold them.
    ECSendCouponsRows &selectCouponsMArr() { return m_selectCouponsMArr; }
    void setSelectCouponsMArr(const ECSendCouponsRows &rows) { m_selectCouponsMArr = rows; }
    // Sum of the chosen counts, and the number of chosen coupons.
    qint64 couponsNum() const;
    qint64 couponsClassNum() const;
    // After a stepper set the coupon's new checkNumber and isAddCoupons: whether the change
    // stands. A refused increase has shown its toast; the caller takes the increase back.
    bool changeCouponsNumEventWithModel(const ECSendCouponsRow &model);

    // What is sent: {"cardTemplateId", "number"} per chosen coupon, and the customers' wids.
    QList<QVariantMap> couponList;
    QList<qint64> widList;
    // The sending guide's wid; 0 when the signed-in user is no shopping guide.
    qint64 guidewid = 0;
    // The guide task the send counts for; 0 for none.
    qint64 cyclicQuestId = 0;
    // The entry the sending page was opened from (1 the store's customers, 2 a guide's); 0 else.
    qint64 bizType = 0;

    // couponList from these coupons (those with a count of at least 1).
    void fillCouponList(const ECSendCouponsRows &coupons);
    // The channel code of a batch send for this view model's bizType and the signed-in user.
    int acquireChannel() const;
    bool isSending() const { return m_sending; }

    void batchIssueCouponSuccessBlock(BatchSuccessBlock successBlock, ErrorBlock errorBlock);
    void batchIssueCouponForAppointCustomerSuccessBlock(AppointSuccessBlock successBlock, ErrorBlock errorBlock);

    // Face to face: the QR codes that hand the chosen coupons (selectCouponsMArr) to the customer
    // who scans them ("ec/guideCoupon/getGuideSendCouponsQrCode"). A success replaces qrCodes and
    // calls the block with true; a failure (its toast shown) calls the error block. An answer to
    // an earlier request that arrives after a later one is dropped.
    QList<ECFaceSendQRCodesModel> qrCodes;
    void getGuideSendCouponsQrCodeCycliQuestID(qint64 cyclicQuestId, qint64 tapType, std::function<void(bool)> successBlock,
                                               ErrorBlock errorBlock);

private:
    ECSendCouponsRows m_selectCouponsMArr;
    bool m_sending = false;
    QNLatestRequest m_qrRequests;
};
