/*
 * Builds one fixed-size thumbnail from a picture, a transparent button over it and a delete
 * button. Clicks pass through `itemAction` and `delegateAction` to the owner's callbacks with the
 * item itself as argument, so the owner can tell which one was tapped.
 */
#include "ECGSSelectImagesItem.h"

#include "PZImageView.h"
#include "QNImageAsset.h"
#include "UIImageView_ECExtension.h"
#include "UIImageView_QNExtension.h"

#include <QPushButton>

ECGSSelectImagesItem::ECGSSelectImagesItem(const QRect &frame, QWidget *parent) : QWidget(parent), m_myframe(frame)
{
    setGeometry(frame);
    // The picture fills the item but for a 10-point margin that leaves room for the delete mark.
    m_imageView = new PZImageView(this);
    // Both sides come from the width, so the picture is square: a frame 73 wide gives 55 × 55.
    m_imageView->setGeometry(10, 12, frame.width() - 18, frame.width() - 18);
    m_imageBtn = new QPushButton(this);
    m_imageBtn->setFlat(true);
    m_imageBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_imageBtn->setGeometry(m_imageView->geometry());
    // Created after the image button and therefore stacked above it. In a 73-wide frame it spans
    // 51 to 71 while the picture ends at 65, so clicks in the overlap go to the delete button.
    m_deleteBtn = new QPushButton(this);
    m_deleteBtn->setFlat(true);
    m_deleteBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_deleteBtn->setIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECGS_image_delete"))));
    m_deleteBtn->setIconSize(QSize(18, 18));
    m_deleteBtn->setGeometry(frame.width() - 22, 2, 20, 20);
    connect(m_imageBtn, &QPushButton::clicked, this, &ECGSSelectImagesItem::itemAction);
    connect(m_deleteBtn, &QPushButton::clicked, this, &ECGSSelectImagesItem::delegateAction);
}

void ECGSSelectImagesItem::setDisImageUrlStr(const QString &url)
{
    m_url = url;
    UIImageView_ECExtension::ec_setThumbnailWithURLString(m_imageView, url, QSizeF(300, 300), 100,
                                                          UIImageView_QNExtension::defaultPlaceholder());
}

// Without a callback set, the tap does nothing.
void ECGSSelectImagesItem::itemAction()
{
    if (selectAction)
        selectAction(this);
}

void ECGSSelectImagesItem::delegateAction()
{
    if (deleateAction)
        deleateAction(this);
}

#include "moc_ECGSSelectImagesItem.cpp"
