#include "QNBaseViewController.h"

#include "PZNetworkRequestModel.h"
#include "PZLoadingView.h"
#include "UIViewController_PZ.h"
#include "QNBaseStyle.h"
#include "QNNetworkService.h"

#include <QHideEvent>
#include <QList>
#include <QShowEvent>
#include <QPalette>

namespace {
struct QNBasePageHook
{
    int id;
    QNBaseViewController::PageHook hook;
};

QList<QNBasePageHook> &basePageHooks()
{
    static QList<QNBasePageHook> hooks;
    return hooks;
}
} // namespace

int QNBaseViewController::addPageHook(PageHook hook)
{
    static int nextId = 0;
    basePageHooks().append({++nextId, std::move(hook)});
    return nextId;
}

void QNBaseViewController::removePageHook(int id)
{
    basePageHooks().removeIf([id](const QNBasePageHook &entry) { return entry.id == id; });
}

void QNBaseViewController::runPageHooks(PageEvent event)
{
    // A copy: a hook may add or remove hooks.
    const QList<QNBasePageHook> hooks = basePageHooks();
    for (const QNBasePageHook &entry : hooks)
        entry.hook(this, event);
}

QNBaseViewController::QNBaseViewController(QWidget *parent)
    : QWidget(parent)
{
}

QNBaseViewController::~QNBaseViewController()
{
    runPageHooks(PageEvent::Destroyed);
    QNNetworkService::stopNeedAutoRecycleRequestWithVCName(requestVCName());
}

QString QNBaseViewController::requestVCName() const { return requestVCNameForObject(this); }

void QNBaseViewController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    m_viewLoaded = true;
    viewDidLoad();
    runPageHooks(PageEvent::Loaded);
    // Loading usually runs from the first show event, after Qt has already shown the children
    // that existed then: the ones viewDidLoad made would stay hidden and the page blank. Show
    // them now, except those the page hid on purpose.
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
}

void QNBaseViewController::viewDidLoad()
{
    // Content sits between the bars: our bars are siblings in the window layout, never overlaid.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId));
    setPalette(pal);
    setAutoFillBackground(true);
}

void QNBaseViewController::showEvent(QShowEvent *event)
{
    loadViewIfNeeded();
    QWidget::showEvent(event);
    // Only a page's own show, not its window's being restored.
    if (!event->spontaneous())
        runPageHooks(PageEvent::DidAppear);
}

void QNBaseViewController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        runPageHooks(PageEvent::DidDisappear);
}

void QNBaseViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void QNBaseViewController::showLoading() { UIViewController_PZ::showLoading(this); }

void QNBaseViewController::showLoadingWithMessage(const QString &message)
{
    UIViewController_PZ::showLoadingWithMessage(this, message);
}

void QNBaseViewController::hideLoading() { UIViewController_PZ::hideLoading(this); }

bool QNBaseViewController::isLoadingShown() const
{
    return PZLoadingView::loadingViewOf(const_cast<QNBaseViewController *>(this)) != nullptr;
}

void QNBaseViewController::makeToastWithMessage(const QString &message)
{
    UIViewController_PZ::makeToastWithMessage(this, message);
}

void QNBaseViewController::makeToastWithMessage(const QString &message, int seconds)
{
    UIViewController_PZ::makeToastWithMessage(this, message, seconds);
}
