/*
 * Shows how many customers a batch holds, with a short row of overlapping round avatars beside the
 * count. setImageMArr rebuilds the count and the avatars from one address list, and layoutHeader
 * places the avatar area and the label, both after a refill and on every resize.
 */
#include "ECTaggingHeaderView.h"

#include "ECTaggingStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNRoundedBox.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

ECTaggingHeaderView::ECTaggingHeaderView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_bgImgView = new QWidget(this);
    m_bgImgView->setObjectName(QStringLiteral("bgImgView"));
    m_numberLabel = new QLabel(this);
    m_numberLabel->setObjectName(QStringLiteral("numberLabel"));
    m_numberLabel->setFont(ECTaggingStyle::systemFont(14));
    ECTaggingStyle::setTextColor(m_numberLabel, ECTaggingStyle::numberTextColor());
    m_numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(375, ECTaggingStyle::kHeaderHeight);
}

QSize ECTaggingHeaderView::sizeHint() const
{
    return {375, ECTaggingStyle::kHeaderHeight};
}

// The label counts all addresses while the row stops at kMaxAvatars: eight addresses give "已选8人"
// and five avatars.
void ECTaggingHeaderView::setImageMArr(const QStringList &addresses)
{
    m_imageMArr = addresses;
    m_numberLabel->setText(QStringLiteral("已选%1人").arg(addresses.size()));

    // Deleting a frame deletes the picture inside it too. Pointers taken earlier from
    // avatarViews() are dead after this.
    qDeleteAll(m_avatars);
    m_avatars.clear();
    const QImage placeholder = QNImageAsset::imageNamed(QStringLiteral("qn_public_header_placehoder"));
    const int shown = std::min<int>(int(addresses.size()), ECTaggingStyle::kMaxAvatars);
    for (int i = 0; i < shown; ++i) {
        // A white round frame clipping its picture, itself cut round: both smooth-edged.
        auto *frame = new QWidget(m_bgImgView);
        // The step of 20 is smaller than the size of 30, so neighbours overlap by 10: the frames
        // start at x 15, 35, 55, 75 and 95, each later one on top.
        frame->setGeometry(ECTaggingStyle::kAvatarLeft + ECTaggingStyle::kAvatarStep * i, ECTaggingStyle::kAvatarTop,
                           ECTaggingStyle::kAvatarSize, ECTaggingStyle::kAvatarSize);
        QNRoundedBox::apply(frame, {ECTaggingStyle::kAvatarSize / 2.0, QColor(Qt::white), 0, QColor(), true});
        auto *image = new PZImageView(frame);
        const int side = ECTaggingStyle::kAvatarImageSize;
        // Whole-number division: (30 - 25) / 2 gives 2, leaving a white rim of 2 at the left and
        // top and 3 at the right and bottom.
        image->setGeometry((ECTaggingStyle::kAvatarSize - side) / 2, (ECTaggingStyle::kAvatarSize - side) / 2, side,
                           side);
        image->setCornerRadius(side / 2.0);
        UIImageView_QNExtension::qn_setImageWithURLString(image, addresses.at(i), placeholder);
        // A child added to a parent already on screen stays hidden until it is shown.
        frame->show();
        m_avatars << frame;
    }
    layoutHeader();
}

void ECTaggingHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHeader();
}

void ECTaggingHeaderView::layoutHeader()
{
    // The avatar area holds the row with 10 points below the last avatar.
    const int areaHeight = ECTaggingStyle::kAvatarTop + ECTaggingStyle::kAvatarSize + 10;
    // Sized for five avatars however many are shown, so the label keeps its place: 15 + 20 * 4 +
    // 30 = 125. At width 375 the label gets 375 - 125 - 15 = 235.
    const int avatarsWidth = ECTaggingStyle::kAvatarLeft + ECTaggingStyle::kAvatarStep * (ECTaggingStyle::kMaxAvatars - 1)
                             + ECTaggingStyle::kAvatarSize;
    m_bgImgView->setGeometry(0, (height() - areaHeight) / 2, avatarsWidth, areaHeight);
    m_numberLabel->setGeometry(avatarsWidth, 0, std::max(0, width() - avatarsWidth - 15), height());
}

#include "moc_ECTaggingHeaderView.cpp"
