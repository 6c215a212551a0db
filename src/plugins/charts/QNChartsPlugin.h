#pragma once
// The chart drawing on QtCharts: pie and ring bands, and the wave chart's lines and fills.

#include "ChartsService.h"

#include <QObject>

class QNChartsPlugin : public QObject, public platform::ChartsService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QN_CHARTS_SERVICE_IID)
    Q_INTERFACES(platform::ChartsService)
public:
    std::unique_ptr<platform::ChartPieSurface> createPieSurface(QWidget *parent) override;
    std::unique_ptr<platform::ChartWaveSurface> createWaveSurface(QWidget *parent) override;
};
