#pragma once
// The guide's web page: a document from an address the guide's routes carry, with a share
// button when its parameters ask for one. Documents come from outside, so this page keeps a
// strict policy: only https addresses on the app's configured server hosts load (plain http
// only on loopback, where the sandbox runs), and no script message reaches native code.
// GUI thread; owned by its navigation stack.

#include "QNBaseWebViewController.h"

#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>

class GCMainWebViewController : public QNBaseWebViewController
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap params READ params WRITE setParams)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QVariantMap> params;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit GCMainWebViewController(QWidget *parent = nullptr);
    ~GCMainWebViewController() override;

    QVariantMap params() const { return m_params; }
    void setParams(const QVariantMap &params) { m_params = params; }

    // Whether a navigation to `url` may go on (see the class comment).
    static bool isNavigationAllowed(const QUrl &url);
    // The hosts documents may come from: those of the registered server domains.
    static QStringList configuredHosts();

    // Opens the share panel with the page's parameters.
    Q_INVOKABLE void shareGoods();
    // The share panel lives in another part of the module; it installs itself here.
    using ShareHandler = std::function<void(const QVariantMap &params)>;
    static void setShareHandler(ShareHandler handler);

    // Navigations this page refused, in order (what the user tried to open).
    QList<QUrl> refusedNavigations() const { return m_refused; }

protected:
    void viewDidLoad() override;
    bool decidePolicyForNavigation(const QUrl &url) override;
    // A link that asks for a new window loads here, under the same policy.
    bool opensNewWindowsInPlace() const override { return true; }
    void didReceiveScriptMessage(const QString &name, const QJsonValue &body, const QUrl &frameUrl) override;

private:
    QVariantMap m_params;
    QList<QUrl> m_refused;
};
