#pragma once
// The calendar's month header: one centred bold label ("2024年3月") on white, used above each
// month of the grid and as the calendar's floating header. GUI thread; owned by its parent.

#include <QWidget>

class PZLabel;

class PZCalendarYearMonthView : public QWidget
{
    Q_OBJECT
public:
    explicit PZCalendarYearMonthView(const QRect &frame = QRect(), QWidget *parent = nullptr);

    PZLabel *yearMonthLabel() const { return m_yearMonthLabel; }
    void updateWithText(const QString &text);
    QString text() const;

protected:
    virtual void initUI();
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PZLabel *m_yearMonthLabel = nullptr;
};
