/*
 * Builds navigation-bar items around a new QNButton, and later changes the picture or title of
 * such a button in place. The image variants end in itemWithActionBlock and the title variants in
 * the one taking a colour, so sizing is decided once for each kind. The two changing functions
 * take the button back from the item's custom view, give it a new geometry and hand the same
 * button in again. They meet in the button's image slots: resetItemCustomButtonViewImage fills the
 * background, and setBackItemTitle moves that picture to the foreground beside a title.
 */
#include "UIBarButtonItem_Extension.h"

#include "QNImageAsset.h"

#include "QNBarButtonItem.h"
#include "UIButton_Block.h"
#include "UIButton_Layout.h"

#include <QFile>
#include <QFontMetricsF>
#include <cmath>

namespace {
// Used both for the button and for measuring its title; a different font in either place would
// make the width miss the drawn text.
QFont titleFont()
{
    QFont f;
    f.setPixelSize(UIBarButtonItem_Extension::kTitleFontPixelSize);
    return f;
}
} // namespace

QImage UIBarButtonItem_Extension::imageNamed(const QString &name) { return QNImageAsset::imageNamed(name); }

QNBarButtonItem *UIBarButtonItem_Extension::itemWithImageName(const QString &imageName, const QString &highImageName,
                                                              ActionBlock action)
{
    return itemWithImageName(imageName, highImageName, QNEdgeInsets{}, std::move(action));
}

QNBarButtonItem *UIBarButtonItem_Extension::itemWithImageName(const QString &imageName, const QString &highImageName,
                                                              const QNEdgeInsets &imageEdgeInsets, ActionBlock action)
{
    return itemWithActionBlock(std::move(action), imageNamed(imageName), imageNamed(highImageName), QImage(),
                               imageEdgeInsets);
}

QNBarButtonItem *UIBarButtonItem_Extension::itemWithActionBlock(ActionBlock action, const QImage &nomalImage,
                                                                const QImage &higeLightedImage,
                                                                const QImage &selectedImageName,
                                                                const QNEdgeInsets &imageEdgeInsets)
{
    auto *button = new QNButton;
    UIButton_Block::setActionBlock(button, std::move(action));
    button->setImage(nomalImage, QNControlState::Normal);
    // A null image is not stored, so the state falls back to the normal picture. The name-based
    // variants rely on this for Selected, where they pass a null image.
    if (!higeLightedImage.isNull())
        button->setImage(higeLightedImage, QNControlState::Highlighted);
    if (!selectedImageName.isNull())
        button->setImage(selectedImageName, QNControlState::Selected);
    button->sizeToFit();

    double w = button->width();
    double h = button->height();
    if (w <= 0 || h <= 0) {
        // Nothing to fit (no image): a fixed square instead of a division by zero.
        w = h = kEmptyItemSide;
    } else {
        // Scales in proportion: 20 by 30 becomes 26.7 by 40, later rounded to 27 by 40. The height
        // is then exactly kItemSide, so the next test fails and at most one branch scales.
        if (w < kItemSide) {
            w = w * kItemSide / h;
            h = kItemSide;
        }
        // Here the width is at least kItemSide: 50 by 80 becomes 40 by 64, while 60 by 30 passes
        // both tests unchanged. The height needs the old width, so it is computed first.
        if (h > kItemSide) {
            h = h * kItemSide / w;
            w = kItemSide;
        }
    }
    button->resize(int(std::lround(w)), int(std::lround(h)));
    // Set after the sizing, so the insets play no part in the size worked out above.
    button->setImageEdgeInsets(imageEdgeInsets);
    return new QNBarButtonItem(button);
}

QNBarButtonItem *UIBarButtonItem_Extension::itemWithTitle(const QString &title, ActionBlock action)
{
    return itemWithTitle(title, QColor(Qt::black), std::move(action));
}

QNBarButtonItem *UIBarButtonItem_Extension::itemWithTitle(const QString &title, const QColor &titleColor,
                                                          ActionBlock action)
{
    auto *button = new QNButton;
    button->setTitleFont(titleFont());
    button->setTitle(title, QNControlState::Normal);
    button->sizeToFit();
    // An invalid colour leaves the button's own title colour in place.
    if (titleColor.isValid())
        button->setTitleColor(titleColor, QNControlState::Normal);
    // Only the height comes from sizeToFit. The width is the text plus padding, rounded up so no
    // fraction is lost: 31.2 + 14 gives 46.
    const double textWidth = QFontMetricsF(titleFont()).horizontalAdvance(title);
    button->resize(int(std::ceil(textWidth + kTitlePadding)), button->height());
    UIButton_Block::setActionBlock(button, std::move(action));
    return new QNBarButtonItem(button);
}

void UIBarButtonItem_Extension::resetItemCustomButtonViewImage(QNBarButtonItem *item, const QString &imageName)
{
    auto *button = item ? qobject_cast<QNButton *>(item->customView()) : nullptr;
    if (!button)
        return;
    const QImage image = imageNamed(imageName);
    button->setBackgroundImage(image, QNControlState::Normal);
    button->setBackgroundImage(image, QNControlState::Highlighted);
    // Pixels become layout units: 48 pixels at a ratio of 2 give 24.
    const QSizeF size = image.isNull() ? QSizeF() : QSizeF(image.size()) / image.devicePixelRatio();
    button->setGeometry(0, 0, int(std::ceil(size.width())), int(std::ceil(size.height())));
    item->setCustomView(button);
}

void UIBarButtonItem_Extension::setBackItemTitle(QNBarButtonItem *item, const QString &title)
{
    auto *button = item ? qobject_cast<QNButton *>(item->customView()) : nullptr;
    if (!button)
        return;
    QImage image;
    // A background cannot be placed beside a title, so the picture is read, cleared from both
    // background states and set as the foreground image. Otherwise the current image stays where
    // it is and is only measured.
    if (button->hasOwnBackgroundImage(QNControlState::Normal)) {
        image = button->backgroundImageForState(QNControlState::Normal);
        button->setBackgroundImage(QImage(), QNControlState::Normal);
        button->setBackgroundImage(QImage(), QNControlState::Highlighted);
        button->setImage(image, QNControlState::Normal);
        button->setImage(image, QNControlState::Highlighted);
    } else {
        image = button->currentImage();
    }
    // Written for Selected as well, so a title set earlier for that state cannot linger.
    button->setTitle(title, QNControlState::Selected);
    button->setTitle(title, QNControlState::Normal);
    const QFontMetricsF fm(button->titleFont());
    const QSizeF text(fm.horizontalAdvance(title), fm.height());
    const QSizeF imageSize = image.isNull() ? QSizeF() : QSizeF(image.size()) / image.devicePixelRatio();
    // Picture, gap and text side by side: 12 + 8 + 30.4 gives a width of 51, and the taller of the
    // two sets the height.
    button->setGeometry(0, 0, int(std::ceil(imageSize.width() + text.width() + kBackTitleSpacing)),
                        int(std::ceil(std::max(imageSize.height(), text.height()))));
    UIButton_Layout::autoLayoutImageAndTitle(button, kBackTitleSpacing, true);
    item->setCustomView(button);
}
