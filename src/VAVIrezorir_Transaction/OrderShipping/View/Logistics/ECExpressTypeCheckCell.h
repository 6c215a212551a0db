#pragma once
// One entry of the company picker: the company's display name and, on the chosen entry, a
// check mark. The city-delivery page's list of outside delivery companies uses the same row.
// Reused by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

class QLabel;
class QPushButton;

class ECExpressTypeCheckCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECExpressTypeCheckCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                QWidget *parent = nullptr);
    static ECExpressTypeCheckCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECExpressTypeCheckCell>(tableView);
    }

    // The row's height at `width` for a title (it wraps at the screen width less 90 points).
    static double heightForTitle(double width, const QString &title);

    QNIndexPath indexPath;
    bool isCheck() const { return m_isCheck; }
    // Shows the check mark when true, hides it when false.
    void setIsCheck(bool check);

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QPushButton *cellCheckButton() const { return m_cellCheckButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool m_isCheck = false;
    QLabel *m_cellTitleLabel = nullptr;
    QPushButton *m_cellCheckButton = nullptr;
};
