#pragma once
// The plugin's surfaces, one source each.

#include "ChartsService.h"

#include <memory>

class QWidget;

std::unique_ptr<platform::ChartPieSurface> qnMakePieSurface(QWidget *parent);
std::unique_ptr<platform::ChartWaveSurface> qnMakeWaveSurface(QWidget *parent);
