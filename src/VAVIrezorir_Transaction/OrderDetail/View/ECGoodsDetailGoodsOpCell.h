#pragma once
// A row with one operation button, titled with the operation's name; a tap hands the operation
// to the delegate. Pages that set no operation show the button as laid out. GUI thread; owned
// and reused by its table.

#include "ECOrderOpListModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

#include <optional>

class ECGoodsDetailGoodsOpCell;
class QPushButton;

class ECGoodsDetailGoodsOpCellDelegate
{
public:
    virtual ~ECGoodsDetailGoodsOpCellDelegate() = default;
    virtual void opCellAction(ECGoodsDetailGoodsOpCell *, const std::optional<ECOrderOpListModel> &) {}
};

class ECGoodsDetailGoodsOpCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGoodsDetailGoodsOpCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    static ECGoodsDetailGoodsOpCell *cellFromTableView(QNTableView *tableView);

    // Weak; tracked through `delegateObject` when given.
    void setDelegate(ECGoodsDetailGoodsOpCellDelegate *delegate, QObject *delegateObject = nullptr);
    ECGoodsDetailGoodsOpCellDelegate *delegate() const;

    const std::optional<ECOrderOpListModel> &orderOpModel() const { return m_orderOpModel; }
    // Stores the operation and titles the button with its name.
    void setOrderOpModel(const ECOrderOpListModel &operation);

    bool showSep() const { return m_showSep; }
    void setShowSep(bool show);

    void cellOpButtonAction();

    QPushButton *cellOpButton() const { return m_cellOpButton; }
    QWidget *sepLine() const { return m_sepLine; }

private:
    std::optional<ECOrderOpListModel> m_orderOpModel;
    bool m_showSep = true;
    QPushButton *m_cellOpButton = nullptr;
    QWidget *m_sepLine = nullptr;
    ECGoodsDetailGoodsOpCellDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
    bool m_delegateTracked = false;
};
