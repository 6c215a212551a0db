#pragma once
// The drawing of a pie or ring chart: a surface of the charts plugin stretched over its owner
// and lowered below the owner's other children, fed with scenes the owner lays out. The surface
// is made on the first scene, so the plugin loads with the first chart drawn; without the
// plugin nothing is drawn and nothing fails. GUI thread; owned by the chart view it draws.

#include "ChartsService.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

class QNPDChartCanvas
{
public:
    explicit QNPDChartCanvas(QWidget *owner);
    ~QNPDChartCanvas();

    // Hands the scene to the surface (the same scene again is not redrawn).
    void setScene(const platform::ChartPieScene &scene);
    // Keeps the surface as large as the owner.
    void fit();
    // Runs `draw` once on the owner's next event-loop turn; asks made before then are merged into
    // that one, so a burst of changes lays the chart out once. Dropped with the owner.
    void scheduleDraw(std::function<void()> draw);
    // The last scene handed over (what the chart shows when the plugin is present).
    const platform::ChartPieScene &scene() const { return m_scene; }
    bool hasSurface() const { return m_surface != nullptr; }

    static bool sameScene(const platform::ChartPieScene &a, const platform::ChartPieScene &b);

private:
    QPointer<QWidget> m_owner;
    std::unique_ptr<platform::ChartPieSurface> m_surface;
    platform::ChartPieScene m_scene;
    bool m_tried = false;
    bool m_drawn = false;
    bool m_drawPending = false;
};
