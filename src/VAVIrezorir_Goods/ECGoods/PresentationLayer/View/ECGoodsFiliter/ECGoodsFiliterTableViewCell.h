#pragma once
// One filter condition's row: its options as a grid of chips, three to a line, and a bottom
// line (hidden on the last condition). A chip tap calls `selectedItemBlock` with the
// condition's and the option's positions. The chips are made once per cell and reused with it.
// GUI thread; owned by the filter table.

#include "ECGoodsFiliterListModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

#include <functional>

class ECGoodsFiliterCollectionViewCell;

class ECGoodsFiliterTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using SelectedItemBlock = std::function<void(qint64 section, qint64 itemIndex)>;

    explicit ECGoodsFiliterTableViewCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    // The row's height for a condition of `count` options: 45 per chip line, plus 15.
    static double heightForItemCount(qsizetype count);
    // The chip size for a panel of `panelWidth`.
    static QSizeF chipSize(double panelWidth);

    const ECGoodsFiliterListModelPtr &filiterModel() const { return m_filiterModel; }
    qint64 section() const { return m_section; }
    void setFiliterModel(const ECGoodsFiliterListModelPtr &model, qint64 section);
    SelectedItemBlock selectedItemBlock;
    QWidget *collectionView() const { return m_collectionView; }
    QWidget *lineView() const { return m_lineView; }
    // The chips in view, in option order.
    QList<ECGoodsFiliterCollectionViewCell *> chips() const;
    // Redraws the listed options' chips from their records.
    void reloadItemsAtIndexPaths(const QList<qint64> &items);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void layoutChips();

    ECGoodsFiliterListModelPtr m_filiterModel;
    qint64 m_section = 0;
    QWidget *m_collectionView = nullptr;
    QWidget *m_lineView = nullptr;
    QList<ECGoodsFiliterCollectionViewCell *> m_chips;
};
