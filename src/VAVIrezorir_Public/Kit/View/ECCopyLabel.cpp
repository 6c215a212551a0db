#include "ECCopyLabel.h"

#include "ECKitStyle.h"
#include "QNSVP.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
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

QMenu *ECCopyLabel::longPress(const QPoint &pos)
{
    setFocus(Qt::OtherFocusReason);
    if (m_menu)
        m_menu->close();
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ECCopyLabelMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(QStringLiteral("复制"));
    connect(copy, &QAction::triggered, this, &ECCopyLabel::copyText);
    m_menu = menu;
    menu->popup(mapToGlobal(pos));
    return menu;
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
