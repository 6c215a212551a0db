#include "PZPWebView.h"

#include "HeavyModules.h"
#include "WebEngineService.h"

#include <QColor>
#include <QVBoxLayout>

namespace {
const QUrl &blankAddress()
{
    static const QUrl blank(QStringLiteral("about:blank"));
    return blank;
}
} // namespace

QString PZPWebView::profileName() { return QStringLiteral("Vantor"); }

PZPWebView::PZPWebView() = default;

PZPWebView *PZPWebView::create()
{
    platform::WebEngineService *engine = platform::HeavyModules::webEngine();
    if (!engine)
        return nullptr;
    auto *view = new PZPWebView();
    view->setObjectName(QStringLiteral("pzp_webView"));
    // A page whose web content process dies loads again by itself (a switch of the surface's
    // making: every holder's hooks keep it).
    platform::WebSurface::Hooks hooks;
    hooks.reloadOnRendererCrash = true;
    view->m_surface = engine->createContainerSurface(view, platform::ContainerSettings{profileName(), QString()}, std::move(hooks));
    if (!view->m_surface) {
        delete view;
        return nullptr;
    }
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view->m_surface->widget());
    return view;
}

PZPWebView::~PZPWebView()
{
    // A view that goes needs no blank page (loading one while it is taken down breaks the
    // engine): only its holder and hooks go, then the surface, before its child view does.
    m_holdObject = nullptr;
    if (m_surface)
        m_surface->setHooks({});
    m_surface.reset();
}

void PZPWebView::endReuse()
{
    m_holdObject = nullptr;
    if (m_surface)
        m_surface->wipe();
}

bool PZPWebView::canGoBack() const
{
    if (!m_surface)
        return false;
    const QList<QUrl> back = m_surface->backHistory();
    const QString current = m_surface->url().toString();
    if (back.size() == 2 && back.first() == blankAddress() && back.last().toString() == current)
        return false;
    if (!back.isEmpty() && back.last() == blankAddress())
        return false;
    return m_surface->canGoBack();
}

void PZPWebView::clearAllWebCache()
{
    if (platform::WebEngineService *engine = platform::HeavyModules::webEngine())
        engine->wipeContainerData(profileName());
}

#include "moc_PZPWebView.cpp"
