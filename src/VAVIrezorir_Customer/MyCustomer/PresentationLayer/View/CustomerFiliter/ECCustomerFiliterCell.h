#pragma once
// One customer filter condition's row: its options as a grid of chips (`kItemColumn` to a line)
// and a separator line below. A chip tap calls `selectedItemBlock` (section, option) and then
// `onClickCollectionViewItemActionBlock` (condition, section, option). The chips are made once
// per cell and reused with it. GUI thread; owned by its table.

#include "ECCustomerFiliterListConditionModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

#include <functional>

class ECCustomerFiliterCollectionViewCell;

class ECCustomerFiliterCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using SelectedItemBlock = std::function<void(qint64 section, qint64 itemIndex)>;
    using ItemActionBlock = std::function<void(const ECCustomerFiliterConditionPtr &model, qint64 section, qint64 itemIndex)>;

    explicit ECCustomerFiliterCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    // The chip size for a row of `columns` chips on a screen `screenWidth` wide.
    static QSizeF chipSize(double screenWidth, qint64 columns);

    const ECCustomerFiliterConditionPtr &model() const { return m_model; }
    void setBaseModel(const ECCustomerFiliterConditionPtr &model);
    qint64 kItemColumn() const { return m_kItemColumn; }
    void setKItemColumn(qint64 columns);
    qint64 section() const { return m_section; }
    void setSection(qint64 section) { m_section = section; }
    void isHiddenLine(bool hidden);
    QWidget *collectionView() const { return m_collectionView; }
    QWidget *lineView() const { return m_lineView; }
    // The chips in view, in option order.
    QList<ECCustomerFiliterCollectionViewCell *> chips() const;
    // Redraws one option's chip from its record.
    void reloadItem(qint64 itemIndex);

    SelectedItemBlock selectedItemBlock;
    ItemActionBlock onClickCollectionViewItemActionBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void layoutChips();

    ECCustomerFiliterConditionPtr m_model;
    qint64 m_section = 0;
    qint64 m_kItemColumn = 3;
    QWidget *m_collectionView = nullptr;
    QWidget *m_lineView = nullptr;
    QList<ECCustomerFiliterCollectionViewCell *> m_chips;
};
