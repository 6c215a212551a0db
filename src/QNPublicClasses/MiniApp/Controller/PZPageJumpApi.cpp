/*
 * Turns a page's symbolic target into navigation. The call collects the page parameters, adds an
 * answer block for the opened page, filters the web address and looks the target up in a decrypted
 * table picked by the stored library; the result is a page name to open or one of two words for
 * going back. The host list is process-wide state that isAllowedWebAddress reads at each check, so
 * it has to be set before pages rely on it.
 */
#include "PZPageJumpApi.h"

#include "CTMediator.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkTool.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPersistedKeys.h"
#include "QNPlistUtil.h"
#include "QNUrlPolicy.h"
#include "QNUserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWidget>

namespace {
QStringList &allowedHosts()
{
    static QStringList hosts;
    return hosts;
}

// Accepts the operation as a map or as JSON text; empty text, broken JSON and a JSON array give an
// empty map.
QVariantMap pageParametersOf(const QVariant &operation)
{
    if (operation.typeId() == QMetaType::QVariantMap)
        return operation.toMap();
    const QString text = operation.toString();
    if (text.isEmpty())
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    return doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
}

} // namespace

void PZPageJumpApi::setAllowedWebHosts(const QStringList &hosts) { allowedHosts() = hosts; }

QStringList PZPageJumpApi::allowedWebHosts() { return allowedHosts(); }

bool PZPageJumpApi::isAllowedWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    // Text before an @ can look like a host while the address leads to the one after it, so user
    // info is refused.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    const QString scheme = url.scheme().toLower();
    // Plain http is decided here alone: the domain lists below are not consulted for it, so a
    // listed host still needs https.
    if (scheme == QLatin1String("http"))
        return QNUrlPolicy::isLoopbackHost(host);
    if (scheme != QLatin1String("https"))
        return false;
    if (QNUrlPolicy::isLoopbackHost(host) || PZNetworkDomainManager::sharedManager().isRegisteredDomainUrl(address))
        return true;
    for (const QString &allowed : allowedHosts()) {
        const QString a = allowed.toLower();
        // The added dot keeps the match on a label boundary: with shop.test allowed, a.shop.test
        // passes and myshop.test does not.
        if (host == a || host.endsWith(QLatin1Char('.') + a))
            return true;
    }
    return false;
}

QString PZPageJumpApi::pageTableName()
{
    if (QNGlobalVariable::sharedQNGlobalVariable().isToStore())
        return QStringLiteral("PageJump-QNToStore_plist.pz");
    const QString library = QNUserDefaults::idForKey(QString::fromLatin1(QNStaticLibraryName)).toString();
    return QStringLiteral("PageJump-%1_plist.pz").arg(library);
}

// "pages" is either one name for all libraries or a map from library to name: {"A": "P1"} gives P1
// for library A and an empty string for library B. An unknown target ends up empty too, since a
// missing entry converts to an empty map.
QString PZPageJumpApi::pageNameFor(const QVariantMap &table, const QString &target, const QString &library)
{
    const QVariant pages = table.value(target).toMap().value(QStringLiteral("pages"));
    if (pages.typeId() == QMetaType::QVariantMap)
        return pages.toMap().value(library).toString();
    return pages.toString();
}

void PZPageJumpApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler)
{
    QWidget *controller = qobject_cast<QWidget *>(params.value(QStringLiteral("controller")).value<QObject *>());
    const QVariantMap vue = PZMiniAppApi::vueParamsOf(params);
    const QString target = vue.value(QStringLiteral("target")).toString();

    QVariantMap pageParams = pageParametersOf(vue.value(QStringLiteral("operation")));
    // The opened page answers the web page through this block; the call itself never does.
    const CTMediatorBlock answer = [completionHandler](const QVariant &result) {
        if (completionHandler)
            completionHandler(PZNetworkTool::jsonStringEncodedWithDic(QJsonValue(QJsonObject::fromVariantMap(result.toMap())))
                                  .value_or(QString()),
                              QVariant());
    };
    // Inserted after the operation's own entries, so it replaces a value the page may have sent
    // under this key.
    pageParams.insert(QStringLiteral("pzminiCompletionHandler"), QVariant::fromValue(answer));
    // An accepted address is handed over under both load_url and webPath; a refusal does not stop
    // the jump.
    if (pageParams.contains(QStringLiteral("load_url"))) {
        const QString address = pageParams.value(QStringLiteral("load_url")).toString();
        if (isAllowedWebAddress(address)) {
            pageParams.insert(QStringLiteral("webPath"), address);
        } else {
            // An address a web page made up must not become a native page's document.
            QNLog(QStringLiteral("PZPageJumpApi: refused web address %1").arg(address));
            pageParams.remove(QStringLiteral("load_url"));
        }
    }

    const QString library = QNUserDefaults::idForKey(QString::fromLatin1(QNStaticLibraryName)).toString();
    const QVariantMap table =
        QNPlistUtil::decryptPlistJsonWithPath(QNPlistUtil::bundlePathForResource(pageTableName())).toMap();
    const QString page = pageNameFor(table, target, library);
    // An unknown target or a missing controller ends the call silently, and the answer block is
    // not run.
    if (page.isEmpty() || !controller)
        return;
    // The controller may itself be the navigation; otherwise the one holding it is looked up. Only
    // the two going-back words below use it.
    QNNavigationViewController *nav = qobject_cast<QNNavigationViewController *>(controller);
    if (!nav)
        nav = QNNavigationViewController::navigationControllerOf(controller);
    // ToRoot and ToLast are commands, not page names, so they are compared before a page is
    // opened; without a navigation they do nothing.
    if (page == QLatin1String("ToRoot")) {
        if (nav)
            nav->popToRootViewControllerAnimated(true);
    } else if (page == QLatin1String("ToLast")) {
        if (nav)
            nav->popViewControllerAnimated(true);
    } else {
        QNJumpVCViewModel::viewController(controller, page, pageParams);
    }
}

#include "moc_PZPageJumpApi.cpp"
