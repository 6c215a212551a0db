/*
 * Builds the surroundings an API test needs, then turns callbacks that arrive later into results a
 * test can read. A test normally starts an app, shows a page or a navigation stack, and then makes
 * calls; each call carries the current page as its controller and collects its answers in shared
 * lists. Waits run the event loop and give up after one common time limit. Callbacks write into
 * shared heap objects, so an answer that comes after such a wait still has somewhere to go.
 */
#include "PZPTestApiStage.h"

#include "KeptFile.h"

#include "QNUserDefaults.h"

#include "PZFileSystemManager.h"
#include "PZPAppApi.h"
#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPAppletSDK.h"
#include "PZPHttpTool.h"
#include "PZPSheetAlertView.h"
#include "PZPStringCategory.h"
#include "PZPWebView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNBuildSettings.h"
#include "QNPersistedKeys.h"
#include "SandboxGateway.h"
#include "SecureStorage.h"
#include "WebEngineService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>
#include <QWidget>

#include <optional>

namespace {
// As long as a user would wait for the container's server; only a failing test waits this long.
constexpr int kApiStagePatienceMs = 30000;
} // namespace

PZPTestApiStage::PZPTestApiStage() = default;

// The windows are destroyed before the app manager is reset, so pages go while their app is still
// registered. A stage that never started an app leaves the manager alone.
PZPTestApiStage::~PZPTestApiStage()
{
    m_nav.reset();
    m_page.reset();
    if (!m_appId.isEmpty())
        PZPAppManager::sharedManager().resetForTesting();
}

void PZPTestApiStage::startApp(const QString &appId, const QString &userId, Folders folders)
{
    if (folders == Folders::Emptied)
        QDir(PZFileSystemManager::projectRootAppsDirPath()).removeRecursively();
    // The reset comes before addApp(), so an app left by an earlier test does not remain beside
    // the new one.
    PZPAppManager::sharedManager().resetForTesting();
    PZPAppInfo info;
    info.appId = appId;
    info.userId = userId;
    info.appPath = QStringLiteral("index.html");
    PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(info));
    m_appId = appId;
}

QString PZPTestApiStage::appRoot() const
{
    return PZFileSystemManager::appRootDirPath(m_appId);
}

// Makes the missing folders first: for "a/b.txt" the folder "a" is created below the app's root.
// The result is that of the write alone.
bool PZPTestApiStage::put(const QString &relative, const QByteArray &bytes) const
{
    const QString path = appRoot() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return platform::KeptFile::write(path, bytes);
}

bool PZPTestApiStage::showPage()
{
    m_page = std::make_unique<QWidget>();
    m_page->resize(375, 812);
    m_page->show();
    // Set before the waits, so calls name this window even when showPage() returns false.
    m_controller = m_page.get();
    if (!QTest::qWaitForWindowExposed(m_page.get()))
        return false;
    // Sheets and dialogs of the container take the keyboard focus of the active window.
    m_page->activateWindow();
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == m_page.get(); }, kApiStagePatienceMs);
}

// The controller is a QPointer, so if it named this window it becomes null, and later calls carry
// no controller until another page is set.
void PZPTestApiStage::closePage()
{
    m_page.reset();
}

QVariantMap PZPTestApiStage::bridgeParams(const QString &paramsJson) const
{
    QVariantMap params{{QStringLiteral("paramsString"), paramsJson}};
    if (m_controller)
        params.insert(QStringLiteral("controller"), QVariant::fromValue<QObject *>(m_controller.data()));
    return params;
}

bool PZPTestApiStage::showNavigation(QWidget *top)
{
    m_nav = std::make_unique<QNNavigationViewController>(new QNBaseViewController());
    if (top) {
        // The page goes on the stack before the stack is shown, so the window first appears with
        // it on top.
        m_nav->pushViewController(top, false);
        m_controller = top;
    }
    m_nav->resize(375, 812);
    m_nav->show();
    if (!QTest::qWaitForWindowExposed(m_nav.get()))
        return false;
    m_nav->activateWindow();
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == m_nav.get(); }, kApiStagePatienceMs);
}

void PZPTestApiStage::closeNavigation()
{
    m_nav.reset();
}

// Needs a stack from showNavigation(), which takes the page. The calls' controller is not changed:
// a test that wants its calls to come from this page must also use setPage().
PZPPageController *PZPTestApiStage::openPage(const PZPPageController::Args &args)
{
    auto *page = new PZPPageController();
    page->setArgs(args);
    m_nav->pushViewController(page, false);
    page->loadViewIfNeeded();
    return page;
}

QVariant PZPTestApiStage::evaluate(PZPPageController *page, const QString &script)
{
    if (!page || !page->webView() || !page->webView()->surface())
        return {};
    // The optional tells "no answer yet" from a script that answered with an invalid QVariant. It
    // is shared because the callback may still run after the wait has given up and this function
    // has returned.
    auto answer = std::make_shared<std::optional<QVariant>>();
    page->webView()->surface()->runJavaScript(script, [answer](const QVariant &result) { *answer = result; });
    if (!QTest::qWaitFor([answer] { return answer->has_value(); }, kApiStagePatienceMs))
        return {};
    return **answer;
}

PZPTestApiStage::CallAnswers PZPTestApiStage::call(const QString &api, const QString &paramsJson)
{
    auto own = std::make_shared<QList<QJsonObject>>();
    // The stage outlives every call of its test.
    QVariantMap params = bridgeParams(paramsJson);
    // Each answer is kept three ways: parsed in this call's own list, parsed in the stage's list
    // and as raw text. An answer given during the dispatch is therefore already in the returned
    // list.
    m_lastHandler = PZPAppApi::didRecieveHybridApi(api, params, [this, own](const QVariant &result, const QVariant &) {
        const QString text = PZPStringCategory::pzp_converStringFromResponse(result);
        const QJsonObject object = json(text);
        own->append(object);
        m_answers.append(object);
        m_answerTexts.append(text);
    });
    return own;
}

PZPTestApiStage::CallAnswers PZPTestApiStage::call(const QString &api, const QJsonObject &params)
{
    return call(api, QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)));
}

// The callback holds only its own list and not the stage, and the call leaves lastHandler() as it
// was.
std::shared_ptr<const QStringList> PZPTestApiStage::callApart(const QString &api, const QJsonObject &params)
{
    auto own = std::make_shared<QStringList>();
    QVariantMap bridged = bridgeParams(QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact)));
    PZPAppApi::didRecieveHybridApi(api, bridged, [own](const QVariant &result, const QVariant &) {
                                       own->append(PZPStringCategory::pzp_converStringFromResponse(result));
                                   });
    return own;
}

// Empties the stage's lists only; the lists that call() returned keep their answers.
void PZPTestApiStage::clearAnswers()
{
    m_answers.clear();
    m_answerTexts.clear();
}

// With the tag "fail" and the body {"a":1}, the list holds a "fail" object and then a "complete"
// object, each with that same body.
QList<QJsonObject> PZPTestApiStage::answered(const QString &tag, const QString &bodyJson)
{
    const QJsonObject body = json(bodyJson);
    return {QJsonObject{{QStringLiteral("tag"), tag}, {QStringLiteral("body"), body}},
            QJsonObject{{QStringLiteral("tag"), QStringLiteral("complete")}, {QStringLiteral("body"), body}}};
}

// Text that is not valid JSON, or whose top level is not an object, gives an empty object: "[1]"
// becomes {}.
QJsonObject PZPTestApiStage::json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

PZPSheetAlertView *PZPTestApiStage::sheet()
{
    // Looks through the descendants of each top-level window and takes the first match.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = window->findChild<PZPSheetAlertView *>())
            return found;
    }
    return nullptr;
}

bool PZPTestApiStage::startGateway()
{
    m_gateway = std::make_unique<SandboxGateway>();
    return m_gateway->start();
}

void PZPTestApiStage::resetContainer(const SandboxGateway &server)
{
    PZPAppletSDK::resetForTesting();
    PZPAppConfig::sharedConfig().resetForTesting();
    // The address is set after the configuration's reset, so the reset cannot undo it.
    PZPAppConfig::sharedConfig().setServerAddress(server.baseUrl() + QLatin1Char('/'));
    // The credentials are removed from both stores under the same key, so neither copy is left for
    // a later registration to find.
    platform::SecureStorage::instance().remove(QString::fromLatin1(PZPVantorSdkInfoKey));
    QNUserDefaults::removeObjectForKey(QString::fromLatin1(PZPVantorSdkInfoKey));
}

void PZPTestApiStage::registerContainer(const SandboxGateway &server)
{
    resetContainer(server);
    PZPAppletSDK::registerSDKWithKey(QString::fromLatin1(QNBuildSettings::QNVantorSDKKeyA),
                                     QString::fromLatin1(QNBuildSettings::QNVantorSDKSecretA));
}

bool PZPTestApiStage::fetchDomainList(const QString &appId)
{
    auto asked = std::make_shared<bool>(false);
    PZPHttpTool::postWithUrl(QString::fromLatin1(HTTP_API_DOMAINLIST), {{QStringLiteral("appId"), appId}},
                             [asked, appId](const PZPResponse &response) {
                                 // The list is stored before the flag is raised, so it is there
                                 // when the wait ends. A failed request raises the flag too but
                                 // stores nothing: true means that the request ended.
                                 PZPAppGlobal::sharedPZPAppGlobal().domainList.insert(appId, response.data);
                                 *asked = true;
                             },
                             [asked](const std::optional<PZPResponse> &, const QString &) { *asked = true; });
    return QTest::qWaitFor([asked] { return *asked; }, kApiStagePatienceMs);
}
