/*
 * Lends web views to pages and takes them back, moving each one between a list in use and an idle
 * list under a single mutex. A request takes an idle view before it makes a new one, and a
 * returned view is wiped before it joins the idle list. Low memory empties the idle list, while
 * views in use stay with their holders.
 */
#include "PZPWebViewReusePool.h"

#include "MemoryWarning.h"
#include "PZPLaunchLoading.h"
#include "PZPWebView.h"

#include <QLayout>
#include <QVBoxLayout>

PZPWebViewReusePool &PZPWebViewReusePool::shareReusePool()
{
    static PZPWebViewReusePool pool;
    // Idle views stay until the system runs low on memory.
    static const QMetaObject::Connection onMemoryWarning =
        QObject::connect(&platform::MemoryWarning::instance(), &platform::MemoryWarning::didReceiveMemoryWarning,
                         &platform::MemoryWarning::instance(), [] { pool.clearReusableWebViews(); });
    Q_UNUSED(onMemoryWarning);
    return pool;
}

PZPWebView *PZPWebViewReusePool::prepareWebView() { return PZPWebView::create(); }

// Forgets views that were deleted along with their page. The caller must already hold m_lock: the
// mutex is not recursive, so taking it here too would deadlock.
void PZPWebViewReusePool::compact()
{
    m_visiableWebViewSet.removeIf([](const QPointer<PZPWebView> &view) { return view.isNull(); });
}

PZPWebView *PZPWebViewReusePool::getReusedWebViewWithHolder(QWidget *holder, const QString &name, const QString &icon,
                                                            const std::function<void(PZPLaunchLoading *)> &loadingHandler)
{
    if (!holder)
        return nullptr;
    QMutexLocker lock(&m_lock);
    compact();
    PZPWebView *view = nullptr;
    bool isNew = false;
    if (!m_reusableWebViewSet.isEmpty()) {
        // The view recycled last is lent first.
        view = m_reusableWebViewSet.takeLast();
        view->willReuse();
    } else {
        view = prepareWebView();
        if (!view)
            return nullptr;
        isNew = true;
    }
    m_visiableWebViewSet.append(view);

    // Edge to edge in the holder: its layout when it has one, a new one otherwise.
    QLayout *layout = holder->layout();
    if (!layout) {
        layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    view->setParent(holder);
    layout->addWidget(view);
    view->show();

    if (isNew) {
        PZPLaunchLoading *loading = PZPLaunchLoading::showLoadingAddTo(holder);
        loading->setName(name);
        loading->setIcon(icon);
        // The lock is still held here, so a handler that called the pool would wait on itself
        // forever.
        if (loadingHandler)
            loadingHandler(loading);
    }
    view->setHoldObject(holder);
    return view;
}

void PZPWebViewReusePool::recycleReusedWebView(PZPWebView *webView)
{
    if (!webView)
        return;
    QMutexLocker lock(&m_lock);
    compact();
    // A second recycle of the same view finds nothing here, so no view can enter the idle list
    // twice.
    const qsizetype at = m_visiableWebViewSet.indexOf(webView);
    if (at < 0)
        return;
    webView->endReuse();
    m_visiableWebViewSet.removeAt(at);
    // Idle views belong to the pool, not to the page that goes.
    webView->hide();
    // Without this the holder would delete the view as its child, and the raw pointer in the idle
    // list would dangle.
    webView->setParent(nullptr);
    m_reusableWebViewSet.append(webView);
}

void PZPWebViewReusePool::clearReusableWebViews()
{
    QList<PZPWebView *> idle;
    {
        QMutexLocker lock(&m_lock);
        // Only the swap needs the lock; the views are deleted after it is released.
        idle.swap(m_reusableWebViewSet);
    }
    for (PZPWebView *view : std::as_const(idle))
        delete view;
    PZPWebView::clearAllWebCache();
}

int PZPWebViewReusePool::visiableCount() const
{
    QMutexLocker lock(&m_lock);
    int count = 0;
    for (const auto &view : m_visiableWebViewSet)
        count += view ? 1 : 0;
    return count;
}

int PZPWebViewReusePool::reusableCount() const
{
    QMutexLocker lock(&m_lock);
    return int(m_reusableWebViewSet.size());
}
