/*
 * Draws a capsule bar from a fraction and two colours; the setters store their value and call
 * update(), and paintEvent() reads it later.
 */
#include "ECBarProgressParView.h"

#include "ECStatisticsGuideStyle.h"

#include <QPainter>
#include <QPainterPath>

ECBarProgressParView::ECBarProgressParView(QWidget *parent)
    : QWidget(parent), m_color(ECStatisticsGuideStyle::accent()), m_track(ECStatisticsGuideStyle::track())
{
}

void ECBarProgressParView::setProgressScal(double scal)
{
    m_scal = scal;
    update();
}

void ECBarProgressParView::setProgressColor(const QColor &color)
{
    m_color = color;
    update();
}

void ECBarProgressParView::setProgressBGColor(const QColor &color)
{
    m_track = color;
    update();
}

void ECBarProgressParView::setShowBGScal(bool show)
{
    m_showBGScal = show;
    update();
}

double ECBarProgressParView::fillWidth() const
{
    // A width of 200 and a fraction of 0.25 give 50; 1.5 gives 300, and a negative fraction gives
    // 0.
    return qMax(0.0, width() * m_scal);
}

void ECBarProgressParView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = height() / 2.0;
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), radius, radius);
    if (!m_showBGScal)
        painter.fillPath(track, m_track);
    // Clipping also matters for tiny fills: one narrower than the bar's height would stick out
    // past the track's rounded left end.
    painter.setClipPath(track);
    QPainterPath fill;
    fill.addRoundedRect(QRectF(0, 0, fillWidth(), height()), radius, radius);
    painter.fillPath(fill, m_color);
}

#include "moc_ECBarProgressParView.cpp"
