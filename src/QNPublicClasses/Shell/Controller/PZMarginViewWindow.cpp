/*
 * Polls once a second for the page on screen and writes its class name into a small frameless
 * window, skipping the lookup while that window is hidden.
 */
#include "PZMarginViewWindow.h"

#include "QNCommonTool.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

PZMarginViewWindow::PZMarginViewWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PZMarginViewWindow"));
    // Showing the overlay leaves the keyboard focus with the page being looked at.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_label = new QLabel(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_label);
    resize(160, 24);
    auto *timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &PZMarginViewWindow::refresh);
    timer->start();
}

QString PZMarginViewWindow::currentPageClass() const
{
    QWidget *page = QNCommonTool::getCurrentVC();
    // No page gives an empty string, which blanks the label.
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

void PZMarginViewWindow::refresh()
{
    if (isVisible())
        m_label->setText(currentPageClass());
}
