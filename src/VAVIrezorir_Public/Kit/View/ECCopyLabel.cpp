#include "ECCopyLabel.h"

#include "ECKitStyle.h"
#include "QNSVP.h"
#include "UIView_Copy.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>

ECCopyLabel::ECCopyLabel(QWidget *parent) : QLabel(parent)
{
    defaultSettings();
}

ECCopyLabel::ECCopyLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    defaultSettings();
}

void ECCopyLabel::defaultSettings()
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setFocusPolicy(Qt::ClickFocus);
    m_pressTimer.setSingleShot(true);
    m_pressTimer.setInterval(ECKitStyle::kCopyLongPressMs);
    disconnect(&m_pressTimer, nullptr, this, nullptr);
    connect(&m_pressTimer, &QTimer::timeout, this, [this] { longPress(m_pressAt); });
}

QWidget *ECCopyLabel::longPress(const QPoint &pos)
{
    setFocus(Qt::OtherFocusReason);
    // The window's edit menu, its arrow pointing up at the press.
    return UIView_Copy::showEditMenu(this, QStringLiteral("复制"), QRect(pos, QSize(0, 0)), true, [this] { copyText(); });
}

QWidget *ECCopyLabel::copyMenu() const
{
    return UIView_Copy::copyMenu(this);
}

void ECCopyLabel::copyText()
{
    if (text().isEmpty())
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text());
    QNSVP::showSVPWithType(1, QStringLiteral("复制成功"), 2, true, nullptr);
}

void ECCopyLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressAt = event->position().toPoint();
        m_pressTimer.start();
    }
    QLabel::mousePressEvent(event);
}

void ECCopyLabel::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->position().toPoint() - m_pressAt).manhattanLength() > QApplication::startDragDistance())
        m_pressTimer.stop();
    QLabel::mouseMoveEvent(event);
}

void ECCopyLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressTimer.stop();
    QLabel::mouseReleaseEvent(event);
}

#include "moc_ECCopyLabel.cpp"
