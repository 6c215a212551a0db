#pragma once
// The shared layer's door to the mini-app container SDK. The container itself is a business
// module: it installs its service at launch; until then (and in tests) the default service
// only records each call and answers no page. GUI thread only; install() takes ownership.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

class QNMiniAppService
{
public:
    struct Call
    {
        QString operation;
        QVariantList arguments;
    };

    QNMiniAppService() = default;
    virtual ~QNMiniAppService();
    QNMiniAppService(const QNMiniAppService &) = delete;
    QNMiniAppService &operator=(const QNMiniAppService &) = delete;

    static QNMiniAppService *shared();
    // Replaces the shared service (the old one is deleted); nullptr restores the default.
    static void install(QNMiniAppService *service);

    virtual void startAppkey(const QString &appKey, int envType);
    virtual void registerExtensionAPIs(const QVariantList &apis);
    virtual void setUserInfo(const QVariantMap &userInfo);
    virtual void getPublishNewestVersionAppKeys(const QStringList &appKeys);
    // The developer tools' package actions: delete every cached package and its record; fetch
    // the package at a scanned address without a publish check.
    virtual void clearCache();
    virtual void scanDownloadZipWithUrl(const QString &url);
    // A new page of the container for a page name (caller owns it), or nullptr.
    virtual QWidget *pageNamed(const QString &name, const QString &title);
    // The container's user data (what setUserInfo last gave it) and its SDK version.
    virtual QVariantMap userData() const { return m_userData; }
    virtual QString sdkVersion() const { return QString(); }

    // What the default service was asked, oldest first.
    QList<Call> recordedCalls() const { return m_calls; }
    void clearRecordedCalls() { m_calls.clear(); }

protected:
    void record(const QString &operation, const QVariantList &arguments);

private:
    QList<Call> m_calls;
    QVariantMap m_userData;
};
