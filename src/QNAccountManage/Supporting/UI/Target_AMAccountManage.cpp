/*
 * Lets other modules use the account module without its types: each action unpacks a QVariantMap,
 * calls the real page, view or model, and wraps the answer in a QVariant. Pages and delegates
 * travel as QObject pointers, callbacks as CTMediatorBlock, and choices as plain maps and lists. A
 * missing key reads as an empty value or null pointer, so the actions test what they got before
 * using it. The push actions all go through pushPage and return an invalid QVariant.
 */
#include "Target_AMAccountManage.h"
#include "QNPermissionCodes.h"

#include "AMAppDelegate.h"
#include "AMChooseCountryAreaView.h"
#include "AMOneKeyLoginVC.h"
#include "AMSelAccountModel.h"
#include "AMSelectedAreaCodeView.h"
#include "AMUserInfoModel.h"
#include "AMWelcomeVC.h"
#include "CTMediator.h"
#include "QNAreaModel.h"
#include "QNClassRegistry.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNUserAuthViewModel.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QWidget>

namespace {
CTMediatorBlock blockOf(const QVariantMap &params, const QString &key)
{
    // A missing key or a value of another type gives an empty block, so callers must test it
    // before calling.
    return params.value(key).value<CTMediatorBlock>();
}

// Pushes the page of class `vcName` from `params`' "superController"; nothing without one.
QVariant pushPage(const QVariantMap &params, const QString &vcName)
{
    // An object that is not a QWidget counts as missing too. The page class is known only by its
    // name string, so renaming one compiles without error and must be repeated in the action that
    // names it.
    auto *from = qobject_cast<QWidget *>(params.value(QStringLiteral("superController")).value<QObject *>());
    if (from)
        QNJumpVCViewModel::viewController(from, vcName, QVariantMap());
    return {};
}

QVariantMap entry(const QString &title, const QString &vcName)
{
    // Rows from here share these two keys; vcName is only a name, and no page is created until
    // someone opens the row.
    return {{QStringLiteral("title"), title}, {QStringLiteral("vcName"), vcName}};
}

QVariantMap areaMap(const QNAreaModel &area)
{
    QVariantMap map;
    auto put = [&map](const char *key, const QString &value) {
        // Tells null from empty: an areaCode of "" is kept as an empty entry, while a countryName
        // never set leaves no key at all. Receivers must therefore expect missing keys.
        if (!value.isNull())
            map.insert(QString::fromLatin1(key), value);
    };
    put("id", area.Id);
    put("name", area.name);
    put("country", area.country);
    put("countryName", area.countryName);
    put("areaCode", area.areaCode);
    return map;
}
} // namespace

Target_AMAccountManage::~Target_AMAccountManage()
{
    QNLog(QStringLiteral("Target_AMAccountManage===dealloc==="));
}

QVariant Target_AMAccountManage::Action_AMAppDelegate(const QVariantMap &)
{
    // Each call makes a separate delegate whose one-tap result is empty until its own launch has
    // been answered, so the caller has to keep the one it launched.
    return QVariant::fromValue<QObject *>(new AMAppDelegate);
}

QVariant Target_AMAccountManage::Action_AccountManageViewController(const QVariantMap &params)
{
    // The comparison is case-sensitive: "login" or a missing entryType gives false, and so the
    // registration entry.
    const bool isLogin = params.value(QStringLiteral("entryType")).toString() == QLatin1String("Login");
    return QVariant::fromValue<QObject *>(new QNNavigationViewController(new AMOneKeyLoginVC(isLogin)));
}

// A cell passed in is deleted once control returns to the event loop, so the caller must not use
// it after this call.
QVariant Target_AMAccountManage::Action_ProfileViewController(const QVariantMap &params)
{
    // The my page takes no hand-over: a message entry cell handed along is shown nowhere, and
    // nobody else owns it.
    if (QObject *cell = params.value(QStringLiteral("messageCell")).value<QObject *>())
        cell->deleteLater();
    return QVariant::fromValue<QObject *>(QNClassRegistry::instance().create(QStringLiteral("AMAccountVC")));
}

QVariant Target_AMAccountManage::Action_PushToUpdatePhoneNumber(const QVariantMap &params)
{
    // The phone change starts by proving the old phone with a code.
    return pushPage(params, QStringLiteral("AMCheckUserPhoneNumberVC"));
}

QVariant Target_AMAccountManage::Action_PushToSelAccountViewController(const QVariantMap &params)
{
    return pushPage(params, QStringLiteral("AMSelectAccountVC"));
}

QVariant Target_AMAccountManage::Action_PushToModifyPwdViewController(const QVariantMap &params)
{
    // The account centre's password page: a code to the signed-in phone, then the new password.
    return pushPage(params, QStringLiteral("AMVerificationCodeVC"));
}

QVariant Target_AMAccountManage::Action_PushToAboutViewController(const QVariantMap &params)
{
    return pushPage(params, QStringLiteral("AMAboutTaveloVC"));
}

QVariant Target_AMAccountManage::Action_PushToAMUserAccountController(const QVariantMap &params)
{
    return pushPage(params, QStringLiteral("AMUserInfoVC"));
}

QVariant Target_AMAccountManage::Action_CanShowNewFeature(const QVariantMap &)
{
    return AMWelcomeVC::needShowWelcome();
}

QVariant Target_AMAccountManage::Action_InitWelcomeControllerCallBack(const QVariantMap &params)
{
    AMWelcomeVC::CallBlock callBlock;
    // The block is copied into the lambda because the welcome page outlives params. Without a
    // block, callBlock stays empty and is passed on that way.
    if (const CTMediatorBlock clickTypeBlock = blockOf(params, QStringLiteral("clickTypeBlock")))
        callBlock = [clickTypeBlock](qint64 clickType) { clickTypeBlock(clickType); };
    return QVariant::fromValue<QObject *>(AMWelcomeVC::welcomeWithCallBlock(std::move(callBlock)));
}

// Rows are appended in display order: messages, devices, the scene module's own, then customer
// service. The device row is the only one without a condition, so the list is never empty.
QVariant Target_AMAccountManage::Action_BusinessSetEnters(const QVariantMap &)
{
    QVariantList entries;
    const auto token = platform::SecureStorage::instance().read(QString::fromLatin1(AMUserTokenKey));
    // The right counts only together with a non-empty token, so permission keys left over without
    // a session do not bring the row up.
    const bool pushRight = token && !token->isEmpty()
                           && QNPermissionCodes::holds(QNUserAuthViewModel::jurisdictionKeys(), QStringLiteral("work.push"),
                                                       QNPermissionCodes::Scope::WithoutNamespace);
    // An organisation session offers message settings even without the right; a bosId stored
    // as an empty value still counts as stored.
    if (pushRight || QNUserDefaults::strForKey(QString::fromLatin1(QNNetworkGlobalBosIdKey)).has_value())
        entries.append(entry(QStringLiteral("消息设置"), QStringLiteral("MNMessageConfigVC")));
    entries.append(entry(QStringLiteral("设备管理"), QStringLiteral("AMDeviceManagerVC")));

    const QString library = AMSelAccountModel::staticLibraryName();
    // Asking this target itself would only repeat the rows above.
    if (!library.isEmpty() && library != QLatin1String("AMAccountManage")) {
        // Runs the same action on the scene module. Without the name check above, a library name
        // equal to this target would lead straight back into this method and recurse without end.
        const QVariant own = CTMediator::sharedInstance()->performTarget(library, QStringLiteral("BusinessSetEnters"),
                                                                         QVariantMap(), false);
        // Any other result, such as an invalid QVariant from a module without this action, adds
        // nothing. The list is joined flat: two rows here and three returned make five entries,
        // not a nested list.
        if (own.typeId() == QMetaType::QVariantList)
            entries.append(own.toList());
    }

    const auto service = QNUserDefaults::dictForKey(QString::fromLatin1(KFUserInfoModelKey));
    // A missing or non-numeric val converts to 0 and leaves the row out.
    if (service && service->value(QStringLiteral("val")).toLongLong() > 0)
        entries.append(entry(QStringLiteral("客服设置"), QStringLiteral("KFSettingController")));
    return entries;
}

QVariant Target_AMAccountManage::Action_SelectedAreaCode(const QVariantMap &params)
{
    const CTMediatorBlock callBlock = blockOf(params, QStringLiteral("callBlock"));
    // The block is captured by value, since params may be gone when the merchant picks a zone. The
    // zone is flattened into a map so that the receiver does not need AMZoneInfoModel.
    AMSelectedAreaCodeView::sheetSelectedAreaCodeViewFinish([callBlock](const AMZoneInfoModel &zone) {
        if (callBlock)
            callBlock(QVariantMap{{QStringLiteral("zone"), zone.zone},
                                  {QStringLiteral("zoneName"), zone.zoneName},
                                  {QStringLiteral("displayName"), zone.displayName}});
    });
    return {};
}

QVariant Target_AMAccountManage::Action_ChooseCountryArea(const QVariantMap &params)
{
    const CTMediatorBlock callBlock = blockOf(params, QStringLiteral("callBlock"));
    // Negative values are raised to 0 before the unsigned conversion, which would turn -1 into
    // 18446744073709551615. A missing type also gives 0.
    const quint64 type = quint64(qMax<qint64>(0, params.value(QStringLiteral("type")).toLongLong()));
    QWidget *view = AMChooseCountryAreaView::sheetChooseCountryAreaViewChooseType(
        type, [callBlock](const QList<QNAreaModel> &chosen) {
            if (!callBlock)
                return;
            // Keeps the order of the chosen levels, one map for each; an empty choice still calls
            // the block, with an empty list.
            QVariantList list;
            for (const QNAreaModel &area : chosen)
                list.append(areaMap(area));
            callBlock(list);
        });
    return QVariant::fromValue<QObject *>(view);
}

#include "moc_Target_AMAccountManage.cpp"
