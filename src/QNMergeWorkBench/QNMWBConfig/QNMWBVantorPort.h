#pragma once
// The merged workbench's side of the mini-program container: the handlers and extension APIs
// the deployment registers, kept for the container to pick up, and the container operations
// the workbench asks for. No container is part of this build, so the operations answer
// "unavailable" and only count what was asked (the container replaces them with
// installOperations()). One instance for the process; handlers are set on the main thread,
// the jump handlers are called from the container's own threads.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

class QObject;

class QNMWBVantorPort
{
public:
    // The start data of one container app.
    struct AppInfo
    {
        QString appId;
        QString appPath;
        QString userId;
        QString shareAppId;
        QString universalLink;
        QVariantMap userInfo;
    };

    using LoginStatusHandler = std::function<void(const QVariant &params)>;
    // Answers the path the container should open itself, or nothing when the host opened it.
    using PageJumpHandler = std::function<std::optional<QString>(const QString &path)>;
    using MiniProgramJumpHandler =
        std::function<bool(const QString &appId, const QString &path, const QVariantMap &extraData)>;

    struct Operations
    {
        // Whether the app started; entrance is the navigation controller it is pushed on.
        std::function<bool(const AppInfo &info, QObject *entrance)> startAppWithInfo;
        std::function<void()> closeAll;
        std::function<void(const QList<AppInfo> &apps)> preDownloadApplets;
    };

    static QNMWBVantorPort &shared();

    void loginStatusChangeWithCompletion(LoginStatusHandler handler) { m_loginStatus = std::move(handler); }
    void prepareJumpWithHandler(PageJumpHandler handler) { m_pageJump = std::move(handler); }
    void prepareJumpToMiniProgramWithHandler(MiniProgramJumpHandler handler) { m_miniJump = std::move(handler); }
    // Rows {"apiKey", "className"}; a later registration replaces the earlier list.
    void registerExtensionAPIs(const QVariantList &apis) { m_apis = apis; }

    const LoginStatusHandler &loginStatusHandler() const { return m_loginStatus; }
    const PageJumpHandler &pageJumpHandler() const { return m_pageJump; }
    const MiniProgramJumpHandler &miniProgramJumpHandler() const { return m_miniJump; }
    QVariantList extensionAPIs() const { return m_apis; }

    bool startAppWithInfo(const AppInfo &info, QObject *entrance);
    void closeAll();
    void preDownloadApplets(const QList<AppInfo> &apps);

    // The container installs its operations here; empty members keep the "unavailable" ones.
    void installOperations(Operations operations) { m_operations = std::move(operations); }
    // Counts of what was asked while no container was installed (diagnostics, tests).
    int closeAllCount() const { return m_closeAllCount; }
    QStringList preDownloadedAppIds() const { return m_preDownloaded; }
    // Forgets handlers, operations and counts.
    void reset();

private:
    QNMWBVantorPort() = default;
    LoginStatusHandler m_loginStatus;
    PageJumpHandler m_pageJump;
    MiniProgramJumpHandler m_miniJump;
    QVariantList m_apis;
    Operations m_operations;
    int m_closeAllCount = 0;
    QStringList m_preDownloaded;
};
