/*
 * Turns each named question into a pair of permission codes, one for either list type, and tests a
 * single code of the pair against the stored permission text. isPermission picks the code by
 * customerListType, and isContainsString decrypts the stored text and looks for it.
 */
#include "ECCustomerPermissionsViewModel.h"
#include "QNPermissionCodes.h"

#include "QNModelMapper.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

namespace {
// The keys must be the two constants isPermission looks up by, since a code stored under another
// key would never be found.
QVariantMap customerPermissionCodes(const char *own, const char *store)
{
    return {{QString::fromLatin1(ECCustomerPermissionsViewModel::ListTypeDefaultKey), QString::fromLatin1(own)},
            {QString::fromLatin1(ECCustomerPermissionsViewModel::ListTypeMerchantStoreKey), QString::fromLatin1(store)}};
}
} // namespace

bool ECCustomerPermissionsViewModel::isTaggingPermission() const
{
    return isPermission(customerPermissionCodes("zoDud#work.mycustomer#tagging", "zoDud#work.customermanage#tagging"));
}

bool ECCustomerPermissionsViewModel::isSendCouponsPermission() const
{
    // The own-customers code here belongs to "sendticket", not to "mycustomer" as in the other
    // questions, so the codes can't be derived from one pattern.
    return isPermission(customerPermissionCodes("zoDud#work.sendticket#all", "zoDud#work.customermanage#sendCoupons"));
}

bool ECCustomerPermissionsViewModel::isSendMessagePermission() const
{
    return isPermission(customerPermissionCodes("zoDud#work.mycustomer#sendMessage", "zoDud#work.customermanage#sendMessage"));
}

bool ECCustomerPermissionsViewModel::isModifyIntegralPermission() const
{
    return isPermission(customerPermissionCodes("zoDud#work.mycustomer#modifyIntegral", "zoDud#work.customermanage#modifyIntegral"));
}

bool ECCustomerPermissionsViewModel::isNewTagsPermission() const
{
    return isPermission(customerPermissionCodes("zoDud#work.mycustomer#newTags", "zoDud#work.customermanage#newTags"));
}

bool ECCustomerPermissionsViewModel::isPermission(const QVariantMap &codes) const
{
    const char *key = nullptr;
    // With type 2 the tagging question tests "zoDud#work.customermanage#tagging"; with type 3 it
    // is refused before the stored list is read.
    if (customerListType == 0 || customerListType == 1)
        key = ListTypeDefaultKey;
    else if (customerListType == 2)
        key = ListTypeMerchantStoreKey;
    else
        return false;
    return isContainsString(QNModelMapper::textOf(codes.value(QString::fromLatin1(key))));
}

bool ECCustomerPermissionsViewModel::isContainsString(const QString &code)
{
    if (code.isEmpty())
        return false;
    // No stored text means no permission; the test of the optional also keeps it from being
    // dereferenced empty.
    const std::optional<QString> stored = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    return stored && QNPermissionCodes::holds(*stored, code);
}
