#include "QNBaseViewController.h"

#include "PZNetworkRequestModel.h"
#include "PZToastPresenter.h"
#include "QNBaseStyle.h"
#include "QNNetworkService.h"

#include <QLabel>
#include <QPalette>

QNBaseViewController::QNBaseViewController(QWidget *parent)
    : QWidget(parent)
{
}

QNBaseViewController::~QNBaseViewController()
{
    QNNetworkService::stopNeedAutoRecycleRequestWithVCName(requestVCName());
}

QString QNBaseViewController::requestVCName() const { return requestVCNameForObject(this); }

void QNBaseViewController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    m_viewLoaded = true;
    viewDidLoad();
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
}

void QNBaseViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_loadingView)
        m_loadingView->setGeometry(rect());
}

void QNBaseViewController::showLoading() { showLoadingWithMessage(QString()); }

void QNBaseViewController::showLoadingWithMessage(const QString &message)
{
    if (!m_loadingView) {
        m_loadingView = new QLabel(this);
        m_loadingView->setObjectName(QStringLiteral("loadingView"));
        m_loadingView->setAlignment(Qt::AlignCenter);
    }
    m_loadingView->setText(message.isEmpty() ? tr("加载中...") : message);
    m_loadingView->setGeometry(rect());
    m_loadingView->show();
    m_loadingView->raise();
}

void QNBaseViewController::hideLoading()
{
    if (m_loadingView)
        m_loadingView->hide();
}

bool QNBaseViewController::isLoadingShown() const { return m_loadingView && !m_loadingView->isHidden(); }

void QNBaseViewController::makeToastWithMessage(const QString &message) { PZToastPresenter::makeToastWithMessage(message); }

void QNBaseViewController::makeToastWithMessage(const QString &message, int seconds)
{
    PZToastPresenter::makeToastWithMessage(message, seconds);
}
