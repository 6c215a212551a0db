#include "PZSwitch.h"

#include "CALayer_PZ.h"
#include "PZFrame.h"
#include "PZSwitchMetrics.h"
#include "UIColor_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include <cmath>

namespace {
using PZFrame::placed;

QLabel *makeImageView(QWidget *parent)
{
    auto *view = new QLabel(parent);
    view->setTextFormat(Qt::PlainText);
    view->setAutoFillBackground(true);
    view->setScaledContents(true);
    // Touches go to the switch itself.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    return view;
}

void paint(QLabel *view, const QColor &color, const std::optional<QImage> &image)
{
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    if (image && !image->isNull())
        view->setPixmap(QPixmap::fromImage(*image));
    else
        view->clear();
}
} // namespace

PZSwitch::PZSwitch(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
    , onTintColor(UIColor_PZ::brandColor(1))
    , offTintColor(UIColor_PZ::shex(PZUIComponentsStyle::kSwitchOffTintColor))
    , onThumbTintColor(Qt::white)
    , offThumbTintColor(Qt::white)
    , thumbSize(PZSwitchMetrics::defaultThumbSize())
    , m_frame(frame)
{
    setGeometry(placed(frame));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_tapAttached = true;
    m_tintView = makeImageView(this);
    m_thumbTintView = makeImageView(this);
    m_trackFrame = QRectF(0, 0, frame.width(), frame.height());
    m_tintView->setGeometry(placed(m_trackFrame));
    updateStatus();
}

PZSwitch::~PZSwitch() = default;

PZSwitch *PZSwitch::pzSwitch()
{
    auto *made = new PZSwitch(PZSwitchMetrics::factoryFrame());
    made->setCornerRadius(PZSwitchMetrics::kFactoryCornerRadius);
    return made;
}

void PZSwitch::setIsOn(bool on)
{
    isOn = on;
    updateStatus();
}

void PZSwitch::setCornerRadius(double cornerRadius)
{
    CALayer_PZ::setCornerRadius(this, cornerRadius);
    CALayer_PZ::setCornerRadius(m_tintView, cornerRadius);
    CALayer_PZ::setCornerRadius(m_thumbTintView, thumbSize.width() / 2);
}

void PZSwitch::addTarget(const QObject *target, std::function<void()> action, ControlEvent)
{
    m_tapAttached = false;
    m_targets.append({target, std::move(action)});
}

void PZSwitch::updateStatus()
{
    const double w = m_frame.width();
    if (isOn) {
        paint(m_tintView, onTintColor, onTintImage);
        paint(m_thumbTintView, onThumbTintColor, onThumbTintImage);
    } else {
        paint(m_tintView, offTintColor, offTintImage);
        paint(m_thumbTintView, offThumbTintColor, offThumbTintImage);
    }
    m_thumbFrame = PZSwitchMetrics::thumbFrame(w, thumbSize, isOn);
    m_thumbTintView->setGeometry(placed(m_thumbFrame));
}

void PZSwitch::initOn() { setIsOn(!isOn); }

void PZSwitch::layoutSubviews()
{
    thumbSize = PZSwitchMetrics::thumbSize(m_frame.height());
    m_trackFrame = QRectF(0, 0, m_frame.width(), m_frame.height());
    m_tintView->setGeometry(placed(m_trackFrame));
    updateStatus();
}

void PZSwitch::setFrame(const QRectF &frame)
{
    m_frame = frame;
    setGeometry(placed(frame));
    updateStatus();
}

void PZSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (placed(m_frame).size() != size())
        m_frame = QRectF(geometry());
    layoutSubviews();
}

void PZSwitch::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void PZSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    if (!rect().contains(event->position().toPoint()))
        return;
    if (m_tapAttached) {
        initOn();
        return;
    }
    // Copy: an action may register further targets.
    const QList<Target> targets = m_targets;
    for (const Target &t : targets) {
        if (t.target && t.action)
            t.action();
    }
    emit touchUpInside();
}

#include "moc_PZSwitch.cpp"
