/*
 * Builds swipe actions: a default one has the FF2E2E background and no title, while item()
 * overwrites all three fields, so the colour passed there always replaces the default.
 */
#include "PZTVCellSliderActionItem.h"

#include "UIColor_PZ.h"

PZTVCellSliderActionItem::PZTVCellSliderActionItem()
    : backgroundColor(UIColor_PZ::shex(QStringLiteral("FF2E2E")))
{
}

PZTVCellSliderActionItem PZTVCellSliderActionItem::item(const QString &title, const QImage &iconImage,
                                                        const QColor &backgroundColor)
{
    PZTVCellSliderActionItem made;
    made.title = title;
    made.iconImage = iconImage;
    made.backgroundColor = backgroundColor;
    return made;
}
