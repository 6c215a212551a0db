#include "ECMContentMaterialTitleCategoryCell.h"

#include "ECContentMaterialHomeStyle.h"

#include <QLabel>

namespace S = ECContentMaterialHomeStyle;

ECMContentMaterialTitleCategoryCell::ECMContentMaterialTitleCategoryCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMContentMaterialTitleCategoryCell"));
    titleLabel();
    applyLook();
}

QLabel *ECMContentMaterialTitleCategoryCell::titleLabel()
{
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(this);
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(S::systemFont(S::kPillFont));
    }
    return m_titleLabel;
}

void ECMContentMaterialTitleCategoryCell::setTitle(const QString &title)
{
    m_title = title;
    titleLabel()->setText(title);
}

void ECMContentMaterialTitleCategoryCell::setIsCellSelected(bool isCellSelected)
{
    m_isCellSelected = isCellSelected;
    applyLook();
}

void ECMContentMaterialTitleCategoryCell::applyLook()
{
    const double radius = height() / 2.0;
    if (m_isCellSelected) {
        S::setPlate(this, S::chosenFill(), radius, S::theme(S::kAccentId), S::kChosenBorder);
        S::setTextColor(titleLabel(), S::theme(S::kAccentId));
    } else {
        S::setPlate(this, S::theme(S::kPlainFillId), radius, S::theme(S::kPlainFillId), S::kPlainBorder);
        S::setTextColor(titleLabel(), S::theme(S::kPlainTextId));
    }
}

void ECMContentMaterialTitleCategoryCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    titleLabel()->setGeometry(rect());
    // A pill at every size.
    applyLook();
}
