#pragma once
// One chip of a filter condition: the option's title on a rounded pill and, for an option with
// a second level, a small arrow; selected chips are white with a border in the accent colour.
// A tap emits `tapped`. GUI thread; owned by its condition row and reused with it.

#include "ECGoodsFiliterItemModel.h"

#include <QAbstractButton>

class QLabel;

class ECGoodsFiliterCollectionViewCell : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ECGoodsFiliterCollectionViewCell(QWidget *parent = nullptr);

    const ECGoodsFiliterItemModelPtr &itemModel() const { return m_itemModel; }
    void setItemModel(const ECGoodsFiliterItemModelPtr &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *selectedImageView() const { return m_selectedImageView; }
    int titleConstraint() const { return m_titleConstraint; }
    bool isChipSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setChipSelected(bool selected);
    void layoutParts();

    ECGoodsFiliterItemModelPtr m_itemModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_selectedImageView = nullptr;
    int m_titleConstraint = 20;
    bool m_selected = false;
};
