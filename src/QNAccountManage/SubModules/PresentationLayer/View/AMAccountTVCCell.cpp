#include "AMAccountTVCCell.h"

#include "AMAccountCentreStyle.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNImageAsset.h"
#include "UIFont_PZ.h"
#include "QNImageLoader.h"
#include "QNLine.h"
#include "UIColor_PZ.h"
#include "UIImageView_QNExtension.h"
#include "UIView_PZ.h"

#include <QPointer>
#include <QUrl>
#include "UIScreen_PZ.h"


namespace {
constexpr int kCellArrowSide = 14;
constexpr int kCellAvatarSide = 42;

// The middle square of `image` (as a square view shows a picture filled aspect-true).
QImage aspectFilled(const QImage &image)
{
    if (image.isNull() || image.width() == image.height())
        return image;
    const int side = qMin(image.width(), image.height());
    QImage square = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    square.setDevicePixelRatio(image.devicePixelRatio());
    return square;
}
constexpr int kCellTextHeight = 20;
const QString kDefaultAvatar = QN_PICTURE("am_icon_account_defout");
} // namespace

AMAccountTVCCell::AMAccountTVCCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : AMCardTVCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_titleLabel = PZLabel::label(QString(), AMAccountCentreStyle::textColor(), UIFont_PZ::barndFontWithFontType(14));
    m_titleLabel->setParent(content);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setBackgroundColor(std::nullopt);
    m_subTitleLabel = PZLabel::label(QString(), AMAccountCentreStyle::textColor(), UIFont_PZ::barndFontWithFontType(14));
    m_subTitleLabel->setParent(content);
    m_subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
    m_subTitleLabel->setBackgroundColor(std::nullopt);
    m_subTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_subTitleLabel->hide();
    // Nicknames and entry titles come from the server: shown as they are, never as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_subTitleLabel->setTextFormat(Qt::PlainText);
    m_rightImgView = new PZImageView(QNImageAsset::imageNamed(kDefaultAvatar), content);
    m_rightImgView->setObjectName(QStringLiteral("rightImgView"));
    UIView_PZ::setCornerRadius(m_rightImgView, kCellAvatarSide / 2.0, UIRectCorner::allCorners);
    UIView_PZ::setBackgroundColor(m_rightImgView, QBrush(UIColor_PZ::shex(AMAccountCentreStyle::kPageHex)));
    m_rightImgView->hide();
    m_rightArrowView = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_gary")), content);
    m_rightArrowView->setObjectName(QStringLiteral("rightArrowView"));
    // Half a point: the screen's thinnest line, not a whole logical pixel.
    m_topLine = new QNLineView(AMAccountCentreStyle::lineColor(), content, 0.5);
    m_topLine->setObjectName(QStringLiteral("topLine"));
    layoutViews();
}

void AMAccountTVCCell::updateTitle(const QString &title, const QString &subTitle, bool hiddenRightArrow)
{
    m_titleLabel->setText(title);
    m_subTitleLabel->setText(subTitle);
    // A null subtitle hides the label; an empty one keeps it, empty.
    m_subTitleLabel->setVisible(!subTitle.isNull());
    m_rightImgView->hide();
    m_rightArrowView->setHidden(hiddenRightArrow);
}

void AMAccountTVCCell::updateTitleWithImage(const QString &title, const QString &rightImageUrl, bool hiddenRightArrow)
{
    m_titleLabel->setText(title);
    m_subTitleLabel->hide();
    m_rightImgView->show();
    m_rightImageUrl = rightImageUrl;
    const QImage placeholder = QNImageAsset::imageNamed(kDefaultAvatar);
    UIImageView_QNExtension::cancelImageLoad(m_rightImgView);
    if (m_avatarTicket)
        QNImageLoader::shared()->cancel(m_avatarTicket);
    m_avatarTicket = 0;
    m_rightImgView->setImage(aspectFilled(placeholder));
    if (rightImageUrl.isEmpty())
        return finishImageRow(hiddenRightArrow);
    // Aspect fill: the picture scaled to cover the round place, its middle kept; the image view
    // itself would stretch it to the place.
    const qreal ratio = m_rightImgView->devicePixelRatioF();
    QNImageLoader::Drawn drawn{QSize(kCellAvatarSide, kCellAvatarSide) * ratio, Qt::KeepAspectRatioByExpanding, ratio};
    QPointer<AMAccountTVCCell> self(this);
    const QString wanted = rightImageUrl;
    m_avatarTicket = QNImageLoader::shared()->load(
        QUrl(rightImageUrl), this,
        [self, wanted](const QImage &image, const QString &) {
            if (!self || self->m_rightImageUrl != wanted)
                return;
            self->m_avatarTicket = 0;
            if (!image.isNull())
                self->m_rightImgView->setImage(aspectFilled(image));
        },
        drawn);
    finishImageRow(hiddenRightArrow);
}

void AMAccountTVCCell::finishImageRow(bool hiddenRightArrow)
{
    m_rightArrowView->setHidden(hiddenRightArrow);
}

void AMAccountTVCCell::layoutViews()
{
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int side = AMAccountCentreStyle::kSideInset;
    const QRect arrow(w - side - kCellArrowSide, (h - kCellArrowSide) / 2, kCellArrowSide, kCellArrowSide);
    m_rightArrowView->setGeometry(arrow);
    const int titleWidth = int(UIScreen_PZ::width() / 3);
    m_titleLabel->setGeometry(side, (h - kCellTextHeight) / 2, titleWidth, kCellTextHeight);
    const int subLeft = side + titleWidth + 5;
    m_subTitleLabel->setGeometry(subLeft, (h - kCellTextHeight) / 2, qMax(0, arrow.left() - 2 - subLeft),
                                 kCellTextHeight);
    m_rightImgView->setGeometry(w - side - kCellAvatarSide, (h - kCellAvatarSide) / 2, kCellAvatarSide,
                                kCellAvatarSide);
    m_topLine->setGeometry(side, 0, qMax(0, w - 2 * side), 1);
}

#include "moc_AMAccountTVCCell.cpp"
