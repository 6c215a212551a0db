#include "ChartsSurfaces.h"

// Drawn by QtCharts' spline and area series; written with the wave chart.
std::unique_ptr<platform::ChartWaveSurface> qnMakeWaveSurface(QWidget *)
{
    return nullptr;
}
