#pragma once
// The sellable-stock page's table header: the goods' main picture (through the image loader,
// with its default placeholder) and title. GUI thread; owned by the page.

#include "ECGoodsModifyInventoryModel.h"

#include <QWidget>

class PZImageView;
class QLabel;

class ECNRGoodsModInvenHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECNRGoodsModInvenHeaderView(QWidget *parent = nullptr);

    const ECGoodsModifyInventoryModel &inventoryModel() const { return m_inventoryModel; }
    // Shows the detail's picture and title.
    void setInventoryModel(const ECGoodsModifyInventoryModel &model);

    PZImageView *goodsImageView() const { return m_imageView; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContent();

    ECGoodsModifyInventoryModel m_inventoryModel;
    QWidget *m_contentView = nullptr;
    PZImageView *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
};
