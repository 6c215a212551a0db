#include "QNBaseViewController.h"

#include "PZNetworkRequestModel.h"
#include "PZLoadingView.h"
#include "UIViewController_PZ.h"
#include "QNBaseStyle.h"
#include "QNNetworkService.h"
#include "QNPageLifecycle.h"

#include <QHideEvent>
#include <QList>
#include <QPalette>
#include <QShowEvent>

#include <memory>

namespace {
// A page watcher of this layer on the one list of page hooks (QNPageLifecycle), told the
// moments it knows by the page's own type.
class QNBasePageHook : public QNPageLifecycle::Observer
{
public:
    QNBasePageHook(int id, QNBaseViewController::PageHook hook) : id(id), m_hook(std::move(hook)) {}
    void pageStep(QObject *object, QNPageLifecycle::Step step) override
    {
        using Event = QNBaseViewController::PageEvent;
        auto *page = qobject_cast<QNBaseViewController *>(object);
        if (!page)
            return;
        switch (step) {
        case QNPageLifecycle::Step::LoadEnd: m_hook(page, Event::Loaded); break;
        case QNPageLifecycle::Step::DidAppear: m_hook(page, Event::DidAppear); break;
        case QNPageLifecycle::Step::DidDisappear: m_hook(page, Event::DidDisappear); break;
        case QNPageLifecycle::Step::Destroyed: m_hook(page, Event::Destroyed); break;
        default: break;
        }
    }
    const int id;

private:
    QNBaseViewController::PageHook m_hook;
};

std::vector<std::unique_ptr<QNBasePageHook>> &basePageHooks()
{
    static std::vector<std::unique_ptr<QNBasePageHook>> hooks;
    return hooks;
}
} // namespace

int QNBaseViewController::addPageHook(PageHook hook)
{
    static int nextId = 0;
    basePageHooks().push_back(std::make_unique<QNBasePageHook>(++nextId, std::move(hook)));
    QNPageLifecycle::addObserver(basePageHooks().back().get());
    return nextId;
}

void QNBaseViewController::removePageHook(int id)
{
    auto &hooks = basePageHooks();
    for (auto it = hooks.begin(); it != hooks.end(); ++it) {
        if ((*it)->id == id) {
            QNPageLifecycle::removeObserver(it->get());
            hooks.erase(it);
            return;
        }
    }
}

QNBaseViewController::QNBaseViewController(QWidget *parent)
    : QWidget(parent)
{
    QNPageLifecycle::notify(this, QNPageLifecycle::Step::Created);
}

QNBaseViewController::~QNBaseViewController()
{
    QNPageLifecycle::notify(this, QNPageLifecycle::Step::Destroyed);
    QNNetworkService::stopNeedAutoRecycleRequestWithVCName(requestVCName());
}

QString QNBaseViewController::requestVCName() const { return requestVCNameForObject(this); }

void QNBaseViewController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    m_viewLoaded = true;
    QNPageLifecycle::notify(this, QNPageLifecycle::Step::LoadStart);
    viewDidLoad();
    QNPageLifecycle::notify(this, QNPageLifecycle::Step::LoadEnd);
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
    // A spontaneous show is the window coming back from minimised, not the page appearing.
    const bool appears = !event->spontaneous();
    if (appears)
        QNPageLifecycle::notify(this, QNPageLifecycle::Step::WillAppear);
    QWidget::showEvent(event);
    if (appears)
        QNPageLifecycle::notify(this, QNPageLifecycle::Step::DidAppear);
}

void QNBaseViewController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        QNPageLifecycle::notify(this, QNPageLifecycle::Step::DidDisappear);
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
