#pragma once
// Navigation-bar items built in one call from an image name or a title and an action. Each item
// wraps a QNButton whose action (UIButton_Block) runs on click with the button as argument.
// Images are looked up by name among the app's image resources. GUI thread only.

#include "QNButton.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>

class QAbstractButton;
class QNBarButtonItem;

class UIBarButtonItem_Extension
{
public:
    using ActionBlock = std::function<void(QAbstractButton *sender)>;

    // Items are made 40 high (wide ones keep their own size; tall ones 40 wide).
    static constexpr double kItemSide = 40;
    // An item whose image is missing keeps this square size.
    static constexpr double kEmptyItemSide = 40;
    static constexpr int kTitleFontPixelSize = 15;
    static constexpr double kTitlePadding = 14;
    static constexpr double kBackTitleSpacing = 8;

    static QNBarButtonItem *itemWithImageName(const QString &imageName, const QString &highImageName, ActionBlock action);
    static QNBarButtonItem *itemWithImageName(const QString &imageName, const QString &highImageName,
                                              const QNEdgeInsets &imageEdgeInsets, ActionBlock action);
    static QNBarButtonItem *itemWithActionBlock(ActionBlock action, const QImage &nomalImage, const QImage &higeLightedImage,
                                                const QImage &selectedImageName, const QNEdgeInsets &imageEdgeInsets);
    static QNBarButtonItem *itemWithTitle(const QString &title, ActionBlock action);
    static QNBarButtonItem *itemWithTitle(const QString &title, const QColor &titleColor, ActionBlock action);

    static void resetItemCustomButtonViewImage(QNBarButtonItem *item, const QString &imageName);
    static void setBackItemTitle(QNBarButtonItem *item, const QString &title);

    // ":/images/<name>.png" (or the name as a resource path); a null image when none exists.
    static QImage imageNamed(const QString &name);
};
