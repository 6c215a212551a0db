#pragma once
// The check row both logistics pickers list: a title that wraps and, on the chosen entry, a
// check mark. Each picker registers its own subclass so their tables reuse only their own rows.
// Reused by its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

class QLabel;
class QPushButton;

namespace ECOrderLogisticsInternal {

class ECOrderLogisticsCheckCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderLogisticsCheckCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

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

} // namespace ECOrderLogisticsInternal
