#include "ECMFilterCell.h"

#include "ECContentMaterialHomeStyle.h"

#include <QLabel>

namespace S = ECContentMaterialHomeStyle;

ECMFilterCell::ECMFilterCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMFilterCell"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(S::regularFont(S::kPillFont));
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
        S::setPlate(this, S::chosenFill(), radius, S::theme(S::kAccentId), S::kChosenBorder);
    else
        S::setPlate(this, S::filterPlainFill(), radius, S::filterPlainFill(), S::kPlainBorder);
    S::setTextColor(m_titleLabel, chosen ? S::theme(S::kAccentId) : S::filterPlainText());
}

void ECMFilterCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
    // The pill's radius follows the height.
    applyLook();
}
