/*
 * Hands each surface request to its factory function; the caller owns the surface, drawn inside
 * the given parent.
 */
#include "QNChartsPlugin.h"

#include "ChartsSurfaces.h"

std::unique_ptr<platform::ChartPieSurface> QNChartsPlugin::createPieSurface(QWidget *parent)
{
    return qnMakePieSurface(parent);
}

std::unique_ptr<platform::ChartWaveSurface> QNChartsPlugin::createWaveSurface(QWidget *parent)
{
    return qnMakeWaveSurface(parent);
}

#include "moc_QNChartsPlugin.cpp"
