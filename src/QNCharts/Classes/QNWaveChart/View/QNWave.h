#pragma once
// The wave chart view: draws a QNCurveAttributeModel (one smoothed curve per line over a
// fading fill, the baseline with ticks and x labels, optionally the dashed average line, the
// compact mode's guide lines and a y axis) and, while the user touches or drags across it,
// selects the nearest x position with a marker line, a ring on every line's point there and
// the pop-over (QNWavePoperView). Curves, fills and grid lines are laid out here and drawn by
// the charts plugin's surface (platform::HeavyModules::charts(), loaded with the first chart;
// without the plugin the chart shows only its labels). Labels, the selection and the pop-over
// are this view's own widgets over the surface. Touches reach the host through moveBlock and
// touchBlock, so a paging host can stop paging while a finger is on the chart.
// Each strokePath draws afresh for the size at that moment; a later resize does not redraw.
// GUI thread; the view owns its surface, labels and pop-over.

#include "ChartsService.h"
#include "QNCurveAttributeModel.h"
#include "QNWaveLayerManage.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QNWavePoperView;

namespace QNWaveInternal {
class SelectionView;
}

class QNWave : public QWidget
{
    Q_OBJECT
public:
    // init: a zero-sized chart; the owner sets its geometry before strokePath.
    explicit QNWave(QWidget *parent = nullptr);
    // initWithFrame:
    explicit QNWave(const QRect &frame, QWidget *parent = nullptr);
    ~QNWave() override;

    QNCurveAttributeModelPtr curveAttributeModel() const { return m_curveAttributeModel; }
    void setCurveAttributeModel(const QNCurveAttributeModelPtr &model) { m_curveAttributeModel = model; }

    // Told false when a touch begins or moves and true when it ends or is cancelled.
    std::function<void(bool)> moveBlock() const { return m_moveBlock; }
    void setMoveBlock(std::function<void(bool)> block) { m_moveBlock = std::move(block); }
    // Told (false, selected index) when a touch begins or moves, (true, index) when it ends.
    std::function<void(bool, int)> touchBlock() const { return m_touchBlock; }
    void setTouchBlock(std::function<void(bool, int)> block) { m_touchBlock = std::move(block); }

    // (Re)draws the whole chart from curveAttributeModel for the view's current size.
    void strokePath();
    // Nothing selected, the pop-over off screen (kept for reuse), everything drawn removed.
    void resetData();
    // Selects the x position as if touched there.
    void showPopViewAccordingSelectIndex(int index);
    // Kept for callers; does nothing.
    void upPoperViewFrame();

    // -1 when nothing is selected.
    int currentSelectIndex() const { return m_currentSelectIndex; }
    bool touchMove() const { return m_touchMove; }
    // The pop-over, created on first access for the model's line type, time type and line count.
    QNWavePoperView *wavePoperView();
    // Null until the first selection.
    QNWavePoperView *existingWavePoperView() const;
    // The x labels in use.
    QStringList titleArray() const { return m_titleArray; }

    // What the current drawing consists of: the scene handed to the surface (its curves are
    // allLineLayers' strokes and fills), the selection's shapes and the labels.
    const platform::ChartWaveScene &allAddLayer() const { return m_scene; }
    const QList<platform::ChartWaveCurve> &allLineLayers() const { return m_allLineLayers; }
    const QList<QNWaveShapeLayer> &allSelectLayers() const { return m_allSelectLayers; }
    const QList<QLabel *> &allTitleLabel() const { return m_allTitleLabel; }
    // Whether the charts plugin gave this view a surface to draw on.
    bool hasSurface() const { return m_surface != nullptr; }
    // How often the surface drew curves: once per data set and size, never for a touch.
    int surfaceSceneDraws() const { return m_surface ? m_surface->sceneDraws() : 0; }

protected:
    // The drawing pass's steps, in the order strokePath runs them.
    void computePointsInitData();
    void startDraw();
    void addOneDataShapeLayer(const QNWaveLineModelPtr &line);
    void addAllSubLinelayers();
    void addSaverageLine();
    void addDottedLine();
    void addBottomSelLines();
    void addXTitles(const QList<int> &heiSepLineArray, const QList<double> &sepPointsX);
    void addYSelLine();
    void addYTitles(const QStringList &titles, const QList<double> &sepPointsY);
    QLabel *addLable(double x, double y, double width, Qt::Alignment textAlignment, const QString &text);
    void addLayerToSelf(const platform::ChartWaveStroke &layer);
    void addLayerToSelf(const platform::ChartWaveCurve &layer);
    void addLayerToSelf(const QNWaveShapeLayer &layer);
    void removeAllLayer();
    void removeAllSelectLineLayers();

    // Touch handling; locations in this view's coordinates.
    void touchesBegan(QPointF location);
    void touchesMoved(QPointF location);
    void touchesEnded();
    void touchesCancelled();
    void touchToPoint(QPointF location);
    void showPopViewAccordingPoint(QPointF point);
    void drawCricleAndLine(int index, QPointF point);
    void showPoper(const QList<QNWaveLineModelPtr> &lines, QPointF point, const QString &timeTitle);
    void touchImpactBackAction();

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();
    // Hands the scene to the surface (made on first use), sized to the scene.
    void pushScene();

    QNCurveAttributeModelPtr m_curveAttributeModel;
    std::function<void(bool)> m_moveBlock;
    std::function<void(bool, int)> m_touchBlock;
    int m_currentSelectIndex = -1;
    bool m_touchMove = false;
    bool m_pressed = false;
    bool m_drawing = false;
    QStringList m_titleArray;
    platform::ChartWaveScene m_scene;
    QList<platform::ChartWaveCurve> m_allLineLayers;
    QList<QNWaveShapeLayer> m_allSelectLayers;
    QList<QLabel *> m_allTitleLabel;
    std::unique_ptr<platform::ChartWaveSurface> m_surface;
    bool m_surfaceTried = false;
    QNWaveInternal::SelectionView *m_selectionView = nullptr;
    QPointer<QNWavePoperView> m_wavePoperView;
};
