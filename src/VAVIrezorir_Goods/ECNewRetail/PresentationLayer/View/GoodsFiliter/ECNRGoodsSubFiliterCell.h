#pragma once
// How one new-retail sub-condition looks as a table row: its title (accent colour when chosen,
// black otherwise) and a check mark shown only when the record is chosen. GUI thread; owned by
// a table.

#include "ECNRGoodsFiliterItemModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECNRGoodsSubFiliterCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECNRGoodsSubFiliterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    const ECNRGoodsFiliterItemModelPtr &itemModel() const { return m_itemModel; }
    void setItemModel(const ECNRGoodsFiliterItemModelPtr &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *selectedImageView() const { return m_selectedImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECNRGoodsFiliterItemModelPtr m_itemModel;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_selectedImageView = nullptr;
};
