#pragma once
// How every page that sends coupons in a batch presents the result, in this order: over the
// limits only a toast ("超过客户和优惠券数量上限"); a background task an alert whose "查看任务"
// opens the task record centre ("温馨提示" while the running tasks are at their limit, else
// "任务发起成功"); a send done at once "操作完成" with "查看明细" for the failed sends, or
// "优惠券赠送成功" whose "确认" goes back to the stack's first page. Each alert also closes on a
// tap outside it. GUI thread; holds the page weakly.

#include "ECBatchSendCouponsDataModel.h"

class QWidget;

class ECBatchSendCouponsResultAlert
{
public:
    static void present(QWidget *page, const ECBatchSendCouponsDataModel &result);
};
