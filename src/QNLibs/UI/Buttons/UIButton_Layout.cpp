#include "UIButton_Layout.h"

#include "QNButton.h"

namespace {
bool hasBothParts(const QNButton *button)
{
    return button && !button->currentImage().isNull() && !button->currentTitle().isEmpty();
}

QNEdgeInsets horizontal(double left)
{
    return QNEdgeInsets{0, left, 0, -left};
}
} // namespace

void UIButton_Layout::autoLayoutImageAndTitle(QNButton *button, double s, bool layoutDirectionIsHorizontal)
{
    if (!hasBothParts(button))
        return;
    if (layoutDirectionIsHorizontal) {
        button->setTitleEdgeInsets(horizontal(s / 2));
        button->setImageEdgeInsets(horizontal(-s / 2));
        return;
    }
    // Frames as laid out now, insets included, as the platform reads them.
    const QRectF title = button->titleFrame();
    const QRectF image = button->imageFrame();
    const double W = button->width();
    const double t = s / 2 + title.height() / 2;
    const double d = title.center().x() - W / 2;
    button->setTitleEdgeInsets(QNEdgeInsets{t, -d, -t, d});
    const double u = s / 2 + image.height() / 2;
    const double e = image.center().x() - W / 2;
    button->setImageEdgeInsets(QNEdgeInsets{-u, -e, u, e});
}

void UIButton_Layout::reversalAutoLayoutImageAndTitle(QNButton *button, double spacing)
{
    reversalAutoLayoutImageAndTitle(button, spacing, false);
}

void UIButton_Layout::reversalAutoLayoutImageAndTitle(QNButton *button, double s, bool isTitleFixed)
{
    if (!hasBothParts(button))
        return;
    const double imageW = button->imageFrame().width();
    const double titleW = button->titleFrame().width();
    if (!isTitleFixed) {
        button->setTitleEdgeInsets(horizontal(-(imageW + s / 2)));
        button->setImageEdgeInsets(horizontal(titleW + s / 2));
        return;
    }
    const double k = titleW + imageW + s / 2;
    button->setImageEdgeInsets(horizontal(k));
    button->setTitleEdgeInsets(horizontal(-s / 2));
}

void UIButton_Layout::setButtonImageTitleStyle(QNButton *button, int style, double s)
{
    if (!hasBothParts(button))
        return;
    button->setTitleEdgeInsets({});
    button->setImageEdgeInsets({});

    // The parts' places without any inset, not as the last layout left them: after an earlier
    // arrangement those are moved by its insets, and a second call would move the parts again.
    const QRectF titleAt = button->naturalTitleFrame();
    const QRectF imageAt = button->naturalImageFrame();
    const QSizeF titleSize = button->titleNaturalSize();
    const QSizeF imageSize = button->imageNaturalSize();
    const double titleX = titleAt.x(), titleY = titleAt.y(), titleW = titleSize.width(), titleH = titleSize.height();
    const double imageX = imageAt.x(), imageY = imageAt.y(), imageW = imageSize.width(), imageH = imageSize.height();
    const double W = button->width(), H = button->height();
    const double T = (H - (imageH + s + titleH)) / 2;

    // Styles 3..8 centre both parts horizontally; the title's area spans the whole width.
    const double titleLeft = -titleX;
    const double titleRight = titleX + titleW - W;
    const double imageLeft = W / 2 - imageX - imageW / 2;
    auto vertical = [&](double titleTop, double imageTop) {
        button->setTitleEdgeInsets(QNEdgeInsets{titleTop, titleLeft, -titleTop, titleRight});
        button->setImageEdgeInsets(QNEdgeInsets{imageTop, imageLeft, -imageTop, -imageLeft});
    };

    switch (style) {
    case 0: // image left, title right
        button->setTitleEdgeInsets(horizontal(s / 2));
        button->setImageEdgeInsets(horizontal(-s / 2));
        break;
    case 1: // the platform's default
        break;
    case 2: // title left, image right
        button->setTitleEdgeInsets(horizontal(-(imageW + s / 2)));
        button->setImageEdgeInsets(horizontal(titleW + s / 2));
        break;
    case 3: // image above title, centred as a block
        vertical(T + imageH + s - titleY, T - imageY);
        break;
    case 4: // title above image, centred as a block
        vertical(T - titleY, T + titleH + s - imageY);
        break;
    case 5: // title s below the top edge
        vertical(s - titleY, 0);
        break;
    case 6: // title s above the bottom edge
        vertical(H - s - titleY - titleH, 0);
        break;
    case 7: // title s above the image
        vertical(-(titleY + titleH - imageY + s), 0);
        break;
    case 8: // title s below the image
        vertical(imageY + imageH - titleY + s, 0);
        break;
    default:
        break;
    }
}
