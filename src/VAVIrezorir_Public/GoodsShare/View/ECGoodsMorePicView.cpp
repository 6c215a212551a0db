/*
 * Shows one selectable picture, with a transparent button over it taking the taps. A tap flips the
 * shared model's tick, redraws, and then tells the owner through checkImageBlock. The owner may
 * refuse by resetting the tick and calling setPicModel again, so the model and not the widget
 * holds the final state.
 */
#include "ECGoodsMorePicView.h"

#include "ECGoodsPicViewItem.h"
#include "ECGoodsShareStyle.h"
#include "QNImageAsset.h"
#include "QNSVP.h"

#include <QPainter>
#include <QPushButton>

ECGoodsMorePicView::ECGoodsMorePicView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    m_imageView = new ECGoodsPicViewItem(this);
    m_imageView->setGeometry(0, 0, frame.width(), frame.height());
    m_checkView = new PZImageView(this);
    // 22 is the tick's 18 pixels plus a 4 pixel margin, so in a frame 80 wide it spans 58 to 76.
    m_checkView->setGeometry(frame.width() - 22, 4, 18, 18);
    // Created last so that it lies above the picture and the tick and receives clicks anywhere on
    // the thumbnail.
    m_button = new QPushButton(this);
    m_button->setGeometry(0, 0, frame.width(), frame.height());
    m_button->setFlat(true);
    m_button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    connect(m_button, &QPushButton::clicked, this, [this] { btnAction(); });
}

void ECGoodsMorePicView::setPicModel(const ECGoodsMorePicModelPtr &picModel)
{
    m_picModel = picModel;
    // Setting the same model again, as happens when a choice is refused, only redraws the tick and
    // border and does not reset the picture's address.
    if (m_picModel && m_imageView->imageUrl() != m_picModel->imageurl)
        m_imageView->setImageUrl(m_picModel->imageurl);
    setUI();
}

void ECGoodsMorePicView::setUI()
{
    const bool checked = m_picModel && m_picModel->isCheck;
    m_checkView->setImage(QNImageAsset::imageNamed(checked ? QStringLiteral("EC_GoodsShare_Select")
                                                           : QStringLiteral("EC_GoodsShare_UnSelect")));
    m_borderWidth = checked ? 2 : 0;
    // Children paint over their parent: the picture steps in so the border around it shows.
    m_imageView->setGeometry(rect().adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth));
    update();
}

void ECGoodsMorePicView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_borderWidth == 0)
        return;
    QPainter painter(this);
    // The whole area is filled; the inset picture covers the middle and leaves a 2 pixel ring
    // visible.
    painter.fillRect(rect(), ECGoodsShareStyle::tickBorderColor());
}

void ECGoodsMorePicView::btnAction()
{
    if (!m_picModel)
        return;
    if (!m_imageView->isLoaded()) {
        QNSVP::showSVPWithType(2, QStringLiteral("图片下载中"), 2, true, nullptr);
        return;
    }
    // The flip comes before the callback, so the receiver sees the new tick and must undo it if it
    // refuses the choice.
    m_picModel->isCheck = !m_picModel->isCheck;
    setUI();
    if (checkImageBlock)
        checkImageBlock(this, m_picModel);
}

#include "moc_ECGoodsMorePicView.cpp"
