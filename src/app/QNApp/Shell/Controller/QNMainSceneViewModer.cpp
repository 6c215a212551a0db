/*
 * Puts a root page into the window according to the stored session. The entry call shows the
 * welcome page when there is a new feature and otherwise goes to the login step, which itself
 * moves on to the main scene if the session is complete. Pages come back from the mediator as
 * variants, and the helpers at the top turn them into widgets or objects and settle who deletes
 * them. A logout without a message clears the stored session before returning to the login step,
 * which would otherwise find it complete and reopen the main scene.
 */
#include "QNMainSceneViewModer.h"

#include "AMUserInfoModel.h"
#include "CTMediator.h"
#include "CTMediator_QNAccountManage.h"
#include "CTMediator_QNCustomerIM.h"
#include "CTMediator_QNMessageNotice.h"
#include "CTMediator_QNOverPowerTool.h"
#include "CTMediator_QNSelectBizSign.h"
#include "CTMediatorFallbackPage.h"
#include "PZAPMManager.h"
#include "PZRemoteLog.h"
#include "QNAlertView.h"
#include "QNApplication.h"
#include "QNCommonTool.h"
#include "QNConfig.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNNetworkGlobal.h"
#include "QNNotificationCenter.h"
#include "QNNotificationNames.h"
#include "QNPersistedKeys.h"
#include "QNTabBarViewController.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

namespace {
const QString kTokenKey = QString::fromLatin1(AMUserTokenKey);

// Only an invalid or null variant counts as absent, so a stored 0 passes as a value.
bool present(const QVariant &value) { return value.isValid() && !value.isNull(); }

bool tokenStored() { return platform::SecureStorage::instance().read(kTokenKey).has_value(); }

// What a mediator call answered, when it is a usable object; a fallback page is deleted.
QObject *usable(const QVariant &answer)
{
    QObject *object = qvariant_cast<QObject *>(answer);
    if (!object)
        return nullptr;
    // Callers pass the object on as one part of a larger scene; null lets them leave that part out
    // instead of embedding a fallback page.
    if (CTMediator::isFallbackPage(answer)) {
        delete object;
        return nullptr;
    }
    return object;
}

// A scene page: whatever widget came back (the fallback page included); a visible stand-in
// when nothing usable did.
QWidget *scenePage(const QVariant &answer)
{
    QObject *object = qvariant_cast<QObject *>(answer);
    if (auto *widget = qobject_cast<QWidget *>(object))
        return widget;
    // An object that is no widget cannot be shown, so it is freed here; deleting null does
    // nothing. Callers therefore get a page for every answer.
    delete object;
    return new CTMediatorFallbackPage(CTMediator::kFallbackMessage);
}

void removeKeys(const QStringList &keys)
{
    for (const QString &key : keys)
        QNUserDefaults::removeObjectForKey(key);
}

// The user record with the chosen account's "pid" and "bosId" laid over it: user {wid: 5, pid: 1}
// and account {pid: 2} give {wid: 5, pid: 2}. A value missing from the account leaves the user's
// own in place, and without a user record there is no data at all.
std::optional<QVariantMap> performanceUserData()
{
    const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    if (!user)
        return std::nullopt;
    QVariantMap data = *user;
    const QVariantMap account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
    for (const char *key : {"pid", "bosId"}) {
        const QString name = QString::fromLatin1(key);
        if (present(account.value(name)))
            data.insert(name, account.value(name));
    }
    return data;
}
} // namespace

QNMainSceneViewModer &QNMainSceneViewModer::sharedQNMainSceneViewModer()
{
    static auto *instance = new QNMainSceneViewModer;
    return *instance;
}

// Tries the key window, then the window the application's delegate reports, which may arrive as a
// QObject or a QWidget pointer, and last the window given to into(). The result can be null, so
// the scene methods check it.
QNMainWindow *QNMainSceneViewModer::currentWindow() const
{
    if (auto *key = qobject_cast<QNMainWindow *>(QNCommonTool::keyWindow()))
        return key;
    const QVariant window = QNApplication::sharedApplication().sendMessage(QNAppMessage::window);
    if (auto *delegateWindow = qobject_cast<QNMainWindow *>(qvariant_cast<QObject *>(window)))
        return delegateWindow;
    if (auto *widget = qvariant_cast<QWidget *>(window))
        return qobject_cast<QNMainWindow *>(widget);
    return m_window;
}

// User "wid" and token are both required, while the account has two sources. With wid 7, a token
// and no account record, the session's vid decides; with a "pid" in the account record, vid is not
// looked at.
bool QNMainSceneViewModer::hasCompleteSession()
{
    const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    if (!user || !user->contains(QStringLiteral("wid")) || !present(user->value(QStringLiteral("wid"))))
        return false;
    if (!tokenStored())
        return false;
    const auto account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey));
    if (account && account->contains(QStringLiteral("pid")) && present(account->value(QStringLiteral("pid"))))
        return true;
    return !QNNetworkGlobal::sharedInstance().vid().isNull();
}

void QNMainSceneViewModer::into(QNMainWindow *window)
{
    m_window = window;
    if (CTMediator_QNAccountManage::canShowNewFeature()) {
        // The callback runs when the user leaves the welcome page, and the window may be gone by
        // then; the guarded pointer turns null instead of dangling. Type 0, or one that is no
        // number, leads to login, any other number to registration.
        QPointer<QNMainWindow> target = window;
        const QVariant page = CTMediator_QNAccountManage::welcomeControllerWithCallBack([this, target](const QVariant &type) {
            if (type.toLongLong() != 0)
                enterRegist(target);
            else
                enterLogin(target);
        });
        if (window)
            window->setRootPage(scenePage(page));
    } else {
        enterLogin(window);
    }
    // into() may run again with another window; the flag keeps the observers single, so one logout
    // is not handled twice.
    if (!m_listening) {
        m_listening = true;
        auto &center = QNNotificationCenter::defaultCenter();
        center.addObserver(this, QNAccountChangeNotificationName,
                           [this](const QNNotification &notification) { changeAccount(notification); });
        center.addObserver(this, QNAccountLogoutNotificationName,
                           [this](const QNNotification &notification) { didLogOff(notification); });
    }
}

void QNMainSceneViewModer::enterLogin(QNMainWindow *window)
{
    // Checked before the window, so a complete session goes on to enterMain() even with a null
    // window.
    if (hasCompleteSession()) {
        enterMain(window);
        return;
    }
    if (!window)
        return;
    // Consulted only when no complete session exists, so the switch does not displace a signed-in
    // user.
    if (QNConfig::sharedQNConfig().isOverPowerLoginOn()) {
        window->setRootPage(new QNNavigationViewController(scenePage(CTMediator_QNOverPowerTool::overPowerLoginVC())));
        return;
    }
    window->setRootPage(scenePage(CTMediator_QNAccountManage::accountManageToLoginController({})));
}

void QNMainSceneViewModer::enterRegist(QNMainWindow *window)
{
    QWidget *page = scenePage(CTMediator_QNAccountManage::accountManageToRegistController({}));
    // The page has been built by now, so without a window to take it, it must be deleted here.
    if (window)
        window->setRootPage(page);
    else
        delete page;
}

void QNMainSceneViewModer::enterMain(QNMainWindow *window)
{
    QVariantMap profileParams;
    // The cell is fetched first because the profile page receives it as a parameter.
    if (QObject *cell = usable(CTMediator_QNMessageNotice::messageCell()))
        profileParams.insert(QStringLiteral("messageCell"), QVariant::fromValue(cell));
    QObject *profile = usable(CTMediator_QNAccountManage::accountManageToProfileController(profileParams));

    QVariantMap tabParams;
    QList<QObject *> handedOver;
    // A missing part gets no key in the parameters at all, rather than a null value. Parts that
    // exist are also remembered, so that their ownership can be settled once the answer is known.
    auto put = [&](const QString &key, QObject *object) {
        if (!object)
            return;
        tabParams.insert(key, QVariant::fromValue(object));
        handedOver.append(object);
    };
    put(QStringLiteral("imVC"), usable(CTMediator_QNCustomerIM::loadImVC()));
    put(QStringLiteral("profileController"), profile);
    put(QStringLiteral("messageButton"), usable(CTMediator_QNMessageNotice::messageButton()));
    put(QStringLiteral("imWorkbenchView"), usable(CTMediator_QNCustomerIM::loadImWorkbenchView()));
    // Without a profile page nobody took the cell, and it is not in handedOver either, so it is
    // freed here.
    if (!profile && profileParams.contains(QStringLiteral("messageCell")))
        delete qvariant_cast<QObject *>(profileParams.value(QStringLiteral("messageCell")));

    const QVariant answer = CTMediator_QNSelectBizSign::goToMainTabBarController(tabParams);
    auto *tabBar = qobject_cast<QNTabBarViewController *>(qvariant_cast<QObject *>(answer));
    if (tabBar) {
        for (QObject *object : handedOver) {
            // Whatever the tab bar did not adopt would otherwise leak.
            if (!object->parent())
                object->setParent(tabBar);
        }
        if (window)
            window->setRootPage(tabBar);
        else
            delete tabBar;
    } else {
        // Only a tab bar can be the main scene: a product module that is missing or answers
        // anything else ends the session instead of leaving the user on a dead page.
        delete qvariant_cast<QObject *>(answer);
        qDeleteAll(handedOver);
        QNNotificationCenter::defaultCenter().postNotificationName(QNAccountLogoutNotificationName);
    }

    const auto user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    PZRemoteLog::addCommonParamWithKey(QStringLiteral("wid"), user.value(QStringLiteral("wid")));
    PZRemoteLog::manualCheckRemoteLogParams(nullptr);
}

void QNMainSceneViewModer::changeAccount(const QNNotification &)
{
    // These keys describe the store and rights chosen under the previous account, so they go
    // before the new main scene is built. User record, token and account record stay, and
    // performanceUserData() reads two of them below.
    removeKeys({QString::fromLatin1(MRVStoreIdKey), QString::fromLatin1(MRVStoreNameKey), QString::fromLatin1(ECStoreIdKey),
                QString::fromLatin1(AMJurisdictionKeys), QString::fromLatin1(ECStoreSceneTypeKey)});
    enterMain(currentWindow());
    PZAPMManager::registerUserData(performanceUserData());
}

void QNMainSceneViewModer::didLogOff(const QNNotification &notification)
{
    CTMediator_QNMessageNotice::messageNoticExit();
    // Read before the clearing below, which removes the token. A text logout that arrives later
    // finds no token and raises no second prompt.
    const bool isText = notification.object.typeId() == QMetaType::QString;
    const bool showMessage = isText && tokenStored();
    if (showMessage) {
        QNAlertView::ask([this](int) { enterLogin(currentWindow()); }, notification.object.toString(), QString(),
                         QStringLiteral("重新登录"), {});
    }
    QNNetworkGlobal::sharedInstance().removeNetworkGlobalInfo();
    // The token key is removed from the user defaults here and from secure storage below;
    // tokenStored() looks only at the latter, so that removal is the one that makes the session
    // incomplete.
    removeKeys({QString::fromLatin1(MRVStoreIdKey), QString::fromLatin1(AMUserInfoModelKey), QString::fromLatin1(AMSelAccountModelKey),
                QString::fromLatin1(AMJurisdictionKeys), kTokenKey, QString::fromLatin1(AMSolutionOverdue),
                QString::fromLatin1(MRVStoreNameKey), QString::fromLatin1(ECStoreIdKey), QString::fromLatin1(ECStoreSceneTypeKey),
                QString::fromLatin1(AMAccountPid)});
    platform::SecureStorage::instance().remove(kTokenKey);
    // The record's enciphered secrets sit in secure storage beside it.
    AMUserInfoModel::removeUserInfo();
    PZAPMManager::registerUserData(QVariantMap());
    // Must stay after the clearing, since enterLogin() opens the main scene for a session that is
    // still complete. When a prompt was raised, the login step waits for its answer instead.
    if (!notification.object.isValid() || notification.object.isNull())
        enterLogin(currentWindow());
}

#include "moc_QNMainSceneViewModer.cpp"
