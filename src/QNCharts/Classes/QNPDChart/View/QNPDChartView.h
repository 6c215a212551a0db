#pragma once
// The pie chart: a list of values drawn as a ring of coloured slices around an empty centre, with
// thin separators between the slices, a figure and a caption in the middle, and the values'
// share texts for a legend its owner shows. Owners set dataList (and colors) and call
// reloadData(); the ring is laid out anew from the view's rectangle at every drawing pass and
// drawn by the charts plugin (nothing is drawn without it). No touch handling, no animation.
// GUI thread; owned by its parent.

#include "QNPDPieLayout.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <memory>

class QLabel;
class QNPDChartCanvas;

class QNPDChartView : public QWidget
{
    Q_OBJECT
public:
    // Builds the chart with the frame: clear background, separators on in white, no centre
    // circle, the centre view placed once from the frame's size.
    explicit QNPDChartView(const QRect &frame, QWidget *parent = nullptr);
    ~QNPDChartView() override;

    QVariantList dataList() const { return m_dataList; }
    void setDataList(const QVariantList &dataList) { m_dataList = dataList; }
    QStringList scalArray() const { return m_scalArray; }
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors) { m_colors = colors; }
    QColor sepColor() const { return m_sepColor; }
    void setSepColor(const QColor &color) { m_sepColor = color; }
    double centerCircleRadius() const { return m_centerCircleRadius; }
    void setCenterCircleRadius(double radius) { m_centerCircleRadius = radius; }
    bool showSepLine() const { return m_showSepLine; }
    void setShowSepLine(bool show) { m_showSepLine = show; }

    QWidget *midView() const { return m_midView; }
    QLabel *numLabel() const { return m_numLabel; }
    QLabel *totalLabel() const { return m_totalLabel; }

    // The state of the last drawing pass.
    double exCircleRadius() const { return m_exCircleRadius; }
    double innerWidth() const { return m_innerWidth; }
    double radius() const { return m_radius; }
    double centerX() const { return m_centerX; }
    double centerY() const { return m_centerY; }
    double totalSum() const { return m_totalSum; }
    float startAngle() const { return m_startAngle; }
    float endAngle() const { return m_endAngle; }
    QStringList storeIndexArray() const { return m_storeIndexArray; }
    // The rings the last pass laid out (what the plugin draws).
    platform::ChartPieScene scene() const;

    // initData, loadScalData, then a redraw.
    void reloadData();
    void initData();
    void loadScalData();
    double valueForChartViewSliceAtIndex(quint64 index) const;
    // The figure and the caption in the middle; the slices are not touched.
    void total(const QString &num, const QString &name);
    // The drawing pass over `rect`.
    void drawRect(const QRectF &rect);
    // Asks for a drawing pass at the next turn of the event loop (several asks, one pass).
    void setNeedsDisplay();
    void addMiddleView();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QVariantList m_dataList;
    QStringList m_scalArray;
    QList<QColor> m_colors;
    QColor m_sepColor = Qt::white;
    double m_centerCircleRadius = 0;
    bool m_showSepLine = true;

    QRect m_frame;
    QWidget *m_midView = nullptr;
    QLabel *m_numLabel = nullptr;
    QLabel *m_totalLabel = nullptr;

    double m_exCircleRadius = 0;
    double m_innerWidth = 0;
    double m_radius = 0;
    double m_centerX = 0;
    double m_centerY = 0;
    double m_totalSum = 0;
    float m_startAngle = 0;
    float m_endAngle = 0;
    QStringList m_storeIndexArray;

    std::unique_ptr<QNPDChartCanvas> m_canvas;
};
