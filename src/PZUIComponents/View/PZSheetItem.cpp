#include "PZSheetItem.h"

#include "UIFont_PZ.h"

PZSheetItem PZSheetItem::itemWithTitle(const QString &title)
{
    PZSheetItem item;
    item.title = title;
    item.titleFont = UIFont_PZ::barndMediumFont(16);
    return item;
}
