/*
 * Draws a mark and a text under one transparent button that takes the taps. tapped changes the
 * state through setIsSelect and then calls the holder's block; clearing the other options is left
 * to the holder.
 */
#include "ECRightsMerchantsLaunchedRightsOpBtn.h"

#include "ECRightsLaunchedStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPushButton>

ECRightsMerchantsLaunchedRightsOpBtn::ECRightsMerchantsLaunchedRightsOpBtn(QWidget *parent)
    : QWidget(parent)
{
    m_imageView = new QLabel(this);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText); // the server's type text
    m_titleLabel->setFont(ECRightsLaunchedStyle::font(14));
    // Created last, so it lies above the mark and the text and receives clicks anywhere on the
    // option.
    m_btn = new QPushButton(this);
    m_btn->setFlat(true);
    m_btn->setCheckable(true);
    m_btn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    connect(m_btn, &QPushButton::clicked, this, [this] { tapped(); });
    setIsSelect(false);
}

// Does not call the block, so a holder can change options from inside it without a loop.
void ECRightsMerchantsLaunchedRightsOpBtn::setIsSelect(bool select)
{
    m_isSelect = select;
    m_btn->setChecked(select);
    m_imageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        select ? QStringLiteral("EC_Goods_Selected") : QStringLiteral("EC_Goods_unSelected"))));
}

void ECRightsMerchantsLaunchedRightsOpBtn::setRightsTypeModel(const ECRightsMLRightsItemRightsTypeModel &type)
{
    m_rightsTypeModel = type;
    m_titleLabel->setText(type.value);
}

void ECRightsMerchantsLaunchedRightsOpBtn::tapped()
{
    if (m_isSelect) {
        // A checkable button has already flipped itself when clicked arrives, so a second tap must
        // be checked again.
        m_btn->setChecked(true);
        return;
    }
    setIsSelect(true);
    if (m_block)
        m_block(this, m_rightsTypeModel);
}

void ECRightsMerchantsLaunchedRightsOpBtn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = ECRightsLaunchedStyle::kCheck;
    m_imageView->setGeometry(0, (height() - side) / 2, side, side);
    m_titleLabel->setGeometry(side + 6, 0, qMax(0, width() - side - 6), height());
    m_btn->setGeometry(rect());
}

#include "moc_ECRightsMerchantsLaunchedRightsOpBtn.cpp"
