/*
 * Shows an overlay over a whole window and ties its size to it. present() attaches a small helper
 * object, owned by the overlay, that watches the window for resizes.
 */
#include "QNBarsOverlay.h"

#include "QNCommonTool.h"
#include "QNScreen.h"

#include <QEvent>
#include <QWidget>

QNBarsOverlay::QNBarsOverlay(QWidget *overlay) : QObject(overlay), m_overlay(overlay) {}

void QNBarsOverlay::present(QWidget *overlay, QWidget *host)
{
    if (!overlay)
        return;
    if (!host)
        host = QNCommonTool::keyWindow();
    // An overlay can't be parented to itself or to a widget inside it, so those cases get the
    // separate window too.
    if (host && host != overlay && !overlay->isAncestorOf(host)) {
        host = host->window();
        if (overlay->parentWidget() != host)
            overlay->setParent(host);
        overlay->setGeometry(host->rect());
        // An overlay presented again keeps its existing helper, so filters don't pile up.
        if (!overlay->findChild<QNBarsOverlay *>(QString(), Qt::FindDirectChildrenOnly))
            host->installEventFilter(new QNBarsOverlay(overlay));
    } else {
        overlay->setWindowFlag(Qt::FramelessWindowHint);
        overlay->resize(QNScreen::mainScreenSize().toSize());
    }
    overlay->show();
    overlay->raise();
}

bool QNBarsOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_overlay && watched == m_overlay->parentWidget())
        m_overlay->setGeometry(m_overlay->parentWidget()->rect());
    return QObject::eventFilter(watched, event);
}

#include "moc_QNBarsOverlay.cpp"
