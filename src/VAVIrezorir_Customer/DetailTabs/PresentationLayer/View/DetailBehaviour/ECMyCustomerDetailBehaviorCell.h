#pragma once
// One behaviour entry of a day-grouped behaviour list: its clock time and its text. GUI thread;
// owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECMyCustomerDetailBehaviorCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMyCustomerDetailBehaviorCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                            QWidget *parent = nullptr);

    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    // An ECMyCustomerDetailBehaviorPageListModel: "HH:mm:ss" of createTime and recordData.
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_timeLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
};
