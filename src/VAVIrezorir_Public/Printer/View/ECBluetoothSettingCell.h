#pragma once
// The profile page's print-settings row: a tap opens "打印设置" on the navigation stack of the
// page on screen. Offered to the account centre by the e-commerce router target when receipt
// printing applies. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECBluetoothSettingCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECBluetoothSettingCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_arrow = nullptr;
};
