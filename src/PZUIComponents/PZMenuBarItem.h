#pragma once
// One tab of the menu bar: its title, optional images, selection flag, unread count and the
// content size measured from the bar's fonts. Tabs are shared between the bar and whoever built
// them (the bar writes `selected` and `unReadCount`), hence the shared pointers. GUI thread.

#include "PZButtonMetrics.h"

#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

// How tab widths are chosen: by the title plus padding, or by sharing the bar's width.
enum class PZMenuItemEqualSpace { equalSpacing = 0, equalWidth = 1 };
// Along which axis the content linked to the bar scrolls.
enum class PZMenuContentScrollDirection { horizontal = 0, vertical = 1 };

class PZMenuBarItem;
using PZMenuBarItemPtr = std::shared_ptr<PZMenuBarItem>;

class PZMenuBarItem
{
public:
    // The gap between a tab's image and its title.
    static constexpr double spacing = 5;

    // Integers outside the enumerations give no value.
    static std::optional<PZMenuItemEqualSpace> itemEqualSpace(int raw);
    static std::optional<PZMenuContentScrollDirection> contentScrollDirection(int raw);

    QString title;
    QSizeF size{0, 0};
    bool selected = false;
    // A null image is an absent one.
    QImage backgroundImage;
    QImage normalImage;
    QImage selectedImage;
    // Absent or 0: no badge; negative: a dot; positive: the number.
    std::optional<int> unReadCount;
    ButtonLayout imageLayout = ButtonLayout::imageLeft;

    static PZMenuBarItemPtr item(const QString &title);
    // An image tab: the image fills the cell and no title shows.
    static PZMenuBarItemPtr item(const QImage &image);
    // With neither image this is item(title): the layout is then not kept. A missing selected
    // image takes the normal one.
    static PZMenuBarItemPtr item(const QString &title, const QImage &normalImage, const QImage &selectedImage,
                                 ButtonLayout imageLayout);

    virtual ~PZMenuBarItem() = default;
    // Measures the title in the font of the current selection state and adds the normal
    // image's extent along the layout axis.
    virtual void updateItemSize(const QFont &normalTitleFont, const QFont &selectedTitleFont);
};
