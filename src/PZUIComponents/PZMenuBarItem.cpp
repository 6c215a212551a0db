/*
 * Builds menu bar tabs and measures the room their content needs. The makers return a fresh shared
 * item whose size is still 0 × 0; updateItemSize has to be called before the size is read, and
 * again after the title, selection, normal image or layout changes. Raw integers become
 * enumerators through switches, so an unknown number never turns into an invalid enumerator.
 */
#include "PZMenuBarItem.h"

#include <QFontMetricsF>

std::optional<PZMenuItemEqualSpace> PZMenuBarItem::itemEqualSpace(int raw)
{
    switch (raw) {
    case 0: return PZMenuItemEqualSpace::equalSpacing;
    case 1: return PZMenuItemEqualSpace::equalWidth;
    default: return std::nullopt;
    }
}

std::optional<PZMenuContentScrollDirection> PZMenuBarItem::contentScrollDirection(int raw)
{
    switch (raw) {
    case 0: return PZMenuContentScrollDirection::horizontal;
    case 1: return PZMenuContentScrollDirection::vertical;
    default: return std::nullopt;
    }
}

PZMenuBarItemPtr PZMenuBarItem::item(const QString &title)
{
    auto item = std::make_shared<PZMenuBarItem>();
    item->title = title;
    return item;
}

// The title stays null and updateItemSize ignores the background image, so such a tab measures 0
// wide and one line high.
PZMenuBarItemPtr PZMenuBarItem::item(const QImage &image)
{
    auto item = std::make_shared<PZMenuBarItem>();
    item->backgroundImage = image;
    return item;
}

PZMenuBarItemPtr PZMenuBarItem::item(const QString &title, const QImage &normalImage, const QImage &selectedImage,
                                     ButtonLayout imageLayout)
{
    // Only the absence of both images falls back to a plain title; a selected image alone is kept,
    // with its layout, and normalImage stays null.
    if (normalImage.isNull() && selectedImage.isNull())
        return item(title);
    auto item = std::make_shared<PZMenuBarItem>();
    item->title = title;
    item->normalImage = normalImage;
    item->selectedImage = selectedImage.isNull() ? normalImage : selectedImage;
    item->imageLayout = imageLayout;
    return item;
}

void PZMenuBarItem::updateItemSize(const QFont &normalTitleFont, const QFont &selectedTitleFont)
{
    // The two fonts can differ in width, so a change of selection can change the size.
    const QFontMetricsF metrics(selected ? selectedTitleFont : normalTitleFont);
    // The bounding box of the laid-out text, unrounded: one line's advance and line height.
    size = QSizeF(metrics.horizontalAdvance(title), metrics.height());
    if (normalImage.isNull() && selectedImage.isNull())
        return;
    // A tab with only a selected image: the cell shows button images only with a normal image,
    // so nothing is reserved for it.
    if (normalImage.isNull())
        return;
    // Points, not pixels: a 40 × 40 image at device pixel ratio 2 counts as 20 × 20.
    const QSizeF image = normalImage.deviceIndependentSize();
    switch (imageLayout) {
    case ButtonLayout::imageLeft:
    case ButtonLayout::imageRight:
        // A title 30 wide beside an image 20 wide gives 30 + 5 + 20 = 55; the height stays that of
        // the title line.
        size.setWidth(size.width() + spacing + image.width());
        break;
    case ButtonLayout::imageTop:
    case ButtonLayout::imageBottom:
        size.setHeight(size.height() + spacing + image.height());
        break;
    }
}
