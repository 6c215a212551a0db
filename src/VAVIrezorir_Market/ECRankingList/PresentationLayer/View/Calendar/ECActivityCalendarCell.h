#pragma once
// One period of the period bar's strip: a pill with the period's date or time and its state
// ("未开始", "进行中", "已结束"), drawn as chosen while the period is marked. A tap reports
// itself through `clicked`; the bar owns the cell. GUI thread.

#include "ECActivityDetailModel.h"

#include <QColor>
#include <QWidget>

class QLabel;

class ECActivityCalendarCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityCalendarCell(QWidget *parent = nullptr);

    const ECActivityRankDayTimeModel &infoModel() const { return m_infoModel; }
    void setInfoModel(const ECActivityRankDayTimeModel &infoModel);
    QLabel *titleLabel() const { return m_titleLabel; }
    // What the pill draws of the title: the whole title, or its start cut with "…" where the
    // item is too narrow for it.
    QString shownTitle() const;

    QColor pillColor() const { return m_pillColor; }
    QColor borderColor() const { return m_borderColor; }

    // The item's text: the period's label, else its day, then its state.
    static QString titleFor(const ECActivityRankDayTimeModel &period);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECActivityRankDayTimeModel m_infoModel;
    QLabel *m_titleLabel = nullptr;
    QColor m_pillColor;
    QColor m_borderColor;
    bool m_pressed = false;
};
