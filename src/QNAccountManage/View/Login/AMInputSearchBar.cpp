/*
 * Reduces a search bar to its bare text field by dropping the background and icon and overriding
 * the layout.
 */
#include "AMInputSearchBar.h"

#include "PZImageView.h"
#include "UIView_PZ.h"

#include <QLineEdit>

AMInputSearchBar::AMInputSearchBar(const QRectF &frame, const QString &placeholder, QWidget *parent)
    : PZSearchBar(frame, placeholder, parent)
{
    UIView_PZ::setBackgroundColor(this, std::nullopt);
    searchIcon()->hide();
    // Virtual calls during the base constructor cannot reach this override, so the first placement
    // happens here.
    updateSubViewFrame(QRectF(rect()));
}

void AMInputSearchBar::updateSubViewFrame(const QRectF &superViewBounds)
{
    PZSearchBar::updateSubViewFrame(superViewBounds);
    // The bar's own (rounded) size: the field covers it exactly.
    Q_UNUSED(superViewBounds)
    searchTextFiled()->setGeometry(QRect(QPoint(0, 0), size()));
}

#include "moc_AMInputSearchBar.cpp"
