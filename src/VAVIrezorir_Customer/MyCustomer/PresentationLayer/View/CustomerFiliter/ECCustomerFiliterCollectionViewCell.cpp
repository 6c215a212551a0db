/*
 * Draws an option as a rounded button whose fill and title colour follow the chosen state, with a
 * marker at the right for options that have a sub-level. setUpModel copies what it needs from the
 * record, places the parts and asks for a repaint; paintEvent then relies on the copied flag
 * alone. A later change to the record is therefore not visible until setUpModel runs again.
 */
#include "ECCustomerFiliterCollectionViewCell.h"

#include "ECCustomerFiliterStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace CFS = ECCustomerFiliterStyle;

ECCustomerFiliterCollectionViewCell::ECCustomerFiliterCollectionViewCell(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(CFS::systemFont(12));
    // The labels cover the chip, so they let the mouse through; otherwise presses would land on
    // them instead of the button.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    CFS::setTextColor(m_titleLabel, CFS::theme(CFS::kMainThreeId));
    m_selectedImageView = new QLabel(this);
    m_selectedImageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_selectedImageView->setAlignment(Qt::AlignCenter);
    m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ECC_Filiter_More_UnSel"),
                                                                                QSize(CFS::kMarkerSize, CFS::kMarkerSize))));
    m_titleConstraint = CFS::kTitleConstraint;
}

void ECCustomerFiliterCollectionViewCell::setUpModel(const ECCustomerFiliterConditionPtr &model)
{
    m_model = model;
    // A null record leaves the last title, marker and colours in place.
    if (!model)
        return;
    m_selected = model->isSelected;
    m_selectedImageView->setVisible(model->hasSub);
    // Without a marker its space goes to the title: a chip 100 wide then has a 92-wide label, 4
    // clear on each side.
    m_titleConstraint = model->hasSub ? CFS::kTitleConstraint : 0;
    if (model->hasSub)
        m_selectedImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
            m_selected ? QStringLiteral("ECC_Filiter_More_Sel") : QStringLiteral("ECC_Filiter_More_Arrow"),
            QSize(CFS::kMarkerSize, CFS::kMarkerSize))));
    CFS::setTextColor(m_titleLabel, CFS::theme(m_selected ? CFS::kMainOneId : CFS::kMainThreeId));
    m_titleLabel->setText(model->chipTitle());
    setAccessibleName(model->chipTitle());
    // The reserved space may have changed without any resize, so the parts are placed again here.
    layoutParts();
    // The labels repaint themselves, but the background is drawn by this widget and needs its own
    // request.
    update();
}

void ECCustomerFiliterCollectionViewCell::layoutParts()
{
    m_titleLabel->setGeometry(4, 0, qMax(0, width() - 8 - m_titleConstraint), height());
    m_selectedImageView->setGeometry(width() - m_titleConstraint - 4, (height() - CFS::kMarkerSize) / 2, CFS::kMarkerSize + 4,
                                     CFS::kMarkerSize);
}

void ECCustomerFiliterCollectionViewCell::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    layoutParts();
}

void ECCustomerFiliterCollectionViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The 0.5-wide outline reaches 0.25 to each side of its path, so this inset keeps it whole
    // inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), CFS::kChipRadius, CFS::kChipRadius);
    const QColor fill = m_selected ? CFS::hex(CFS::kChosenChipHex) : CFS::theme(CFS::kAssistSexId);
    painter.fillPath(path, fill);
    painter.setPen(QPen(fill, 0.5));
    painter.drawPath(path);
}

#include "moc_ECCustomerFiliterCollectionViewCell.cpp"
