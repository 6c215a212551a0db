/*
 * Builds a white row of five child labels, placed by hand in resizeEvent, and turns a left click
 * on it into a callback. dataFill keeps the promoter record and writes its texts, avatar and
 * arrow; the press and release handlers decide what counts as a tap and pass it to
 * onClickTapAction. The view does not change isShow itself, so after a tap the arrow stays as it
 * is until dataFill runs again.
 */
#include "ECSprovinDetailHeaderView.h"

#include "ECCustomerDetailStyle.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QMouseEvent>

ECSprovinDetailHeaderView::ECSprovinDetailHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_avatarImgView(new QLabel(this))
    , m_arrowImgView(new QLabel(this))
    , m_nameLabel(new QLabel(this))
    , m_moneyLabel(new QLabel(this))
    , m_phoneLabel(new QLabel(this))
{
    ECCustomerDetailStyle::paint(this, Qt::white);
    // Names and phones are data, so plain text keeps any markup in them from being rendered; the
    // mouse attribute sends clicks on a label straight to this widget's handlers.
    for (QLabel *label : {m_nameLabel, m_moneyLabel, m_phoneLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (QLabel *image : {m_avatarImgView, m_arrowImgView}) {
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        image->setAlignment(Qt::AlignCenter);
    }
    m_nameLabel->setFont(ECCustomerDetailStyle::font(15, true));
    m_phoneLabel->setFont(ECCustomerDetailStyle::font(12));
    m_moneyLabel->setFont(ECCustomerDetailStyle::font(15, true));
    m_moneyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
}

ECSprovinDetailHeaderView *ECSprovinDetailHeaderView::xibView(QWidget *parent)
{
    return new ECSprovinDetailHeaderView(parent);
}

void ECSprovinDetailHeaderView::dataFill(const ECSprovinDetailPageListModelPtr &promoter)
{
    // Stored before the null check: a null promoter leaves the old texts on screen, but later taps
    // then do nothing.
    model = promoter;
    if (!promoter)
        return;
    m_nameLabel->setText(QNString::stringChange(promoter->name));
    m_phoneLabel->setText(QNString::stringChange(promoter->phone));
    m_moneyLabel->setText(QNString::formatTwoDecimals(promoter->confirmAwardAmount));
    // No placeholder: an avatar that does not load leaves the place empty.
    UIImageView_QNExtension::qn_setImageWithURLString(m_avatarImgView, promoter->photoUrl, QImage());
    m_arrowName = promoter->isShow ? QN_PICTURE("ECC_Filiter_More_up") : QN_PICTURE("ECC_Filiter_More_down");
    m_arrowImgView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(m_arrowName, QSize(16, 16))));
}

void ECSprovinDetailHeaderView::onClickTapAction()
{
    if (onClickTapActionBlock && model)
        onClickTapActionBlock(model->isShow);
}

void ECSprovinDetailHeaderView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    // Accepting the press keeps it from travelling on to the parent. The release then comes to
    // this widget even when the pointer has left it, hence the rect test there.
    event->accept();
}

void ECSprovinDetailHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the callback runs, so no press is still pending if the callback leads back
    // here.
    m_pressed = false;
    event->accept();
    if (tapped)
        onClickTapAction();
}

void ECSprovinDetailHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The right side takes 15 + 16 + 8 + 100 = 139. With w = 375 the name is 170 wide and ends at
    // 235, and the money starts at 236.
    const int w = width();
    m_avatarImgView->setGeometry(15, 10, 40, 40);
    m_nameLabel->setGeometry(65, 10, w - 65 - 140, 20);
    m_phoneLabel->setGeometry(65, 32, w - 65 - 140, 18);
    m_moneyLabel->setGeometry(w - 15 - 16 - 8 - 100, 20, 100, 20);
    m_arrowImgView->setGeometry(w - 15 - 16, 22, 16, 16);
}

#include "moc_ECSprovinDetailHeaderView.cpp"
