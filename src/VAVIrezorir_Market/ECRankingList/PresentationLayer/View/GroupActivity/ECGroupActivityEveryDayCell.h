#pragma once
// One day of the every-day ladder's row: the date over its state, full white when chosen.
// GUI thread; owned by the every-day switch's row.

#include "ECActivityLeaderBoardModel.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECGroupActivityEveryDayCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECGroupActivityEveryDayCell(QWidget *parent = nullptr);

    ECActivityLeaderBoardModelPtr cellModel() const { return m_cellModel; }
    void setCellModel(const ECActivityLeaderBoardModelPtr &day);
    QLabel *dateLabel() const { return m_dateLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }
    // A tap on the day.
    std::function<void()> tapped;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECActivityLeaderBoardModelPtr m_cellModel;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
};
