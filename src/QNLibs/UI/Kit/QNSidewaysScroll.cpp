/*
 * Puts one event filter on a strip's viewport and on the strip itself, which refuses mostly
 * vertical wheel turns so that they travel on to the parents.
 */
#include "QNSidewaysScroll.h"

#include <QAbstractScrollArea>
#include <QWheelEvent>

namespace {

class VerticalWheelPasser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel) {
            auto *wheel = static_cast<QWheelEvent *>(event);
            // True keeps the strip from scrolling, ignore() lets the event go on upwards. Equal
            // deltas stay with the strip.
            if (qAbs(wheel->angleDelta().y()) > qAbs(wheel->angleDelta().x())) {
                wheel->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void QNSidewaysScroll::passVerticalWheel(QAbstractScrollArea *strip)
{
    if (!strip)
        return;
    // Both the viewport and the area itself would keep the wheel.
    auto *passer = new VerticalWheelPasser(strip);
    strip->viewport()->installEventFilter(passer);
    strip->installEventFilter(passer);
}
