#pragma once
// One value item of an attribute row of the SKU choice: the value's text in a bordered box,
// drawn as chosen, choosable or greyed. A greyed item stays tappable but its tap is ignored by
// the row. A child of its ECSelectSkuCell; GUI thread.

#include "ECSkuSelectSumModel.h"

#include <QColor>
#include <QPushButton>

class ECSelectSkuInfoCollectionCell : public QPushButton
{
    Q_OBJECT
public:
    explicit ECSelectSkuInfoCollectionCell(QWidget *parent = nullptr);

    static constexpr int kItemHeight = 30;

    void fill(const ECSkuSelectAttrValueListModel &baseModel, bool chosen);
    const ECSkuSelectAttrValueListModel &baseModel() const { return m_baseModel; }
    bool isChosen() const { return m_chosen; }
    // The item's look as last filled: its box's fill, its text and its border.
    QColor fillColor() const { return m_fillColor; }
    QColor textColor() const { return m_textColor; }
    QColor borderColor() const { return m_borderColor; }
    // Width the text needs, with the box's padding.
    int fittingWidth() const;

private:
    ECSkuSelectAttrValueListModel m_baseModel;
    bool m_chosen = false;
    QColor m_fillColor;
    QColor m_textColor;
    QColor m_borderColor;
};
