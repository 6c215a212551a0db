#include "QNPresenPushPopManage.h"

#include "QNDeliverParams.h"
#include "QNNavigationViewController.h"

#include <QPointer>
#include <QPropertyAnimation>

QNPresenPushPopManage::QNPresenPushPopManage(QObject *parent)
    : QObject(parent)
{
}

void QNPresenPushPopManage::presentViewController(QWidget *presenting, QNNavigationViewController *presentVC,
                                                  bool animated, std::function<void()> completion, bool pushStyle)
{
    if (!presenting || !presentVC)
        return;
    QWidget *host = presenting->window();
    // The presented stack, and the page it starts with (which reached it by no push), inherit
    // the presenting page's delivered parameters.
    QNDeliverParams::handDown(presenting, presentVC);
    QNDeliverParams::handDown(presenting, presentVC->topViewController());
    presentVC->setPresentingViewController(presenting);
    presentVC->setParent(host);
    // Under a strip the window keeps above its pages, as the root page is.
    const QRect area = host->contentsRect();
    presentVC->setGeometry(area);
    const bool pushLook = animated && pushStyle;
    if (pushLook)
        presentVC->setPresenPushPopManage(this);
    presentVC->show();
    presentVC->raise();
    if (!pushLook) {
        if (completion)
            completion();
        return;
    }
    auto *slide = new QPropertyAnimation(presentVC, "pos", presentVC);
    slide->setDuration(kTransitionMs);
    slide->setStartValue(QPoint(host->width(), area.y()));
    slide->setEndValue(area.topLeft());
    connect(slide, &QPropertyAnimation::finished, presentVC, [completion] {
        if (completion)
            completion();
    });
    presentVC->move(host->width(), area.y());
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void QNPresenPushPopManage::animateDismissal(QWidget *presented, std::function<void()> done)
{
    if (!presented) {
        if (done)
            done();
        return;
    }
    const int width = presented->parentWidget() ? presented->parentWidget()->width() : presented->width();
    auto *slide = new QPropertyAnimation(presented, "pos", presented);
    slide->setDuration(kTransitionMs);
    slide->setStartValue(presented->pos());
    slide->setEndValue(QPoint(width, presented->y()));
    QObject::connect(slide, &QPropertyAnimation::finished, presented, [done] {
        if (done)
            done();
    });
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

#include "moc_QNPresenPushPopManage.cpp"
