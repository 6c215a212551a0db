#pragma once
// One day cell of a month grid: the day number and a mark ("今天", "起始", "结束"), coloured by
// the day's selection. A press and release on it reports a tap to its month view. GUI thread;
// owned by its month view.

#include "QNCalendarModel.h"

#include <QWidget>

#include <functional>

class QLabel;

class QNCalendarCell : public QWidget
{
    Q_OBJECT
public:
    explicit QNCalendarCell(QWidget *parent = nullptr);

    void setUpDayModel(const QNCalendarDayModelPtr &model);
    QLabel *dayLabel() const { return m_dayLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    // The colours the day is drawn in.
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor textColor() const { return m_textColor; }
    std::function<void()> tapBlock;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_dayLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    bool m_pressed = false;
    QColor m_backgroundColor;
    QColor m_textColor;
};
