#pragma once
// One day cell of the range calendar: the day number over a small note ("今天", "起始",
// "结束"), filled by where the day stands in the range. A tap on a day reports to the grid.
// GUI thread; owned and reused by the calendar's grid.

#include "ECCalendarHelper.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

class ECCalendarCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECCalendarCollectionViewCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *noteLabel() const { return m_noteLabel; }
    QColor backgroundColor() const;
    const ECCalendarDayModel &itemModel() const { return m_model; }

    void configItemModel(const ECCalendarDayModel &model, const std::optional<QDateTime> &startDate,
                         const std::optional<QDateTime> &endDate);

    std::function<void(const ECCalendarDayModel &)> tapped;
    // A drag that starts on the cell scrolls the grid: began, then the distance moved so far.
    std::function<void()> dragBegan;
    std::function<void(double dy)> dragMoved;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setColors(const QColor &background, const QColor &number, const QColor &note);

    QLabel *m_titleLabel = nullptr;
    QLabel *m_noteLabel = nullptr;
    ECCalendarDayModel m_model;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressGlobal;
};
