/*
 * Copies a group's styled title onto a centred label that fills the whole cell; the width comes
 * from the navigation row, so nothing is measured here.
 */
#include "ECMGoodsNavTitleCell.h"

#include "ECContentMaterialHomeStyle.h"

#include <QLabel>

namespace CMHome = ECContentMaterialHomeStyle;

ECMGoodsNavTitleCell::ECMGoodsNavTitleCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMGoodsNavTitleCell"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
}

void ECMGoodsNavTitleCell::setModel(const ECMGroupClassifyModelPtr &model)
{
    m_model = model;
    if (!model) {
        m_titleLabel->clear();
        return;
    }
    // The styled title is one run over the whole text: its font and colour are the label's.
    const QNString::AttributedString &text = model->attributeString;
    m_titleLabel->setText(text.string);
    // Font and colour are read from the first character alone. Where either is absent the label
    // keeps the one it already has, as it also does when a null model clears the text.
    if (const auto font = text.fontAt(0))
        m_titleLabel->setFont(CMHome::systemFont(font->pointSize, font->bold));
    if (const auto colour = text.colorAt(0))
        CMHome::setTextColor(m_titleLabel, *colour);
}

void ECMGoodsNavTitleCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
}

#include "moc_ECMGoodsNavTitleCell.cpp"
