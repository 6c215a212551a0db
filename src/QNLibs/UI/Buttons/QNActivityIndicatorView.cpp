/*
 * A repeating timer advances a step counter, and each repaint turns that counter into the opacity
 * of twelve spokes, so the ring seems to turn. Starting and stopping drive the timer and the
 * visibility together. An event filter on the parent recentres the widget when the parent is
 * resized.
 */
#include "QNActivityIndicatorView.h"

#include <QEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {
constexpr int kSize = 20;
constexpr int kSpokes = 12;
constexpr int kStepMs = 80;
} // namespace

QNActivityIndicatorView::QNActivityIndicatorView(QWidget *parent)
    : QWidget(parent)
{
    resize(kSize, kSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // An explicit hide keeps Qt from showing the spinner along with its parent; startAnimating()
    // shows it.
    setVisible(false);
    if (parent) {
        parent->installEventFilter(this);
        centreInParent();
    }
}

void QNActivityIndicatorView::startAnimating()
{
    m_animating = true;
    if (!m_timer.isActive())
        m_timer.start(kStepMs, this);
    centreInParent();
    show();
    raise();
}

void QNActivityIndicatorView::stopAnimating()
{
    m_animating = false;
    m_timer.stop();
    if (m_hidesWhenStopped)
        hide();
}

void QNActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    if (!m_animating)
        setVisible(!hides);
}

void QNActivityIndicatorView::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void QNActivityIndicatorView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < kSpokes; ++i) {
        QColor c = m_color;
        // At step 0, spoke 0 has opacity 0.15 and spoke 11 about 0.93; each step gives a spoke the
        // opacity its neighbour had.
        c.setAlphaF(0.15 + 0.85 * double((i + m_step) % kSpokes) / kSpokes);
        p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
        // Spokes run from 5 to 9 px from the centre, which leaves 1 px for the round cap.
        p.drawLine(QPointF(0, kSize / 4.0), QPointF(0, kSize / 2.0 - 1));
        p.rotate(360.0 / kSpokes);
    }
}

void QNActivityIndicatorView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    ++m_step;
    update();
}

bool QNActivityIndicatorView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        centreInParent();
    return QWidget::eventFilter(watched, event);
}

void QNActivityIndicatorView::centreInParent()
{
    if (QWidget *p = parentWidget())
        move((p->width() - width()) / 2, (p->height() - height()) / 2);
}

#include "moc_QNActivityIndicatorView.cpp"
