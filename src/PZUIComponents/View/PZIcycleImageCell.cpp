/*
 * Keeps one image view stretched over the whole cell, first at construction and again on each
 * resize, because no layout is installed that would do it.
 */
#include "PZIcycleImageCell.h"

#include "PZImageView.h"
#include "UIView_PZ.h"

PZIcycleImageCell::PZIcycleImageCell(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PZIcycleImageCell"));
    m_imageView = new PZImageView(this);
    m_imageView->setObjectName(QStringLiteral("PZIcycleImageCellImageView"));
    UIView_PZ::setBackgroundColor(m_imageView, std::nullopt);
    m_imageView->setGeometry(rect());
}

void PZIcycleImageCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_imageView->setGeometry(rect());
}

#include "moc_PZIcycleImageCell.cpp"
