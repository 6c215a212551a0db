#pragma once
// The customer picker while the screens walk runs: the customer module does not build its
// picker page, so the walk registers this page under the picker's class name (only while no
// real picker is registered). Opened by name through the customer target's "SelectCustomer",
// it answers as a user choosing the sandbox's member with points and coupons would, then
// leaves the stack. A step may name another customer for the next pick only (setNextPick);
// the picks after it choose the member again. GUI thread.

#include <QVariantMap>
#include <QWidget>

#include <functional>

class ECWalkCustomerPicker : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *PageName = "ECSettlementSelectCustomerViewController";

    Q_INVOKABLE ECWalkCustomerPicker() = default;

    // The next pick chooses this book customer instead of the member; later picks do not.
    static void setNextPick(qint64 wid, const QString &nickname, const QString &mobileNo);

    // The by-name hand-off: keeps the page's "didSelectGuideBlock", reads nothing else.
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pickAndLeave();

    std::function<void(const QVariant &, const QVariant &, qint64)> m_picked;
    bool m_done = false;
};
