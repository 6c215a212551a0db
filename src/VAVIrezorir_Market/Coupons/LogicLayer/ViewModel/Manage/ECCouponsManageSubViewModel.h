#pragma once
// The service of one tab of the coupon management list: pages of ten coupons of `status`
// (5 valid, 6 expired) kept in the inherited dataList, one shared record per row
// (ECCouponsManagePageListModelPtr) that the card actions edit in place; the stock change and
// the deletion of one coupon. Only the answer to the latest list request is applied; a failed or
// malformed answer keeps the rows (a malformed one shows a message). Requests go out under the
// page's request name, so they end with the page. A stock change or deletion whose answer is
// lost keeps its request id for the resend of the same change; lastFailure holds the answer for
// the page to read the list again. Widgets-free; main thread.

#include "ECCouponsManagePageListModel.h"
#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECCouponsManageSubViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "ZODud.couponsManage.queryMerchantCouponList";
    static constexpr QNChangeRoute StockApi{"ZODud.couponsManage.updateMerchantCouponStock"};
    static constexpr QNChangeRoute DeleteApi{"ZODud.couponsManage.deleteMerchantCoupon"};

    Q_INVOKABLE explicit ECCouponsManageSubViewModel(QObject *parent = nullptr);
    ~ECCouponsManageSubViewModel() override;

    qint64 status = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // {"pageNum": the page, "pageSize": 10}.
    QVariantMap getPageBeanParamIsHeader(bool isHeader) const;

    // completion(true) once the server took the signed change.
    void requestAPIUpdateMerchantCouponStockWithCardTemplateId(qint64 cardTemplateId, qint64 stockChange,
                                                               std::function<void(bool)> completeBlock,
                                                               std::function<void()> errorBlock);
    // completion(the answer's success flag); a refusal's reason (when not empty) is toasted here.
    void requestAPIDeleteMerchantCouponWithCardTemplateId(qint64 cardTemplateId, std::function<void(bool)> completeBlock,
                                                          std::function<void()> errorBlock);

    ECCouponsManagePageListModelPtr couponAt(qsizetype row) const;
    // The row showing this very record now; -1 when it is no longer listed.
    qsizetype rowOfCoupon(const ECCouponsManagePageListModel *coupon) const;
    // Takes the deleted coupon out of the rows: this very record, or the row a refresh made for the
    // same coupon meanwhile. The row it held, -1 when neither is listed.
    qsizetype removeCoupon(const ECCouponsManagePageListModel *coupon);

    // The signed stock change a stock dialog's answer asks for: +amount, or -amount capped at the
    // stock, so the stock never goes below 0.
    static qint64 stockChangeFor(bool increase, qint64 amount, qint64 stock);

    PZNetworkResponseModel lastFailure;
    // A re-read found the change made: the next one is a new action.
    void settleStock() { m_stockAction.settle(); }
    void settleDelete() { m_deleteAction.settle(); }

private:
    QNLatestRequest m_requests;
    ECChangeAction m_stockAction;
    ECChangeAction m_deleteAction;
};
