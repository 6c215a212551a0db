#pragma once
// The verification itself ("ec/coupon/consumeCoupon"): sends `code` under its page's request
// name (cancelled with that page), without the network layer's error toast. A consume can be
// asked once at a time; a second ask while one is under way is ignored. Owned by its page; GUI
// thread; no widgets.

#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECCouponVerificationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kConsumePath = "ec/coupon/consumeCoupon";

    using TextBlock = std::function<void(const QString &text)>;

    Q_INVOKABLE explicit ECCouponVerificationViewModel(QObject *parent = nullptr);

    QString code;

    // Success gets "核销成功"; error the server's message, or "核销失败，请重试" for an answer that
    // succeeded with data false.
    void consumeCouponSuccessBlock(TextBlock successBlock, TextBlock errorBlock);
    bool isConsuming() const { return m_consuming; }

private:
    bool m_consuming = false;
};
