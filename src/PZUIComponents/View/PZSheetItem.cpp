/*
 * Every factory here ends in the five-argument itemWithTitleTitleColor, which fills a fresh item
 * through update(). The shorter forms differ only in the defaults they add on the way, above all
 * the subtitle's grey. Absent colours are resolved in update(), so an item from a factory has both
 * colours set.
 */
#include "PZSheetItem.h"

#include "UIColor_PZ.h"
#include "PZUIComponentsStyle.h"

namespace {
QColor pzSheetItemDarkGrey() { return UIColor_PZ::shex(PZUIComponentsStyle::kSheetItemDarkGrey); }
QColor pzSheetItemMidGrey() { return UIColor_PZ::shex(PZUIComponentsStyle::kSheetItemMidGrey); }
} // namespace

PZSheetItem PZSheetItem::itemWithTitle(const QString &title) { return itemWithTitle(title, QString()); }

// Passes mid grey explicitly, because leaving the subtitle colour absent would make it dark grey
// in update().
PZSheetItem PZSheetItem::itemWithTitle(const QString &title, const QString &subTitle)
{
    return itemWithTitleTitleColor(title, pzSheetItemDarkGrey(), subTitle, pzSheetItemMidGrey());
}

PZSheetItem PZSheetItem::itemWithTitle(const QString &title, const QString &subTitle, const QImage &leftImage)
{
    return itemWithTitleTitleColor(title, pzSheetItemDarkGrey(), subTitle, pzSheetItemMidGrey(), leftImage);
}

PZSheetItem PZSheetItem::itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor)
{
    return itemWithTitleTitleColor(title, titleColor, QString());
}

PZSheetItem PZSheetItem::itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor,
                                                 const QString &subTitle)
{
    // Unlike the itemWithTitle forms, this one gives the subtitle the same dark grey that the
    // title falls back to.
    return itemWithTitleTitleColor(title, titleColor, subTitle, pzSheetItemDarkGrey());
}

PZSheetItem PZSheetItem::itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor,
                                                 const QString &subTitle, const std::optional<QColor> &subTitleColor)
{
    return itemWithTitleTitleColor(title, titleColor, subTitle, subTitleColor, QImage());
}

PZSheetItem PZSheetItem::itemWithTitleTitleColor(const QString &title, const std::optional<QColor> &titleColor,
                                                 const QString &subTitle, const std::optional<QColor> &subTitleColor,
                                                 const QImage &leftImage)
{
    PZSheetItem item;
    item.update(title, titleColor, subTitle, subTitleColor, leftImage);
    return item;
}

void PZSheetItem::update(const QString &title, const std::optional<QColor> &titleColor, const QString &subTitle,
                         const std::optional<QColor> &subTitleColor, const QImage &leftImage)
{
    // The parameters hide the fields of the same name, so this-> is required on the left side.
    this->title = title;
    this->subTitle = subTitle;
    this->leftImage = leftImage;
    this->titleColor = titleColor ? *titleColor : pzSheetItemDarkGrey();
    // The fallback is dark grey here as well, not mid grey: a caller who wants the paler subtitle
    // has to pass that colour.
    this->subTitleColor = subTitleColor ? *subTitleColor : pzSheetItemDarkGrey();
}
