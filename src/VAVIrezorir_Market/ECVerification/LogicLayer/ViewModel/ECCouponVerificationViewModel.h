#pragma once
// The verification itself ("ec/coupon/consumeCoupon"): sends `code` under its page's request
// name (cancelled with that page), without the network layer's error toast. A consume can be
// asked once at a time; a second ask while one is under way is ignored. The consume is a change
// done once (ECChangeRequest): it carries its action's request id, kept while the same code is
// sent again after a lost answer, and a lost answer is judged by asking whether the code can
// still be verified. Owned by its page; GUI thread; no widgets.

#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECCouponVerificationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute kConsumePath{"ec/coupon/consumeCoupon"};

    using TextBlock = std::function<void(const QString &text)>;

    Q_INVOKABLE explicit ECCouponVerificationViewModel(QObject *parent = nullptr);

    QString code;

    // Success gets "核销成功"; error the server's message, or "核销失败，请重试" for an answer that
    // succeeded with data false.
    void consumeCouponSuccessBlock(TextBlock successBlock, TextBlock errorBlock);
    bool isConsuming() const { return m_consuming; }
    // The engine's answer of the latest consume that failed, for the page's recovery.
    PZNetworkResponseModel lastFailure;
    // After a lost answer: asks whether `code` can still be verified. Yes: NotMade; a refusal
    // of the server (the code is used now): Made; no answer: Unknown.
    void rereadConsumed(ECChangeRequest::FoundBlock found);
    void settle() { m_action.settle(); }

private:
    bool m_consuming = false;
    ECChangeAction m_action;
};
