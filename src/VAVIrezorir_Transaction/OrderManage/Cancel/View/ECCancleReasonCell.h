#pragma once
// One row of the cancel-reason list: the reason's wording and, on the chosen reason, a check
// mark. Reused by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

class QLabel;
class QPushButton;

class ECCancleReasonCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCancleReasonCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                QWidget *parent = nullptr);
    static ECCancleReasonCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECCancleReasonCell>(tableView);
    }

    bool isCheck() const { return m_isCheck; }
    // Shows the check mark when true, hides it when false.
    void setIsCheck(bool check);
    QNIndexPath indexPath;

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellTitlelabel() const { return m_cellTitleLabel; }
    QPushButton *cellCheckButton() const { return m_cellCheckButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_isCheck = false;
    QLabel *m_cellTitleLabel = nullptr;
    QPushButton *m_cellCheckButton = nullptr;
};
