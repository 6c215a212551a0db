#pragma once
// The goods of one package as a horizontal strip of 60 × 60 pictures (ECGoodsBeatchedGoodsItem)
// 15 points apart, inset 15 on every side, each with "N件" (the units the package holds) when
// showCount is on. The strip scrolls sideways when it is wider than the row, never vertically.
// Pictures are made once and reused: a refilled row sets each one's address and band again.
// GUI thread; owned and reused by its table.

#include "ECGoodsBeatchedGoodsItem.h"
#include "ECOrderGoodsModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class QLabel;
class QScrollArea;

class ECGoodsBeatchedGoodsHCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 90; // the strip with 15 points above and below

    explicit ECGoodsBeatchedGoodsHCell(CellStyle style = CellStyle::Default,
                                       const QString &reuseIdentifier = QStringLiteral("ECGoodsBeatchedGoodsHCell"),
                                       QWidget *parent = nullptr);

    static ECGoodsBeatchedGoodsHCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECGoodsBeatchedGoodsHCell>(tableView);
    }

    const QList<ECOrderGoodsModel> &dataList() const { return m_dataList; }
    void setDataList(const QList<ECOrderGoodsModel> &lines);
    bool showCount() const { return m_showCount; }
    void setShowCount(bool show);

    // The pictures and their bands in strip order (only the first dataList().size() are in use).
    ECGoodsBeatchedGoodsItem *imageViewAt(int index) const;
    QLabel *countLabelAt(int index) const;
    QScrollArea *stripView() const { return m_strip; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void layoutStrip();

    QList<ECOrderGoodsModel> m_dataList;
    bool m_showCount = false;
    QScrollArea *m_strip = nullptr;
    QWidget *m_stripContent = nullptr;
    QList<ECGoodsBeatchedGoodsItem *> m_images; // kept for reuse: a refilled row makes no new views
};
