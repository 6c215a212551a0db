/*
 * Opens customer and goods pages for the transaction side and builds the parameter dictionaries
 * for some of them. A caller first builds a dictionary with one of the builders, then passes its
 * address to an opener, which adds the controller to that same dictionary. The key strings are the
 * contract with the receiving pages, so they must match the fields there exactly.
 */
#include "CTMediator_VAVIrezorir_Transaction.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::openPage;
} // namespace

void CTMediator_VAVIrezorir_Transaction::selectCustomer(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("SelectCustomer"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoOpenMembers(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("openMembers"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoOpenMembersResult(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("OpenMembersResult"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoOpenMembersAddData(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Customer"), QStringLiteral("OpenMembersAddData"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoGoodsDetailH5(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("NRGoodsDetailH5"), CTMediatorParams::inPlace(parameter, controller));
}

void CTMediator_VAVIrezorir_Transaction::gotoParticipatingGoods(QObject *controller, QVariantMap *parameter)
{
    openPage(QStringLiteral("VAVIrezorir_Goods"), QStringLiteral("ParticipatingGoodsList"), CTMediatorParams::inPlace(parameter, controller));
}

// Presence is decided by the optional, not by the value inside: an empty selectedCustomer with a
// sourceType of 2 gives just "viewModel.sourceType" = 2, while an optional holding an invalid
// QVariant still inserts its key.
QVariantMap CTMediator_VAVIrezorir_Transaction::customerPickerParams(const std::optional<QVariant> &selectedCustomer,
                                                                     const std::optional<QVariant> &sourceType)
{
    QVariantMap params;
    if (selectedCustomer)
        params.insert(QStringLiteral("viewModel.selectedCustomer"), *selectedCustomer);
    if (sourceType)
        params.insert(QStringLiteral("viewModel.sourceType"), *sourceType);
    return params;
}

// The scene is handed in every case, 0 included; the customer is tested with isValid because it is
// a plain QVariant, not an optional.
QVariantMap CTMediator_VAVIrezorir_Transaction::openMembersParams(int sourceType, const QVariant &customerModel)
{
    QVariantMap params{{QStringLiteral("viewModel.sourceType"), sourceType}};
    if (customerModel.isValid())
        params.insert(QStringLiteral("viewModel.customerModel"), customerModel);
    return params;
}

// Each field is tested on its own, so default-constructed fields give an empty dictionary. A
// sourceType set to 0 is still handed, since the test is for a set optional and not for a non-zero
// number.
QVariantMap CTMediator_VAVIrezorir_Transaction::membershipParams(const MembershipFields &fields)
{
    QVariantMap params;
    setMembershipPayInfo(params, fields.payInfo);
    if (fields.bizLineType)
        params.insert(QStringLiteral("viewModel.bizLineType"), *fields.bizLineType);
    if (fields.quickBindCardParams)
        params.insert(QStringLiteral("viewModel.quickBindCardParams"), *fields.quickBindCardParams);
    if (fields.sourceType)
        params.insert(QStringLiteral("viewModel.sourceType"), *fields.sourceType);
    return params;
}

// May be called again on the same dictionary: a valid value replaces the earlier
// "viewModel.payInfo", but an invalid one leaves it there and does not clear it.
void CTMediator_VAVIrezorir_Transaction::setMembershipPayInfo(QVariantMap &params, const QVariant &payInfo)
{
    if (payInfo.isValid())
        params.insert(QStringLiteral("viewModel.payInfo"), payInfo);
}
