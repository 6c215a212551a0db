#pragma once
// The hot-goods card, row 4 of the guide workbench: the title "热销商品" and a grid of goods
// tiles three to a row, or the empty state "暂无热销商品". A tap outside "去推荐" selects the
// row. Made anew each time the row is shown and filled once. GUI thread; owned by the table.

#include "ECGuiWorkBenchHotGoodsModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class ECWorkBenchHotGoodsItem;
class ECWorkBenchNoDataView;
class QLabel;

class ECWorkBenchHotGoodsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECWorkBenchHotGoodsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    const QList<ECGuiWorkBenchHotGoodInfoModel> &goosList() const { return m_goosList; }
    void setGoosList(const QList<ECGuiWorkBenchHotGoodInfoModel> &list, bool read = true);
    void reloadGoodsList();

    QLabel *titleLabel() const { return m_titleLabel; }
    ECWorkBenchNoDataView *noDataView() const { return m_noDataView; }
    QList<ECWorkBenchHotGoodsItem *> items() const;

    // The tile's width and height on the current screen.
    static double tileWidth();
    static double tileHeight();
    // The row's height for that many goods: 130 without goods, 270 for one row of tiles, 480
    // for two, and never less than the rows of tiles need, so no tile draws outside the row.
    static double cellHeightForCount(int count);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCard();

    QList<ECGuiWorkBenchHotGoodInfoModel> m_goosList;
    QLabel *m_titleLabel = nullptr;
    ECWorkBenchNoDataView *m_noDataView = nullptr;
};
