#include "ECMFilterCell.h"

#include "ECContentMaterialHomeStyle.h"

#include <QLabel>

namespace CMHome = ECContentMaterialHomeStyle;

ECMFilterCell::ECMFilterCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMFilterCell"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(CMHome::regularFont(CMHome::kPillFont));
    applyLook();
}

void ECMFilterCell::setCellModel(const ECMContentMaterialMediaListItemModelPtr &cellModel)
{
    m_cellModel = cellModel;
    m_titleLabel->setText(cellModel ? cellModel->name : QString());
    applyLook();
}

void ECMFilterCell::applyLook()
{
    const bool chosen = m_cellModel && m_cellModel->isSelected;
    const double radius = height() / 2.0;
    if (chosen)
        CMHome::setPlate(this, CMHome::chosenFill(), radius, CMHome::theme(CMHome::kAccentId), CMHome::kChosenBorder);
    else
        CMHome::setPlate(this, CMHome::filterPlainFill(), radius, CMHome::filterPlainFill(), CMHome::kPlainBorder);
    CMHome::setTextColor(m_titleLabel, chosen ? CMHome::theme(CMHome::kAccentId) : CMHome::filterPlainText());
}

void ECMFilterCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
    // The pill's radius follows the height.
    applyLook();
}

#include "moc_ECMFilterCell.cpp"
