#include "QNPresenPushPopManage.h"

#include "PZViewAnimation.h"
#include "QNDeliverParams.h"
#include "QNNavigationViewController.h"

#include <QPointer>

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
    // A stack presented from one of its own pages (found as the window when no other is up)
    // would become its own parent: Qt then loops for ever looking for the window.
    if (!host || host == presentVC || presentVC->isAncestorOf(host))
        return;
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
    if (!animated) {
        if (completion)
            completion();
        return;
    }
    // The push look slides in from the right edge; the ordinary presentation rises from the
    // bottom edge. Both over the transition's 0.3 s on the platform's default curve.
    const QPoint from = pushLook ? QPoint(host->width(), area.y()) : QPoint(area.x(), area.y() + area.height());
    const QPoint to = area.topLeft();
    presentVC->move(from);
    QPointer<QNNavigationViewController> moving(presentVC);
    PZViewAnimation::animate(
        presentVC, kTransitionMs / 1000.0,
        [moving, from, to](double t) {
            if (moving)
                moving->move(from + (to - from) * t);
        },
        [completion] {
            if (completion)
                completion();
        });
}

void QNPresenPushPopManage::animateDismissal(QWidget *presented, std::function<void()> done)
{
    if (!presented) {
        if (done)
            done();
        return;
    }
    const int width = presented->parentWidget() ? presented->parentWidget()->width() : presented->width();
    const QPoint from = presented->pos();
    const QPoint to(width, presented->y());
    QPointer<QWidget> moving(presented);
    PZViewAnimation::animate(
        presented, kTransitionMs / 1000.0,
        [moving, from, to](double t) {
            if (moving)
                moving->move(from + (to - from) * t);
        },
        [done] {
            if (done)
                done();
        });
}

void QNPresenPushPopManage::animateModalDismissal(QWidget *presented, std::function<void()> done)
{
    if (!presented) {
        if (done)
            done();
        return;
    }
    const int height = presented->parentWidget() ? presented->parentWidget()->height() : presented->height();
    const QPoint from = presented->pos();
    const QPoint to(presented->x(), height);
    QPointer<QWidget> moving(presented);
    PZViewAnimation::animate(
        presented, kTransitionMs / 1000.0,
        [moving, from, to](double t) {
            if (moving)
                moving->move(from + (to - from) * t);
        },
        [done] {
            if (done)
                done();
        });
}


#include "moc_QNPresenPushPopManage.cpp"
