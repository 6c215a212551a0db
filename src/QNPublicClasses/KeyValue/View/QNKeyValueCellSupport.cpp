/*
 * Small stateless helpers that key/value cells call for theme colours, the copy menu, the fold
 * arrow and taps on a value. A tap passes through two of them: filterValueTap() decides whether an
 * event counts and runs the cell's callback, and dispatchValueTap() turns the row's kind into a
 * delegate call or a phone call.
 */
#include "QNKeyValueCellSupport.h"

#include "PZThemeManager.h"
#include "QNCallManagerVC.h"
#include "QNCommonTool.h"
#include "UIView_Copy.h"
#include "QNKeyValueStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

QColor QNKeyValueCellSupport::color(const QString &themeId)
{
    return PZThemeManager::tm_colorWithID(themeId);
}

QString QNKeyValueCellSupport::colorString(const QString &themeId)
{
    return PZThemeManager::colorStringWithID(themeId);
}

void QNKeyValueCellSupport::setCopyMenu(QWidget *label, bool on, const QString &text)
{
    if (!label)
        return;
    UIView_Copy::setIsShowCopy(label, on);
    // Turning the menu off also clears the stored text, so a reused label doesn't keep the
    // previous row's value.
    UIView_Copy::setCopyString(label, on ? text : QString());
}

void QNKeyValueCellSupport::setTextColor(QWidget *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QPixmap QNKeyValueCellSupport::foldArrowPixmap(int rotation)
{
    QPixmap pixmap(kArrowSize, kArrowSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre before the turn, so the chevron rotates in place. Its tip is
    // at (8, 10) for 0 degrees and at (8, 6), pointing up, for 180.
    painter.translate(kArrowSize / 2.0, kArrowSize / 2.0);
    painter.rotate(rotation);
    painter.setPen(QPen(QNKeyValueStyle::kFoldArrowColor, 1.5));
    painter.drawPolyline(QPolygonF({QPointF(-4, -2), QPointF(0, 2), QPointF(4, -2)}));
    return pixmap;
}

bool QNKeyValueCellSupport::isTapRelease(const QWidget *label, const QEvent *event)
{
    // The event type has to be checked before the cast below, which is only valid for mouse
    // events.
    if (!label || event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    return mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint());
}

bool QNKeyValueCellSupport::filterValueTap(const QObject *watched, const QEvent *event, const QWidget *label,
                                           bool tapAttached, const std::function<void()> &onTap)
{
    if (watched != label || !tapAttached || !isTapRelease(label, event))
        return false;
    onTap();
    return true;
}

// "tel" is tested first and wins if both flags are set. A click without a `tell` does nothing, as
// it has no fallback like dialling.
void QNKeyValueCellSupport::dispatchValueTap(const QString &value, bool isTel, bool isClick,
                                             const std::function<void(int textType)> &tell)
{
    if (isTel) {
        if (tell)
            tell(1);
        else
            QNCallManagerVC::call(value, QNCommonTool::rootViewController(), [] {});
    } else if (isClick && tell) {
        tell(2);
    }
}
