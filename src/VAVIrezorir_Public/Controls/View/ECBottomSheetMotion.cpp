#include "ECBottomSheetMotion.h"

#include "PZAnimationClock.h"
#include "QNCommonTool.h"
#include "ECControlsStyle.h"

#include <QPropertyAnimation>
#include <QWidget>

namespace {
void sheetBackdrop(QWidget *overlay, int alpha)
{
    QPalette backdrop = overlay->palette();
    backdrop.setColor(QPalette::Window, ECControlsStyle::sheetDimColor(alpha));
    overlay->setPalette(backdrop);
}

QPropertyAnimation *sheetSlide(QWidget *overlay, QWidget *panel, const QPoint &end, double seconds)
{
    auto *animation = new QPropertyAnimation(panel, "pos", overlay);
    animation->setDuration(PZAnimationClock::milliseconds(seconds));
    animation->setEndValue(end);
    return animation;
}
} // namespace

void ECBottomSheetMotion::attachToKeyWindow(QWidget *overlay)
{
    if (QWidget *window = QNCommonTool::keyWindow()) {
        overlay->setParent(window);
        overlay->setGeometry(window->rect());
    }
}

void ECBottomSheetMotion::slideIn(QWidget *overlay, QWidget *panel, const QPoint &end)
{
    sheetBackdrop(overlay, int(0.6 * 255));
    sheetSlide(overlay, panel, end, 0.15)->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECBottomSheetMotion::slideOut(QWidget *overlay, QWidget *panel, std::function<void()> gone)
{
    sheetBackdrop(overlay, 0);
    QPropertyAnimation *animation = sheetSlide(overlay, panel, QPoint(0, overlay->height()), 0.05);
    QObject::connect(animation, &QPropertyAnimation::finished, overlay, [overlay, gone = std::move(gone)] {
        overlay->hide();
        overlay->setParent(nullptr);
        if (gone)
            gone();
        overlay->deleteLater();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
