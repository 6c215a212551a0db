#pragma once
// The one row of a new-retail filter condition: the items the condition shows as chips, four
// to a line, and a separator line under them. A chip tap calls `selectedItemBlock` with the
// section, the chip's index and whether it is the "更多" chip. Chips are made as the row needs
// them and reused with the row. GUI thread; owned by the filter table.

#include "ECNRGoodsFiliterListModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>
#include <QSizeF>

#include <functional>

class ECNRGoodsFiliterCollectionViewCell;

class ECNRGoodsFiliterTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using SelectedItemBlock = std::function<void(qint64 section, qint64 itemIndex, bool isMore)>;

    explicit ECNRGoodsFiliterTableViewCell(CellStyle style = CellStyle::Default,
                                           const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    // The row's height for `count` chips: 40 per chip line, plus 27.
    static double heightForItemCount(qsizetype count);
    // A chip's size on a screen `screenWidth` wide.
    static QSizeF chipSize(double screenWidth);

    qint64 section = 0;
    SelectedItemBlock selectedItemBlock;

    const ECNRGoodsFiliterListModelPtr &filiterModel() const { return m_filiterModel; }
    // Keeps the condition (an ECNRGoodsFiliterListModel) and redraws its chips.
    void dataFill(const QNBaseModelPtr &model) override;
    void isHiddenLine(bool hidden);
    QWidget *collectionView() const { return m_collectionView; }
    QWidget *lineView() const { return m_lineView; }
    // The chips in view, in item order.
    QList<ECNRGoodsFiliterCollectionViewCell *> chips() const;
    // Redraws the listed chips from their records.
    void reloadItemsAtIndexPaths(const QList<qint64> &items);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void layoutChips();

    ECNRGoodsFiliterListModelPtr m_filiterModel;
    QWidget *m_collectionView = nullptr;
    QWidget *m_lineView = nullptr;
    QList<ECNRGoodsFiliterCollectionViewCell *> m_chips;
};
