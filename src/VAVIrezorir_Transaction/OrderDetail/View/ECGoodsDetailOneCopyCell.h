#pragma once
// A copy row shown as a row of its own: one button titled with the row's key; a tap hands the
// row's value to the delegate, which copies it. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <QPointer>

class ECGoodsDetailOneCopyCell;
class QPushButton;

class ECGoodsDetailOneCopyCellDelegate
{
public:
    virtual ~ECGoodsDetailOneCopyCellDelegate() = default;
    virtual void oneCopy(ECGoodsDetailOneCopyCell *, const QString &) {}
};

class ECGoodsDetailOneCopyCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGoodsDetailOneCopyCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    static ECGoodsDetailOneCopyCell *cellFromTableView(QNTableView *tableView);

    // Weak; tracked through `delegateObject` when given.
    void setDelegate(ECGoodsDetailOneCopyCellDelegate *delegate, QObject *delegateObject = nullptr);
    ECGoodsDetailOneCopyCellDelegate *delegate() const;

    // The row it was filled with.
    QNCommonCellModelPtr cellModel() const { return m_cellModel; }
    // Stores the row and fills the button and the bottom line from it.
    void setRow(const QNCommonCellModelPtr &row);

    void oneConyAction();

    QPushButton *cellCopyBtn() const { return m_cellCopyBtn; }
    QWidget *cellBottomLine() const { return m_cellBottomLine; }

private:
    QNCommonCellModelPtr m_cellModel;
    QPushButton *m_cellCopyBtn = nullptr;
    QWidget *m_cellBottomLine = nullptr;
    ECGoodsDetailOneCopyCellDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
};
