/*
 * Forwards account calls to the mediator, most of them to the AMAccountManage target, with
 * callbacks packed into the dictionary as QVariants. The two printer items are answered by other
 * targets. Nothing is stored here: a callback lives on only in the dictionary handed over and
 * whatever the action keeps of it.
 */
#include "CTMediator_QNAccountManage.h"

#include "CTMediatorParams.h"

namespace {
using CTMediatorParams::perform;
} // namespace

QVariant CTMediator_QNAccountManage::getAMAppDelegate()
{
    return perform(QStringLiteral("AMAccountManage"), QStringLiteral("AMAppDelegate"), {});
}

QVariant CTMediator_QNAccountManage::accountManageToProfileController(const QVariantMap &parameter)
{
    // The dictionary goes through unchanged; no "superController" is added, so the action sees one
    // only if the caller put it in.
    return perform(QStringLiteral("AMAccountManage"), QStringLiteral("ProfileViewController"), parameter);
}

bool CTMediator_QNAccountManage::canShowNewFeature()
{
    // An invalid result converts to false, so an action that returns nothing reads as "do not
    // show".
    return perform(QStringLiteral("AMAccountManage"), QStringLiteral("CanShowNewFeature"), {}).toBool();
}

QVariant CTMediator_QNAccountManage::addBluetoothPrinterItem()
{
    return perform(QStringLiteral("QNToStore"), QStringLiteral("addBluetoothSettingCell"), {});
}

QVariant CTMediator_QNAccountManage::addECGuideBluetoothPrinterItem()
{
    // Same kind of call as addBluetoothPrinterItem(), but both target and action differ, so the
    // two are not interchangeable.
    return perform(QStringLiteral("VAVIrezorir"), QStringLiteral("addECGuideBluetoothSettingCell"), {});
}

QVariant CTMediator_QNAccountManage::accountManageToLoginController(const CTMediatorBlock &completeBlock)
{
    // Login and registration share this one action; "entryType" alone tells them apart, here
    // "Login" and below "Regist".
    return perform(QStringLiteral("AMAccountManage"), QStringLiteral("AccountManageViewController"),
                   {{QStringLiteral("completeBlock"), QVariant::fromValue(completeBlock)},
                    {QStringLiteral("entryType"), QStringLiteral("Login")}});
}

QVariant CTMediator_QNAccountManage::accountManageToRegistController(const CTMediatorBlock &completeBlock)
{
    return perform(QStringLiteral("AMAccountManage"), QStringLiteral("AccountManageViewController"),
                   {{QStringLiteral("completeBlock"), QVariant::fromValue(completeBlock)},
                    {QStringLiteral("entryType"), QStringLiteral("Regist")}});
}

QVariant CTMediator_QNAccountManage::welcomeControllerWithCallBack(const CTMediatorBlock &clickTypeBlock)
{
    // An empty block is still inserted under its key, so the key being present does not prove that
    // there is something to call.
    return perform(QStringLiteral("AMAccountManage"), QStringLiteral("InitWelcomeControllerCallBack"),
                   {{QStringLiteral("clickTypeBlock"), QVariant::fromValue(clickTypeBlock)}});
}

void CTMediator_QNAccountManage::selectedAreaCodeCallBlock(const CTMediatorBlock &callBlock)
{
    perform(QStringLiteral("AMAccountManage"), QStringLiteral("SelectedAreaCode"),
            {{QStringLiteral("callBlock"), QVariant::fromValue(callBlock)}});
}

// The type is passed as a qint64 without a range check here; the answering action decides what it
// accepts.
QVariant CTMediator_QNAccountManage::chooseCountryAreaType(qint64 type, const CTMediatorBlock &callBlock)
{
    return perform(QStringLiteral("AMAccountManage"), QStringLiteral("ChooseCountryArea"),
                   {{QStringLiteral("type"), type}, {QStringLiteral("callBlock"), QVariant::fromValue(callBlock)}});
}
