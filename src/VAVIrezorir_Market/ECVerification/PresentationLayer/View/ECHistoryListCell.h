#pragma once
// One verification of the history: the coupon's name, its type and the time of day it was
// verified, 70 high. Recycled by its table under its class name; GUI thread.

#include "ECVerificationListSubModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECHistoryListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECHistoryListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                               QWidget *parent = nullptr);

    static ECHistoryListCell *cellFromTableView(QNTableView *tableView)
    {
        return QNBaseTableViewCell::cellFromTableView<ECHistoryListCell>(tableView);
    }

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *typeLabel() const { return m_typeLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

    void dataFill(const ECVerificationListSubModel &record);

protected:
    using QNBaseTableViewCell::dataFill;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
};
