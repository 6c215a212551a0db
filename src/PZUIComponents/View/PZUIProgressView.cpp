/*
 * Draws a progress bar as one label inside another: the outer one is the track, the inner one the
 * bar. setFrame passes the wanted frame through the type's height rule and stores the result;
 * setProgress works out the bar from that stored frame. Both turn fractional frames into whole
 * pixels through progressPlaced.
 */
#include "PZUIProgressView.h"

#include "CALayer_PZ.h"
#include "UIColor_PZ.h"
#include "PZUIComponentsStyle.h"

#include <cmath>

namespace {
// Rounds the edges rather than the size: x 10.4 with width 10.2 ends at 20.6, which gives 10 to 21
// and a width of 11.
QRect progressPlaced(const QRectF &frame)
{
    const int left = int(std::lround(frame.left()));
    const int top = int(std::lround(frame.top()));
    // A negative width (negative progress) places nothing.
    const int width = std::max(0, int(std::lround(frame.right())) - left);
    const int height = std::max(0, int(std::lround(frame.bottom())) - top);
    return QRect(left, top, width, height);
}

void fill(QWidget *view, const QColor &color)
{
    // Without auto-fill a child widget does not paint its palette's window colour.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
}
} // namespace

PZUIProgressView::PZUIProgressView(const QRectF &frame, QWidget *parent)
    : QLabel(parent)
    , m_progressView(new QLabel)
{
    setTextFormat(Qt::PlainText);
    m_progressView->setTextFormat(Qt::PlainText);
    // The frame must be stored before setProgress reads it. The height rule and the corner radius
    // are not applied until setFrame is called.
    setBaseFrame(frame);
    setProgress(0);
    fill(this, UIColor_PZ::shex(PZUIComponentsStyle::kProgressTrackColor));
    fill(m_progressView, UIColor_PZ::brandColor(1));
    m_progressView->setParent(this);
}

PZUIProgressView::~PZUIProgressView() = default;

PZUIProgressView *PZUIProgressView::progressType(PZProgressType type)
{
    auto *view = new PZUIProgressView(QRectF());
    view->m_progressType = type;
    return view;
}

void PZUIProgressView::setProgressView(QLabel *progressView)
{
    // Passing the current bar again must do nothing, as the next step would delete it.
    if (!progressView || progressView == m_progressView)
        return;
    delete m_progressView;
    m_progressView = progressView;
    m_progressView->setParent(this);
    // A widget given to a visible parent stays hidden until it is shown. The new bar keeps its own
    // geometry until the next setProgress.
    m_progressView->show();
}

void PZUIProgressView::setProgress(double progress)
{
    m_progressValue = progress;
    m_progressFrame = PZProgressMetrics::barFrame(progress, m_frame);
    m_progressView->setGeometry(progressPlaced(m_progressFrame));
}

void PZUIProgressView::setFrame(const QRectF &frame)
{
    setBaseFrame(frame);
    const PZProgressMetrics::HeightRule rule = PZProgressMetrics::heightRule(m_progressType, frame);
    m_frameValue = rule.frame;
    updateCornerRadius(rule.cornerRadius);
    setBaseFrame(m_frameValue);
}

void PZUIProgressView::updateCornerRadius(double cornerRadius)
{
    CALayer_PZ::setCornerRadius(this, cornerRadius);
    CALayer_PZ::setCornerRadius(m_progressView, cornerRadius);
}

void PZUIProgressView::setBaseFrame(const QRectF &frame)
{
    m_frame = frame;
    setGeometry(progressPlaced(frame));
}

#include "moc_PZUIProgressView.cpp"
