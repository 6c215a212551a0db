#pragma once
// The weekday row over the range calendar, Sunday first, with a line along its bottom.
// GUI thread; owned by the calendar.

#include <QList>
#include <QWidget>

class QLabel;
class QNLineView;

class ECCalendarWeekHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCalendarWeekHeaderView(QWidget *parent = nullptr);
    const QList<QLabel *> &dayLabels() const { return m_labels; }
    QNLineView *bottomLine() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QLabel *> m_labels;
    QNLineView *m_line = nullptr;
};
