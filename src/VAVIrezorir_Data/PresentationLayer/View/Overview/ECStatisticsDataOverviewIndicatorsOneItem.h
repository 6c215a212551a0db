#pragma once
// One plain item of the overview's indicator grid (the today period): the indicator's name and
// value, inset from the left by its column. Created with its frame, which it keeps. GUI thread;
// owned by the indicator cell.

#include "ECStatisticsDataOverIndicatorssModel.h"

#include <QRect>
#include <QWidget>

class QLabel;

class ECStatisticsDataOverviewIndicatorsOneItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverviewIndicatorsOneItem(const QRect &frame, QWidget *parent = nullptr);

    QLabel *cellName() const { return m_cellName; }
    QLabel *cellValue() const { return m_cellValue; }
    QRect myframe() const { return m_myframe; }
    // The texts' leading inset: 15, 20 or 35 points for columns 0, 1, 2; other values keep it.
    int leftCon() const { return m_leftCon; }

    ECStatisticsDataOverIndicatorssModelPtr indicatorssModel() const { return m_indicatorssModel; }
    virtual void setIndicatorssModel(const ECStatisticsDataOverIndicatorssModelPtr &model);
    qint64 leftType() const { return m_leftType; }
    void setLeftType(qint64 leftType);

protected:
    void resizeEvent(QResizeEvent *event) override;
    virtual void layoutTexts();
    int textWidth() const;

private:
    QLabel *m_cellName = nullptr;
    QLabel *m_cellValue = nullptr;
    QRect m_myframe;
    int m_leftCon = 15;
    ECStatisticsDataOverIndicatorssModelPtr m_indicatorssModel;
    qint64 m_leftType = 0;
};
