#pragma once
// The pool of the container's web views: a page takes one when it first needs it and hands it
// back when it goes; an idle view is wiped and handed to the next page instead of a new one
// (which costs a renderer process). Views are made lazily: nothing of the web engine loads
// before the first mini program. The views in use are held by QPointer, so a view whose page
// went without handing it back leaves the set by itself. One pool for the process, made on
// first use; GUI thread (a mutex still guards the sets).

#include <QList>
#include <QMutex>
#include <QPointer>

#include <functional>

class PZPLaunchLoading;
class PZPWebView;
class QWidget;

class PZPWebViewReusePool
{
public:
    static PZPWebViewReusePool &shareReusePool();

    // A view for `holder`, filling it edge to edge; a new view comes with the launch loading
    // view over the holder (named from `name`, `icon`), handed to `loadingHandler`, which must
    // not call back into the pool. Null without a holder or without the web engine.
    PZPWebView *getReusedWebViewWithHolder(QWidget *holder, const QString &name, const QString &icon,
                                           const std::function<void(PZPLaunchLoading *)> &loadingHandler = {});
    // Takes a view in use back, wiped; any other view (or none) is ignored.
    void recycleReusedWebView(PZPWebView *webView);
    // Drops the idle views and the web data of every mini program (the memory warning's answer).
    void clearReusableWebViews();
    PZPWebView *prepareWebView();

    int visiableCount() const;
    int reusableCount() const;

private:
    PZPWebViewReusePool() = default;
    void compact();

    mutable QMutex m_lock;
    QList<QPointer<PZPWebView>> m_visiableWebViewSet;
    QList<PZPWebView *> m_reusableWebViewSet;
};
