#pragma once
// One row of the inventory lookup: the product's picture, its name (the search key, when set,
// in the theme's main colour at its first occurrence), its code and "实物库存：" with the stock
// figure. No selection look. GUI thread; owned and reused by its table.

#include "PZImageView.h"
#include "QNBaseTableViewCell.h"
#include "QNMarkupLabel.h"

#include <QPointer>
#include <QString>

class QLabel;

class ECInventoryGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECInventoryGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                  QWidget *parent = nullptr);

    PZImageView *cellImageView() const { return m_cellImageView; }
    QNMarkupLabel *cellTitlel() const { return m_cellTitlel; }
    QLabel *cellNO() const { return m_cellNO; }
    QLabel *cellCount() const { return m_cellCount; }

    QString searchKey;

    using QNBaseTableViewCell::dataFill;
    void dataFill(const QNBaseModelPtr &model) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QPointer<PZImageView> m_cellImageView;
    QPointer<QNMarkupLabel> m_cellTitlel;
    QPointer<QLabel> m_cellNO;
    QPointer<QLabel> m_cellCount;
};
