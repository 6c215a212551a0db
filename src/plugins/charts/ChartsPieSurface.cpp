#include "ChartsSurfaces.h"

// Drawn by QtCharts' pie series; written with the pie chart.
std::unique_ptr<platform::ChartPieSurface> qnMakePieSurface(QWidget *)
{
    return nullptr;
}
