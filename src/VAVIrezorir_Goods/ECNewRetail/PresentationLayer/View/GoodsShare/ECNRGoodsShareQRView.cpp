/*
 * Shows one picture in an image area inset from both sides of a filled background. The constructor
 * builds the area at once, setting an address hands it on for loading, and each resize fits the
 * area to the new width and full height.
 */
#include "ECNRGoodsShareQRView.h"

#include "ECGoodsShareStyle.h"
#include "ECScrollImageBaseView.h"

#include <QPalette>

ECNRGoodsShareQRView::ECNRGoodsShareQRView(QWidget *parent)
    : QWidget(parent)
{
    awakeFromNib();
}

ECNRGoodsShareQRView *ECNRGoodsShareQRView::xibView()
{
    return new ECNRGoodsShareQRView;
}

void ECNRGoodsShareQRView::awakeFromNib()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ECGoodsShareStyle::posterPageBackground());
    setPalette(palette);
    imageView();
}

ECScrollImageBaseView *ECNRGoodsShareQRView::imageView()
{
    // Made on the first call and then reused. The pointer must be set before layoutImageView(),
    // which uses it without a null check.
    if (!m_imageView) {
        m_imageView = new ECScrollImageBaseView(this);
        layoutImageView();
    }
    return m_imageView;
}

void ECNRGoodsShareQRView::setImageURl(const QString &imageURl)
{
    m_imageURl = imageURl;
    if (!imageURl.isEmpty())
        imageView()->setImageWithUrl(imageURl);
}

void ECNRGoodsShareQRView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutImageView();
}

void ECNRGoodsShareQRView::layoutImageView()
{
    // The poster keeps the same margin on both sides, and the picture fills the area's width.
    const int width = qMax(0, this->width() - 2 * kSideMargin);
    // In a view 375 wide the picture gets 375 - 2 * 25 = 325; a view narrower than both margins
    // gets 0, not a negative width.
    m_imageView->setCustomWidth(width);
    m_imageView->setGeometry(kSideMargin, 0, width, height());
}

#include "moc_ECNRGoodsShareQRView.cpp"
