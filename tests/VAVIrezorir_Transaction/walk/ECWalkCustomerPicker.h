#pragma once
// The customer picker while the screens walk runs: the customer module is not part of this
// build, so the walk answers its "SelectCustomer" action as a user choosing the sandbox's member
// with points and coupons would. Registered by the walk only when no real customer module is;
// made and deleted per call by the mediator. GUI thread.

#include <QObject>
#include <QVariantMap>

class ECWalkCustomerPicker : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *TargetName = "Target_VAVIrezorir_Customer";

    Q_INVOKABLE ECWalkCustomerPicker() = default;

    // Hands the member to the page's "didSelectGuideBlock", as the picker does on a row tap.
    Q_INVOKABLE void Action_SelectCustomer(const QVariantMap &params);
};
