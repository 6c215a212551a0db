#pragma once
// Which customer actions the signed-in user may take, for the list type in use: a guide's own
// customers (type 1, also 0) and the store's customers in customer management (type 2) are
// governed by different permission codes. The answers only gate the interface (which buttons a
// page offers): the gateway checks every operation's right itself. The stored permission list
// is read anew on every question. Cheap to copy; main thread.

#include <QString>
#include <QVariantMap>

class ECCustomerPermissionsViewModel
{
public:
    // Keys of the code tables handed to isPermission().
    static constexpr const char *ListTypeDefaultKey = "ECCustomerListTypeDefault";
    static constexpr const char *ListTypeMerchantStoreKey = "ECCustomerListTypeMerchantStore";

    explicit ECCustomerPermissionsViewModel(qint64 customerListType = 0) : customerListType(customerListType) {}
    static ECCustomerPermissionsViewModel initWithCustomerListType(qint64 customerListType)
    {
        return ECCustomerPermissionsViewModel(customerListType);
    }

    // 1 my customers, 2 the store's customers; 0 counts as 1; any other type may do nothing.
    qint64 customerListType = 0;

    bool isTaggingPermission() const;
    bool isSendCouponsPermission() const;
    bool isSendMessagePermission() const;
    bool isModifyIntegralPermission() const;
    bool isNewTagsPermission() const;
    bool isRechargePermission() const { return false; }
    bool isConsumptionPermission() const { return false; }

    // Picks the code of the list type from {ListTypeDefaultKey: code, ListTypeMerchantStoreKey:
    // code} and tests it.
    bool isPermission(const QVariantMap &codes) const;
    // False for an empty code; otherwise whether the stored permission list contains it (a
    // substring test, as the workbench stores the list as one text).
    static bool isContainsString(const QString &code);
};
