#include "QNOverPowerLogOutView.h"

#include "QNCommonTool.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {
constexpr double kLogOutTapSlop = 6;
} // namespace

QNOverPowerLogOutView::QNOverPowerLogOutView(const QRect &frame, std::function<void()> block, QWidget *parent)
    : QWidget(parent), actionBlock(std::move(block))
{
    setObjectName(QStringLiteral("QNOverPowerLogOutView"));
    setProperty("tag", kTag);
    setGeometry(frame);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#QNOverPowerLogOutView { background-color: rgb(189, 219, 255); border-radius: 5px; }"));
    auto *label = new QLabel(QStringLiteral("退出越权"), this);
    label->setObjectName(QStringLiteral("QNOverPowerLogOutLabel"));
    label->setGeometry(0, 0, frame.width(), frame.height());
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(37, 137, 255); background-color: rgb(189, 219, 255); border-radius: 5px;"));
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QNOverPowerLogOutView::showLogOutViewWithActionBlock(std::function<void()> block)
{
    QWidget *window = QNCommonTool::keyWindow();
    if (logOutViewShowIng() || !window)
        return;
    auto *view = new QNOverPowerLogOutView(QRect(window->width() - 80, 100, 65, 25), std::move(block), window);
    view->show();
    view->raise();
}

QNOverPowerLogOutView *QNOverPowerLogOutView::logOutViewShowIng()
{
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return nullptr;
    for (auto *view : window->findChildren<QNOverPowerLogOutView *>()) {
        if (view->property("tag").toInt() == kTag) {
            view->raise();
            return view;
        }
    }
    return nullptr;
}

void QNOverPowerLogOutView::hideLogOutView()
{
    if (QNOverPowerLogOutView *view = logOutViewShowIng()) {
        view->hide();
        view->setParent(nullptr);
        view->deleteLater();
    }
}

void QNOverPowerLogOutView::mousePressEvent(QMouseEvent *event)
{
    m_pressInParent = parentWidget() ? parentWidget()->mapFromGlobal(event->globalPosition()) : event->globalPosition();
    m_lastInParent = m_pressInParent;
    m_moved = false;
    event->accept();
}

void QNOverPowerLogOutView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF now = parentWidget() ? parentWidget()->mapFromGlobal(event->globalPosition()) : event->globalPosition();
    if (!m_moved && std::hypot(now.x() - m_pressInParent.x(), now.y() - m_pressInParent.y()) < kLogOutTapSlop)
        return;
    m_moved = true;
    // The centre follows the finger; the button is not kept inside the screen.
    move((pos() + (now - m_lastInParent)).toPoint());
    m_lastInParent = now;
}

void QNOverPowerLogOutView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tap = !m_moved && rect().contains(event->position().toPoint());
    m_moved = false;
    if (tap && actionBlock)
        actionBlock();
}

#include "moc_QNOverPowerLogOutView.cpp"
