/*
 * Draws a title in a pill whose fill, border and text colour follow the selected flag. Changing
 * the flag or the size repaints through applyLook, while a new title only replaces the label's
 * text.
 */
#include "ECMContentMaterialTitleCategoryCell.h"

#include "ECContentMaterialHomeStyle.h"

#include <QLabel>

namespace CMHome = ECContentMaterialHomeStyle;

ECMContentMaterialTitleCategoryCell::ECMContentMaterialTitleCategoryCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMContentMaterialTitleCategoryCell"));
    titleLabel();
    applyLook();
}

QLabel *ECMContentMaterialTitleCategoryCell::titleLabel()
{
    // Built on first call, so the setters need no null check. The constructor calls it once to
    // have the label in place from the start.
    if (!m_titleLabel) {
        m_titleLabel = new QLabel(this);
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        m_titleLabel->setAlignment(Qt::AlignCenter);
        m_titleLabel->setFont(CMHome::systemFont(CMHome::kPillFont));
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
    // Half the height gives round ends: a cell 30 high gets a radius of 15. Before the first
    // layout this value is provisional.
    const double radius = height() / 2.0;
    if (m_isCellSelected) {
        CMHome::setPlate(this, CMHome::chosenFill(), radius, CMHome::theme(CMHome::kAccentId), CMHome::kChosenBorder);
        CMHome::setTextColor(titleLabel(), CMHome::theme(CMHome::kAccentId));
    } else {
        // The plain border has the fill's colour, so no outline shows.
        CMHome::setPlate(this, CMHome::theme(CMHome::kPlainFillId), radius, CMHome::theme(CMHome::kPlainFillId), CMHome::kPlainBorder);
        CMHome::setTextColor(titleLabel(), CMHome::theme(CMHome::kPlainTextId));
    }
}

void ECMContentMaterialTitleCategoryCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    titleLabel()->setGeometry(rect());
    // A pill at every size.
    applyLook();
}

#include "moc_ECMContentMaterialTitleCategoryCell.cpp"
