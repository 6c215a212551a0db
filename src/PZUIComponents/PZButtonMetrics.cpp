/*
 * Pure arithmetic for buttons and their bars, plus checked conversions from raw integers to the
 * enumerations. The arrangement depends only on its arguments, while the frames read the screen
 * measures from UIScreen_PZ on each call and cache nothing. Button frames start at topSpace, so
 * they are relative to their bar; panel frames are relative to the page.
 */
#include "PZButtonMetrics.h"

#include "UIScreen_PZ.h"

PZButtonMetrics::Arrangement PZButtonMetrics::arrange(ButtonLayout layout, double spacing, double padding,
                                                      const QSizeF &imageSize, const QSizeF &titleSize)
{
    const double h = spacing / 2;
    const double iw = imageSize.width();
    const double ih = imageSize.height();
    const double tw = titleSize.width();
    const double th = titleSize.height();
    Arrangement a;
    if (padding > 0)
        a.contentInsets = PZEdgeInsets{padding, padding, padding, padding};
    double imageWidth = 0;
    switch (layout) {
    case ButtonLayout::imageLeft:
        a.titleInsets = {0, h, 0, -h};
        a.imageInsets = {0, -h, 0, 0};
        imageWidth = iw;
        break;
    case ButtonLayout::imageRight:
        // Left and right insets are opposite, so each part moves without changing size. With a 20
        // wide image, a 50 wide title and spacing 8, the title moves left by 24 and the image
        // right by 54: from image 0 to 20 and title 20 to 70, they end at title -4 to 46 and image
        // 54 to 74, leaving the gap of 8.
        a.titleInsets = {0, -(iw + h), 0, iw + h};
        a.imageInsets = {0, tw + h, 0, -(tw + h)};
        imageWidth = iw;
        break;
    case ButtonLayout::imageTop:
        a.titleInsets = {ih + h, -iw, 0, 0};
        a.imageInsets = {-th / 2 - h, (tw + iw) / 2, th / 2 + h, 0};
        break;
    case ButtonLayout::imageBottom:
        a.titleInsets = {-ih / 2 - h, -iw, ih / 2 + h, 0};
        a.imageInsets = {th + h, tw / 2, 0, 0};
        break;
    }
    // imageWidth is still 0 for the stacked layouts, so only side-by-side ones count the image.
    // Title 50, image 20, spacing 8 and padding 6 need 90 side by side and 70 stacked.
    a.neededWidth = tw + imageWidth + spacing + 2 * padding;
    return a;
}

std::optional<ButtonLayout> PZButtonMetrics::buttonLayout(int raw)
{
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return ButtonLayout(raw);
}

std::optional<PZButtonHeight> PZButtonMetrics::buttonHeight(int raw)
{
    // The valid heights have gaps between them, so a range check would let 30 through. A height
    // added to the enumeration must be added here too.
    switch (raw) {
    case 24: case 28: case 32: case 40: case 48:
        return PZButtonHeight(raw);
    default:
        return std::nullopt;
    }
}

std::optional<PZButtonShowType> PZButtonMetrics::showType(int raw)
{
    if (raw < 0 || raw > 2)
        return std::nullopt;
    return PZButtonShowType(raw);
}

int PZButtonMetrics::titleFontSize(PZButtonHeight height)
{
    switch (height) {
    case PZButtonHeight::height24:
        return 12;
    case PZButtonHeight::height28:
    case PZButtonHeight::height32:
        return 13;
    case PZButtonHeight::height40:
        return 14;
    case PZButtonHeight::height48:
        return 16;
    }
    // Reached only by a value cast from outside the enumeration; it gets the size of height40.
    return 14;
}

QRectF PZButtonMetrics::bottomPanelFrame(bool pageStartsBelowNavigationBar)
{
    const double h = UIScreen_PZ::bottomTooBarContainerHeight();
    double y = UIScreen_PZ::height() - h;
    // Such a page has its origin below the top bar, so the same spot on screen has a smaller y
    // there.
    if (pageStartsBelowNavigationBar)
        y -= UIScreen_PZ::topTooBarContainerHeight();
    return QRectF(0, y, UIScreen_PZ::width(), h);
}

QRectF PZButtonMetrics::topPanelFrame()
{
    return QRectF(0, 0, UIScreen_PZ::width(), UIScreen_PZ::topTooBarContainerHeight());
}

QRectF PZButtonMetrics::oneButtonFrame()
{
    return QRectF(kBarSideMargin, topSpace, UIScreen_PZ::width() - 2 * kBarSideMargin, bottomBtnHeight);
}

QRectF PZButtonMetrics::leftButtonFrame()
{
    // A screen 375 wide gives two buttons of 168.5: the left one spans 14 to 182.5, the right one
    // 190.5 to 359.
    const double w = (UIScreen_PZ::width() - 2 * kBarSideMargin - 10) / 2;
    return QRectF(kBarSideMargin, topSpace, w, bottomBtnHeight);
}

// The widths leave a 10-pt gap but the right button sits 8 pt after the left one, so it ends
// 16 pt from the right edge: kept, pages are drawn against it.
QRectF PZButtonMetrics::rightButtonFrame()
{
    const QRectF left = leftButtonFrame();
    return QRectF(left.right() + 8, topSpace, left.width(), bottomBtnHeight);
}
