#pragma once
// The ring chart: a thin track ring and, over it, coloured arcs that each cover a fraction of the
// full circle, one after the other clockwise from the top and cut at the top after one turn, with
// a centre view (a small title above a figure) rebuilt at every drawing pass. Setting scals asks
// for a redraw at the next turn of the event loop, so every value set in the same turn is drawn.
// Drawn by the charts plugin (nothing but the centre without it). No touch handling, no animation.
// GUI thread; owned by its parent.

#include "ChartsService.h"
#include "ECPDSingleChartCenter.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QNPDChartCanvas;

class QNPDSingleChart : public QWidget
{
    Q_OBJECT
public:
    explicit QNPDSingleChart(const QRect &frame, QWidget *parent = nullptr);
    ~QNPDSingleChart() override;

    QStringList scals() const { return m_scals; }
    // Stores the fractions, drops the arcs drawn so far and asks for a redraw.
    void setScals(const QStringList &scals);
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color) { m_titleColor = color; }
    QString subTitle() const { return m_subTitle; }
    void setSubTitle(const QString &subTitle) { m_subTitle = subTitle; }
    QColor subTitleColor() const { return m_subTitleColor; }
    void setSubTitleColor(const QColor &color) { m_subTitleColor = color; }
    QStringList scalLineColors() const { return m_scalLineColors; }
    void setScalLineColors(const QStringList &colors) { m_scalLineColors = colors; }
    // "DADADA" on first read without a value.
    QColor scalOutsideLineColor();
    void setScalOutsideLineColor(const QColor &color) { m_scalOutsideLineColor = color; }

    double ourLineRadius() const { return m_ourLineRadius; }
    double lineWidth() const { return m_lineWidth; }
    ECPDSingleChartCenter *centerView() const { return m_centerView; }
    // The track and the arcs the last pass drew, in drawing order.
    QList<platform::ChartArc> subLayers() const { return m_subLayers; }

    void drawRect(const QRectF &rect);
    double insideCircleRadius() const;
    void addCenterView();
    void setNeedsDisplay();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QStringList m_scals;
    QString m_title;
    QColor m_titleColor;
    QString m_subTitle;
    QColor m_subTitleColor;
    QStringList m_scalLineColors;
    QColor m_scalOutsideLineColor;
    double m_ourLineRadius = 0;
    double m_lineWidth = 0;
    QPointer<ECPDSingleChartCenter> m_centerView;
    QList<platform::ChartArc> m_subLayers;

    std::unique_ptr<QNPDChartCanvas> m_canvas;
};
