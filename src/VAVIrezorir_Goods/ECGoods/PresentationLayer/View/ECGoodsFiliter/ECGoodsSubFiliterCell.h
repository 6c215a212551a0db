#pragma once
// One sub-condition row of the sub-filter panel: its title (accent colour when chosen, black
// otherwise) and a check mark shown only when chosen. GUI thread; owned by the panel's table.

#include "ECGoodsFiliterItemModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECGoodsSubFiliterCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGoodsSubFiliterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    const ECGoodsFiliterItemModelPtr &itemModel() const { return m_itemModel; }
    void setItemModel(const ECGoodsFiliterItemModelPtr &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *selectedImageView() const { return m_selectedImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGoodsFiliterItemModelPtr m_itemModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_selectedImageView = nullptr;
};
