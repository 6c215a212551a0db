#include "QNMainWindow.h"

#include "QNScreen.h"

#include <QPixmapCache>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

QNMainWindow::QNMainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QNMainWindow"));
    // The style keeps a painted copy of every button it draws, keyed by the button's palette;
    // the pages of each sale bring new palettes, so a copy is never drawn again once its page is
    // gone, and the copies would pile up to the cache's default 10 MB over a day at the counter
    // (a pressed 110 x 36 button alone is 16 KB). What the page on screen repaints (its pressed
    // buttons, its scroll indicator) needs a fraction of that: the cache fills within a few
    // sales and stays there.
    QPixmapCache::setCacheLimit(kStylePixmapCacheKb);
    setWindowTitle(QStringLiteral("商家助手"));
    resize(375, 812);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void QNMainWindow::setRootPage(QWidget *page)
{
    if (page == m_root)
        return;
    if (m_root) {
        // Out of the layout and off screen now: until it is deleted it would share the window
        // with the new root.
        m_layout->removeWidget(m_root);
        m_root->hide();
        m_root->deleteLater();
    }
    m_root = page;
    if (page) {
        m_layout->addWidget(page);
        // At once, not on the layout's queued show: whoever sets the root acts on it next.
        page->show();
    }
}

void QNMainWindow::reserveStatusStrip(int height)
{
    m_statusStrip = std::max(0, height);
    // As the window's own margin: the root page and the stacks presented over it (which take
    // the window's contents rect) begin under the strip.
    setContentsMargins(0, m_statusStrip, 0, 0);
    m_layout->activate();
}

void QNMainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QNScreen::setMainScreenSize(event->size());
}

#include "moc_QNMainWindow.cpp"
