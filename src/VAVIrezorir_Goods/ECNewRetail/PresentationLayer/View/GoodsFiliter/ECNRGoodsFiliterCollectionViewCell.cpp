/*
 * Turns one filter item into a painted chip with two child labels, one for the title and one for
 * the mark. setUpModel copies the item's state into the cell, and painting and layout then work
 * from that copy, apart from the "isMoreBtn" flag, which is read from the item while drawing. A
 * later change to the item's title or selection therefore shows only after setUpModel is called
 * again.
 */
#include "ECNRGoodsFiliterCollectionViewCell.h"

#include "ECNRGoodsFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace NRGFS = ECNRGoodsFiliterStyle;

ECNRGoodsFiliterCollectionViewCell::ECNRGoodsFiliterCollectionViewCell(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    // Both labels let mouse events through, so a press anywhere on the chip reaches the button
    // itself.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView = new QLabel(this);
    m_selectedImageView->setAlignment(Qt::AlignCenter);
    m_selectedImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView->hide();
}

// Safe to call repeatedly on a reused chip, since each branch sets both the mark's visibility and
// the inset. A null item is stored, but the title, mark and chosen state stay as they were.
void ECNRGoodsFiliterCollectionViewCell::setUpModel(const ECNRGoodsFiliterItemModelPtr &model)
{
    m_itemModel = model;
    if (!model)
        return;
    m_titleLabel->setText(model->title);
    setAccessibleName(model->title);
    // Titles of kShortTitle characters or more get the smaller font.
    m_titleLabel->setFont(NRGFS::systemFont(model->title.size() < NRGFS::kShortTitle ? NRGFS::kTitleFontLarge
                                                                                    : NRGFS::kTitleFontSmall));
    if (model->hasSub) {
        m_selectedImageView->show();
        m_titleConstraint = NRGFS::kMarkInset;
        // An item with sub-conditions is chosen whenever one of them is.
        if (model->subSelectedModel)
            model->isSelected = true;
    } else {
        m_selectedImageView->hide();
        m_titleConstraint = NRGFS::kPlainInset;
    }
    // Read after the sub-condition step above, which may have just set the flag in the shared
    // item.
    m_selected = model->isSelected;
    NRGFS::setTextColor(m_titleLabel, m_selected ? NRGFS::white() : NRGFS::theme(NRGFS::kMainThreeId));
    m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
        m_selected ? QStringLiteral("EC_Goods_FiliterMore_Selected_white") : QStringLiteral("EC_Goods_FiliterMore_Selected_gray"),
        QSize(NRGFS::kMarkSize, NRGFS::kMarkSize))));
    layoutParts();
    update();
}

// Being chosen outranks the "isMoreBtn" flag, so a chosen chip of that kind takes the accent fill
// and, through borderWidth(), loses its border.
QColor ECNRGoodsFiliterCollectionViewCell::backgroundColour() const
{
    if (m_selected)
        return NRGFS::theme(NRGFS::kMainOneId);
    if (m_itemModel && m_itemModel->isMoreBtn)
        return NRGFS::white();
    return NRGFS::theme(NRGFS::kAssistSexId);
}

QColor ECNRGoodsFiliterCollectionViewCell::borderColour() const
{
    if (m_selected)
        return NRGFS::theme(NRGFS::kMainOneId);
    if (m_itemModel && m_itemModel->isMoreBtn)
        return NRGFS::hex(NRGFS::kMoreBorderHex);
    return NRGFS::theme(NRGFS::kAssistSexId);
}

// Zero makes paintEvent skip the outline, so only an unchosen "isMoreBtn" chip gets one.
double ECNRGoodsFiliterCollectionViewCell::borderWidth() const
{
    return !m_selected && m_itemModel && m_itemModel->isMoreBtn ? NRGFS::kMoreBorder : 0;
}

void ECNRGoodsFiliterCollectionViewCell::layoutParts()
{
    // The title keeps its inset on both sides; the mark sits in the right-hand inset.
    const int inset = m_titleConstraint;
    // An inset of 5 on a chip 100 wide leaves 90 for the title. The width is held at zero when the
    // chip is narrower than both insets, as it can be before its first real layout.
    m_titleLabel->setGeometry(inset, 0, qMax(0, width() - 2 * inset), height());
    m_selectedImageView->setGeometry(width() - NRGFS::kMarkInset, (height() - NRGFS::kMarkSize) / 2, NRGFS::kMarkSize,
                                     NRGFS::kMarkSize);
}

void ECNRGoodsFiliterCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    layoutParts();
}

void ECNRGoodsFiliterCollectionViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double border = borderWidth();
    // A pen is centred on its path, so the pill shrinks by half the border on each side. A border
    // of 1 moves every edge in by 0.5, and the stroke then ends at the widget's edge without being
    // cut off.
    const QRectF pill = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    QPainterPath path;
    path.addRoundedRect(pill, NRGFS::kChipRadius, NRGFS::kChipRadius);
    painter.fillPath(path, backgroundColour());
    if (border > 0) {
        painter.setPen(QPen(borderColour(), border));
        painter.drawPath(path);
    }
}

#include "moc_ECNRGoodsFiliterCollectionViewCell.cpp"
