#pragma once
// The detail of one verified code ("ec/coupon/getCouponByCode"): the server's rows of `code` in
// sections, as the check shows them. The network layer toasts a failure. Owned by its page; GUI
// thread; no widgets.

#include "ECCouponVerificationModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>

class ECVerificationHistoryDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kDetailPath = "ec/coupon/getCouponByCode";

    Q_INVOKABLE explicit ECVerificationHistoryDetailViewModel(QObject *parent = nullptr);

    QString code;

    QList<QNCommonCellSection> &dataSections() { return m_sections; }
    const QList<QNCommonCellSection> &dataSections() const { return m_sections; }

    // Loads the rows of `code`; the block gets whether they were loaded. A malformed answer
    // loads nothing.
    void requestDetailCompleteBlock(std::function<void(bool loaded)> completeBlock);

private:
    QList<QNCommonCellSection> m_sections;
    QNLatestRequest m_requests;
};
