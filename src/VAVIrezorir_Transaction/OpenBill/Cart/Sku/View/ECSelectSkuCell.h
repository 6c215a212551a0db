#pragma once
// One attribute row of the SKU choice: the attribute's name and its values as items, wrapped
// onto as many lines as they need. A tap on a choosable item calls didSelectSkuItem with the
// row's and the value's positions. A child of the pop-up's row list; GUI thread.

#include "ECSkuSelectSumModel.h"

#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>

class QLabel;
class ECSelectSkuInfoCollectionCell;

class ECSelectSkuCell : public QWidget
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(qsizetype rowIndex, qsizetype valueIndex)>;

    explicit ECSelectSkuCell(QWidget *parent = nullptr);

    // Fills the row from the goods' row `rowIndex` with the choice `selectedMap`.
    void fill(const ECSkuSelectSkuInfosModel &baseModel, qsizetype rowIndex, const QMap<qint64, QString> &selectedMap);
    void setDidSelectSkuItem(SelectBlock block) { m_didSelectSkuItem = std::move(block); }
    // Lays the items out for `width` and returns the row's height.
    int layoutForWidth(int width);

    QLabel *skuTitleLabel() const { return m_skuTitleLabel; }
    QList<ECSelectSkuInfoCollectionCell *> items() const { return m_items; }

private:
    ECSkuSelectSkuInfosModel m_baseModel;
    qsizetype m_rowIndex = -1;
    QLabel *m_skuTitleLabel = nullptr;
    QList<ECSelectSkuInfoCollectionCell *> m_items;
    SelectBlock m_didSelectSkuItem;
};
