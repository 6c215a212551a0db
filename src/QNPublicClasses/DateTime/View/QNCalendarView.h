#pragma once
// One month: the title "yyyy年MM月" over a grid of seven square day cells a row (leading
// fillers included). Reports a tap on a day (never on a filler) with the cell's index.
// GUI thread; owned by its row cell.

#include "QNCalendarModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QNCalendarCell;

class QNCalendarView : public QWidget
{
    Q_OBJECT
public:
    explicit QNCalendarView(QWidget *parent = nullptr);

    void setUpWithCalendarModel(const QNCalendarModelPtr &model);
    const QNCalendarModelPtr &calendarModel() const { return m_model; }
    // Week rows × (grid width / 7).
    double calculatorViewHeight() const;
    void setCalendarViewBlock(std::function<void(qint64 itemIndex)> block) { m_block = std::move(block); }

    QLabel *calendarTitle() const { return m_title; }
    // The day cell at `itemIndex`, or null.
    QNCalendarCell *cellAt(qint64 itemIndex) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells();

    QNCalendarModelPtr m_model;
    std::function<void(qint64)> m_block;
    QLabel *m_title = nullptr;
    QList<QNCalendarCell *> m_cells;
};
