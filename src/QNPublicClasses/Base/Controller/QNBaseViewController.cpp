#include "QNBaseViewController.h"

#include "PZNetworkRequestModel.h"
#include "PZLoadingView.h"
#include "UIViewController_PZ.h"
#include "QNBaseStyle.h"
#include "QNNetworkService.h"
#include "QNPageLifecycle.h"

#include <QHideEvent>
#include <QPalette>
#include <QShowEvent>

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
    return PZLoadingView::isShownOn(const_cast<QNBaseViewController *>(this));
}

void QNBaseViewController::makeToastWithMessage(const QString &message)
{
    UIViewController_PZ::makeToastWithMessage(this, message);
}

void QNBaseViewController::makeToastWithMessage(const QString &message, int seconds)
{
    UIViewController_PZ::makeToastWithMessage(this, message, seconds);
}

#include "moc_QNBaseViewController.cpp"
