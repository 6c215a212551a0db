#pragma once
// The day header of a day-grouped behaviour list: the day as the server words it. GUI thread;
// owned by its table.

#include <QWidget>

class QLabel;
struct ECMyCustomerDetailBehaviorDataListModel;

class ECMyCustomerDetailBehaviorSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMyCustomerDetailBehaviorSectionHeaderView(QWidget *parent = nullptr);

    QLabel *timeLabel() const { return m_timeLabel; }
    // The day's `dateTime`; a missing one shows as an empty text.
    void dataFill(const ECMyCustomerDetailBehaviorDataListModel &day);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_timeLabel = nullptr;
};
