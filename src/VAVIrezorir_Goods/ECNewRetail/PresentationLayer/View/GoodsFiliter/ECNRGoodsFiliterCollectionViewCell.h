#pragma once
// One chip of a new-retail filter condition: the item's title on a pill and, for an item with
// sub-conditions, the drop-down mark. Chosen chips are filled in the accent colour with a white
// title; the "更多" chip is white with a thin grey border. A tap emits clicked(). GUI thread;
// owned by its condition row and reused with it.

#include "ECNRGoodsFiliterItemModel.h"

#include <QAbstractButton>

class QLabel;

class ECNRGoodsFiliterCollectionViewCell : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ECNRGoodsFiliterCollectionViewCell(QWidget *parent = nullptr);

    const ECNRGoodsFiliterItemModelPtr &itemModel() const { return m_itemModel; }
    void setUpModel(const ECNRGoodsFiliterItemModelPtr &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *selectedImageView() const { return m_selectedImageView; }
    int titleConstraint() const { return m_titleConstraint; }
    bool isChipSelected() const { return m_selected; }
    // The fill and border as drawn.
    QColor backgroundColour() const;
    QColor borderColour() const;
    double borderWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    ECNRGoodsFiliterItemModelPtr m_itemModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_selectedImageView = nullptr;
    int m_titleConstraint = 5;
    bool m_selected = false;
};
