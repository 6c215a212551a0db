#pragma once
// The wave chart's pop-over: a small white card beside the selected position listing, a row
// each, every line's value there (and the average for charts with one) and the position's x
// label. Made once per chart; each selection refills and moves it. When the number of entries
// differs from the rows it has, the card rebuilds its rows and its height for them, so no row
// is missing or left over from an earlier selection. GUI thread; a child of its chart.

#include "QNWaveLineModel.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

class QNWavePoperRowView;

class QNWavePoperView : public QWidget
{
    Q_OBJECT
public:
    // initWithFrame:arrowsLeftWidth:arrowsHeight:type:timeType:lines: the frame's size is
    // replaced by the card's (from the line type, time type, line count and row height).
    QNWavePoperView(const QRectF &frame, double arrowsLeftWidth, double arrowsHeight, uint type, uint timeType,
                    int lines, QWidget *parent = nullptr);

    using QWidget::show;
    // Fills the rows from the entries (lines in order, the average last) and the time text and
    // places the card in `view` beside `point`, inside the view.
    void show(QWidget *view, QPointF point, const QList<QNWaveLineModelPtr> &datas, const QString &timeTitle);
    void addPopSubview();
    void showShadow();
    // Frame at (max(x, 0), max(y, 0)) with the card's size.
    void upSelfFrame(double x, double y);

    QWidget *contentView() const { return m_contentView; }
    QWidget *popSupView() const { return m_popSupView; }
    QSizeF selfSize() const { return m_selfSize; }
    const QList<QNWavePoperRowView *> &rowsArrays() const { return m_rowsArrays; }
    double arrowsLeftWidth() const { return m_arrowsLeftWidth; }
    double arrowsHeight() const { return m_arrowsHeight; }
    uint curveAttributeLineType() const { return m_curveAttributeLineType; }
    uint curveAttributeTimeType() const { return m_curveAttributeTimeType; }
    // Kept for callers; the card sets no shadow path.
    QPainterPath shadowPath() const { return m_shadowPath; }
    void setShadowPath(const QPainterPath &path) { m_shadowPath = path; }

    // The card's size for `rows` rows (entries and the time row) of the given line type.
    static QSizeF cardSize(uint type, uint timeType, int rows, double rowHeight);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildRows(int count);

    QWidget *m_contentView = nullptr;
    QPointer<QWidget> m_popSupView;
    QSizeF m_selfSize;
    QList<QNWavePoperRowView *> m_rowsArrays;
    double m_arrowsLeftWidth = 0;
    double m_arrowsHeight = 0;
    uint m_curveAttributeLineType = 0;
    uint m_curveAttributeTimeType = 0;
    QPainterPath m_shadowPath;
};
