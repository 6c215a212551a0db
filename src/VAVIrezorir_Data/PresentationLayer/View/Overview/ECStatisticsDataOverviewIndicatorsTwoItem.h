#pragma once
// One item of the overview's indicator grid with its comparison (every period but today): name,
// value, the comparison text and its arrow (none, up or down by the indicator's flag). GUI
// thread; owned by the indicator cell.

#include "ECStatisticsDataOverviewIndicatorsOneItem.h"

class QLabel;
class PZImageView;

class ECStatisticsDataOverviewIndicatorsTwoItem : public ECStatisticsDataOverviewIndicatorsOneItem
{
    Q_OBJECT
public:
    explicit ECStatisticsDataOverviewIndicatorsTwoItem(const QRect &frame, QWidget *parent = nullptr);

    QLabel *cellRato() const { return m_cellRato; }
    PZImageView *cellImageView() const { return m_cellImageView; }
    // The arrow's picture name: empty while hidden.
    QString arrowName() const { return m_arrowName; }

    void setIndicatorssModel(const ECStatisticsDataOverIndicatorssModelPtr &model) override;

protected:
    void layoutTexts() override;

private:
    QLabel *m_cellRato = nullptr;
    PZImageView *m_cellImageView = nullptr;
    QString m_arrowName;
};
