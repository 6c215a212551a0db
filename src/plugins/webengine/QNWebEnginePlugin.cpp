#include "QNWebEnginePlugin.h"

#include "QNContainerProfiles.h"
#include "QNWebScriptBridge.h"

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Routes the engine's navigation decisions to the surface's hook.
class Page : public QWebEnginePage
{
public:
    Page(QWebEngineProfile *profile, std::function<bool(const QUrl &, bool)> policy)
        : QWebEnginePage(profile), m_policy(std::move(policy))
    {
    }
    void dropPolicy()
    {
        m_policy = nullptr;
        m_linkActivated = nullptr;
        m_prompt = nullptr;
    }
    void setOpensNewWindowsInPlace(bool inPlace) { m_inPlace = inPlace; }
    // Whether the engine is inside one of this page's prompts (which may wait for native code).
    bool inPrompt() const { return m_prompts > 0; }
    // A container's page: its prompt goes to `prompt`, no dialog shows, and no file or
    // resource address of the app loads in it.
    void setContainer(std::function<bool(const QString &, const QString &, const QUrl &, QString *)> prompt)
    {
        m_container = true;
        m_prompt = std::move(prompt);
    }
    // Untrusted documents: followed links and new windows go to `handler`, never load here.
    void setLinksOpenOutside(std::function<void(const QUrl &)> handler)
    {
        m_linksOutside = true;
        m_linkActivated = std::move(handler);
    }

protected:
    // The new window is a stand-in page that hands its first address to this page, where the
    // policy decides as for any other navigation (answering this page itself would blank the
    // document before the policy saw the address).
    QWebEnginePage *createWindow(WebWindowType) override;

    bool javaScriptPrompt(const QUrl &origin, const QString &text, const QString &defaultText, QString *result) override
    {
        if (!m_container)
            return QWebEnginePage::javaScriptPrompt(origin, text, defaultText, result);
        // A copy: the prompt may wait (a synchronous native call) while its holder changes.
        const auto prompt = m_prompt;
        ++m_prompts;
        const bool answered = prompt ? prompt(text, defaultText, origin, result) : false;
        --m_prompts;
        return answered;
    }
    void javaScriptAlert(const QUrl &origin, const QString &text) override
    {
        if (!m_container)
            QWebEnginePage::javaScriptAlert(origin, text);
    }
    bool javaScriptConfirm(const QUrl &origin, const QString &text) override
    {
        return m_container ? false : QWebEnginePage::javaScriptConfirm(origin, text);
    }

    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (m_container) {
            const QString scheme = url.scheme().toLower();
            if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
                return false;
        }
        if (m_linksOutside) {
            // Only what the app itself loads or sets may load; whatever the document starts
            // (links, forms, refreshes, frames) does not, and a followed link goes outside.
            if (isMainFrame && (type == NavigationTypeTyped || m_contentPending)) {
                m_contentPending = false;
                return m_policy ? m_policy(url, isMainFrame) : true;
            }
            if (type == NavigationTypeLinkClicked && m_linkActivated)
                m_linkActivated(url);
            return false;
        }
        return m_policy ? m_policy(url, isMainFrame) : true;
    }

private:
    std::function<bool(const QUrl &, bool)> m_policy;
    std::function<void(const QUrl &)> m_linkActivated;
    std::function<bool(const QString &, const QString &, const QUrl &, QString *)> m_prompt;
    bool m_inPlace = false;
    bool m_linksOutside = false;
    bool m_container = false;
    int m_prompts = 0;

public:
    bool m_contentPending = false;
};

// Stands in for a window a document asked for: its first real address goes to the page that
// asked, and the stand-in goes away.
class NewWindowCatcher : public QWebEnginePage
{
public:
    NewWindowCatcher(QWebEngineProfile *profile, QWebEnginePage *opener, std::function<void(const QUrl &)> outside = {})
        : QWebEnginePage(profile, opener), m_opener(opener), m_outside(std::move(outside))
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame || url.isEmpty() || url == QUrl(QStringLiteral("about:blank")))
            return true;
        if (m_outside)
            m_outside(url);
        else if (m_opener)
            m_opener->setUrl(url);
        deleteLater();
        return false;
    }

private:
    QWebEnginePage *m_opener;
    std::function<void(const QUrl &)> m_outside;
};

QWebEnginePage *Page::createWindow(WebWindowType)
{
    if (m_linksOutside) {
        if (!m_linkActivated)
            return nullptr;
        return new NewWindowCatcher(profile(), this, m_linkActivated);
    }
    if (!m_inPlace || !m_policy)
        return nullptr;
    return new NewWindowCatcher(profile(), this);
}

class Surface : public QObject, public platform::WebSurface
{
public:
    Surface(QWidget *parent, QWebEngineProfile *profile, Hooks hooks, const platform::ContainerSettings *container = nullptr)
        : m_hooks(std::move(hooks))
    {
        m_page = new Page(profile, [this](const QUrl &url, bool isMainFrame) {
            return m_hooks.acceptNavigation ? m_hooks.acceptNavigation(url, isMainFrame) : true;
        });
        m_page->setOpensNewWindowsInPlace(m_hooks.openNewWindowsInPlace);
        if (container) {
            m_page->setContainer([this](const QString &text, const QString &defaultText, const QUrl &origin, QString *answer) {
                // A copy: a holder may hand the surface new hooks while its prompt runs.
                const auto prompt = m_hooks.prompt;
                return prompt ? prompt(text, defaultText, origin, answer) : false;
            });
            // Package pages come through the package scheme only: they read no files and
            // reach no remote address from local content, and they open no windows.
            QWebEngineSettings *settings = m_page->settings();
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
            settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
            settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
            settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, true);
            QNContainerProfiles::shared().pageOpened(profile);
            m_profile = profile;
        }
        if (m_hooks.untrustedContent) {
            QWebEngineSettings *settings = m_page->settings();
            settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
            settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
            settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
            settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
            settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
            m_page->setLinksOpenOutside([this](const QUrl &url) {
                if (m_hooks.linkActivated)
                    m_hooks.linkActivated(url);
            });
        }
        m_view = new QWebEngineView(parent);
        m_view->setPage(m_page);

        // Server text gets no way into the app: no bridge script, no channel.
        if (!m_hooks.untrustedContent) {
            QNWebScriptBridge *bridge = QNWebScriptBridge::install(m_page, container ? container->script : QString(), container != nullptr);
            connect(bridge, &QNWebScriptBridge::messageReceived, this,
                    [this](const QString &name, const QJsonValue &body, const QUrl &frameUrl) {
                        if (m_hooks.scriptMessage)
                            m_hooks.scriptMessage(name, body, frameUrl);
                    });
        }
        connect(m_view, &QWebEngineView::loadProgress, this, [this](int percent) {
            if (m_hooks.loadProgress)
                m_hooks.loadProgress(percent);
        });
        connect(m_view, &QWebEngineView::titleChanged, this, [this] {
            if (m_hooks.titleChanged)
                m_hooks.titleChanged();
        });
        connect(m_view, &QWebEngineView::loadStarted, this, [this] {
            if (m_hooks.loadStarted)
                m_hooks.loadStarted();
        });
        connect(m_view, &QWebEngineView::urlChanged, this, [this] {
            if (m_hooks.urlChanged)
                m_hooks.urlChanged();
        });
        connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (m_clearHistoryOnBlank && m_page->url() == QUrl(QStringLiteral("about:blank"))) {
                m_clearHistoryOnBlank = false;
                m_page->history()->clear();
            }
            if (m_hooks.loadFinished)
                m_hooks.loadFinished(ok);
        });
        connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &info) {
            if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && m_hooks.loadFailed)
                m_hooks.loadFailed(info.errorString());
        });
        connect(m_page, &QWebEnginePage::contentsSizeChanged, this, [this](const QSizeF &size) {
            if (m_hooks.contentsSizeChanged)
                m_hooks.contentsSizeChanged(size);
        });
        if (m_hooks.reloadOnRendererCrash) {
            connect(m_page, &QWebEnginePage::renderProcessTerminated, this, [this] {
                if (m_view)
                    m_view->reload();
            });
        }
    }

    ~Surface() override
    {
        // No hook runs while the page and view go (the owner is being torn down), and the page
        // goes before the shared profile does.
        m_hooks = Hooks{};
        m_page->dropPolicy();
        delete m_view;
        if (m_page->inPrompt()) {
            // The engine is still inside the page's prompt, further down this stack: the page
            // goes once the prompt has returned, and the profile learns it then.
            QPointer<QWebEngineProfile> profile = m_profile;
            QObject::connect(m_page, &QObject::destroyed, &QNContainerProfiles::shared(), [profile] {
                if (profile)
                    QNContainerProfiles::shared().pageClosed(profile);
            });
            m_page->deleteLater();
            return;
        }
        delete m_page;
        if (m_profile)
            QNContainerProfiles::shared().pageClosed(m_profile);
    }

    QWidget *widget() const override { return m_view; }
    QWebEngineView *view() const override { return m_view; }
    void load(const QUrl &url) override
    {
        if (m_view)
            m_view->load(url);
    }
    void setContent(const QByteArray &html, const QUrl &baseUrl) override
    {
        // setContent, not setHtml: a body past 2 MB would not load as a data address.
        if (m_page) {
            m_page->m_contentPending = true;
            m_page->setContent(html, QStringLiteral("text/html;charset=UTF-8"), baseUrl);
        }
    }
    void reload() override
    {
        if (m_view)
            m_view->reload();
    }
    QUrl url() const override { return m_view ? m_view->url() : QUrl(); }
    QString title() const override { return m_view ? m_view->title() : QString(); }
    bool canGoBack() const override { return m_view && m_view->history()->canGoBack(); }
    void back() override
    {
        if (m_view)
            m_view->back();
    }
    void setBackgroundColor(const QColor &color) override { m_page->setBackgroundColor(color); }
    void runJavaScript(const QString &script) override { m_page->runJavaScript(script); }
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) override
    {
        QPointer<Surface> self(this);
        m_page->runJavaScript(script, [self, done = std::move(done)](const QVariant &result) {
            if (self && done)
                done(result);
        });
    }
    void setHooks(Hooks hooks) override
    {
        // The switches stay as the page was made with.
        hooks.reloadOnRendererCrash = m_hooks.reloadOnRendererCrash;
        hooks.openNewWindowsInPlace = m_hooks.openNewWindowsInPlace;
        hooks.untrustedContent = m_hooks.untrustedContent;
        m_hooks = std::move(hooks);
    }
    void wipe() override
    {
        const Hooks kept = m_hooks;
        Hooks none;
        none.reloadOnRendererCrash = kept.reloadOnRendererCrash;
        none.openNewWindowsInPlace = kept.openNewWindowsInPlace;
        none.untrustedContent = kept.untrustedContent;
        m_hooks = none;
        m_page->triggerAction(QWebEnginePage::Stop);
        // The engine keeps the current entry when it clears: the blank page comes first, then
        // the rest goes.
        m_clearHistoryOnBlank = true;
        m_page->load(QUrl(QStringLiteral("about:blank")));
    }
    QList<QUrl> backHistory() const override
    {
        QList<QUrl> urls;
        const auto items = m_page->history()->backItems(m_page->history()->count());
        for (const QWebEngineHistoryItem &item : items)
            urls.append(item.url());
        return urls;
    }

private:
    Hooks m_hooks;
    bool m_clearHistoryOnBlank = false;
    QPointer<QWebEngineView> m_view;
    Page *m_page = nullptr;
    QPointer<QWebEngineProfile> m_profile;
};

} // namespace

QWebEngineProfile *QNWebEnginePlugin::sharedProfile()
{
    static QWebEngineProfile *profile = [] {
        // Off the record: cookies and web storage live in memory for the process. Owned by the
        // application object, so it outlives every page.
        auto *p = new QWebEngineProfile(QCoreApplication::instance());
        // Links of other schemes ("tel:") reach the pages' navigation policy, which decides; the
        // policy never lets the engine hand them to the desktop itself.
        p->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
        // Documents without a font of their own (announcements, agreements) read in the app's
        // text face, not the engine's serif default.
        const QString appFace = QStringLiteral("Noto Sans CJK SC");
        p->settings()->setFontFamily(QWebEngineSettings::StandardFont, appFace);
        p->settings()->setFontFamily(QWebEngineSettings::SansSerifFont, appFace);
        return p;
    }();
    return profile;
}

std::unique_ptr<platform::WebSurface> QNWebEnginePlugin::createSurface(QWidget *parent, platform::WebSurface::Hooks hooks)
{
    return std::make_unique<Surface>(parent, sharedProfile(), std::move(hooks));
}

QString QNWebEnginePlugin::bridgeScriptSource() { return QNWebScriptBridge::shimSource(); }

QNWebEnginePlugin::QNWebEnginePlugin()
{
    // The engine takes new schemes only before its first object: the plugin is made first.
    QNContainerProfiles::registerScheme();
}

std::unique_ptr<platform::WebSurface> QNWebEnginePlugin::createContainerSurface(QWidget *parent, const platform::ContainerSettings &settings,
                                                                                platform::WebSurface::Hooks hooks)
{
    QWebEngineProfile *profile = QNContainerProfiles::shared().profile(settings.profileName);
    if (!profile)
        return nullptr;
    // A package page is trusted to talk to native code (the receiver checks its origin).
    hooks.untrustedContent = false;
    return std::make_unique<Surface>(parent, profile, std::move(hooks), &settings);
}

void QNWebEnginePlugin::servePackage(const QString &profileName, const QString &host, const QString &folder)
{
    QNContainerProfiles::shared().serve(profileName, host, folder);
}

void QNWebEnginePlugin::wipeContainerData(const QString &profileName)
{
    QNContainerProfiles::shared().wipe(profileName);
}

#include "moc_QNWebEnginePlugin.cpp"
