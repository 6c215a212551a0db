/*
 * Ties a picture label to a bar by way of an event filter. attach makes the label and the filter
 * object, both first as children of the bar, and hands out only the label. From then on the bar's
 * own events lead to place, which puts the label in position again from the bar's current state.
 */
#include "ECBarShadow.h"

#include "QNScreen.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

QLabel *ECBarShadow::attach(QWidget *bar, const QPixmap &picture, int height, int overlap)
{
    auto *shadow = new QLabel(bar);
    shadow->setScaledContents(true);
    shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    shadow->setPixmap(picture);
    new ECBarShadow(bar, shadow, height, overlap);
    return shadow;
}

ECBarShadow::ECBarShadow(QWidget *bar, QLabel *shadow, int height, int overlap)
    : QObject(bar)
    , m_bar(bar)
    , m_shadow(shadow)
    , m_height(height)
    , m_overlap(overlap)
{
    bar->installEventFilter(this);
    place();
}

ECBarShadow::~ECBarShadow()
{
    // Runs as the bar goes: on the owner the shadow is no child of the bar, so it goes here.
    if (m_shadow && m_shadow->parentWidget() != m_bar)
        delete m_shadow.data();
}

bool ECBarShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ECBarShadow::place()
{
    if (!m_shadow)
        return;
    // A bar that has no width yet borrows the screen's.
    const int w = m_bar->width() > 0 ? m_bar->width() : int(QNScreen::mainScreenWidth());
    QWidget *owner = m_bar->parentWidget();
    if (!owner) {
        if (m_shadow->parentWidget() != m_bar)
            m_shadow->setParent(m_bar);
        m_shadow->setGeometry(0, m_overlap - m_height, w, m_height);
        return;
    }
    if (m_shadow->parentWidget() != owner)
        m_shadow->setParent(owner);
    // With the bar at y 600, height 20 and overlap 5, the shadow runs from 585 to 605.
    m_shadow->setGeometry(m_bar->x(), m_bar->y() + m_overlap - m_height, w, m_height);
    // Must follow setParent, which hides the widget it moves.
    m_shadow->setVisible(m_bar->isVisible());
    m_shadow->stackUnder(m_bar);
}

#include "moc_ECBarShadow.cpp"
