#pragma once
// A server-described table drawn as a grid of hairline borders with one centred text per cell:
// rows of equal height over the view's height, columns of equal width (or, past 2.5 columns,
// each 40 % of the visible width, the rest scrolling sideways). A row may be merged into fewer,
// wider cells; cells may carry their own text and ground colours. A tap on a row the click
// block allows highlights that row (one at a time). The grid is painted, not built of widgets,
// so a large plan stays cheap. GUI thread; owned by its parent.

#include "ECExcelModel.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QWidget>

#include <functional>

class QPainter;
class QScrollArea;

class ECExcelView : public QWidget
{
    Q_OBJECT
public:
    // One drawn cell: where it is, which model it shows and its row.
    struct Cell
    {
        QRectF rect;
        int index = 0; // running index over the drawn cells
        int row = 0;
    };

    ECExcelView(const QRect &frame, int row, int column, const QList<ECExcelModelPtr> &datas, QWidget *parent = nullptr);

    int row() const { return m_row; }
    int column() const { return m_column; }
    static constexpr double defaultColumn = 2.5;
    double contentWidth() const { return m_contentW; }
    double contentHeight() const { return m_contentH; }

    // Lays the grid out again from the data and the tables and repaints it.
    void showExcel();

    // Whether a tapped row may be highlighted; every row without one.
    std::function<bool(qint64 row)> clickBlock;

    void mergeCellrow(int row, int count);
    void mergeCellrows(const QList<int> &rows, const QList<int> &counts);
    void setColorrow(int row, const QColor &textColor, const QColor &bgColor);
    void setColorrows(const QList<int> &rows, const QList<QColor> &textColors, const QList<QColor> &bgColors);
    void setColorCells(const QList<int> &cells, const QList<QColor> &textColors, const QList<QColor> &bgColors);
    // Accepted without effect, as the row forms' twins are not given a meaning.
    void setColorcolumn(int, const QColor &, const QColor &) {}
    void setColorcolumns(const QList<int> &, const QList<QColor> &, const QList<QColor> &) {}

    // On by default, as a phone's scroll view has it: a grid wider than the view shows a thin
    // bar along its foot, its length the visible share and its place the scrolled share, so a
    // half-cut column reads as "more to the right".
    void setShowsHorizontalScrollIndicator(bool shows);
    void setShowsVerticalScrollIndicator(bool shows);
    // The horizontal bar (null while the grid fits the view or the bar is off).
    QWidget *horizontalScrollIndicator() const;

    // The drawn cells, in drawing order.
    const QList<Cell> &cells() const { return m_cells; }
    QColor textColorOf(int index) const;
    QColor backgroundColorOf(int index) const;
    QScrollArea *excelBgScrollView() const { return m_scroll; }

    // A tap on the drawn cell `index` (what a tap on its text does).
    void labelClick(int index);

    // Draws the grid of `rows` rows of `columns` cells (merged rows as `lineInfo` says) into
    // `painter` over `rect`, and gives the drawn cells; a shared routine for any surface.
    static QList<Cell> drawList(QPainter *painter, const QRectF &rect, int columns, int rows,
                                const QList<ECExcelModelPtr> &datas, const QHash<int, QColor> &colorInfo,
                                const QHash<int, int> &lineInfo, const QHash<int, QColor> &backgroundColorInfo,
                                double scale);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class Canvas;
    void placeIndicator();

    int m_row = 0;
    int m_column = 0;
    double m_contentW = 0;
    double m_contentH = 0;
    QList<ECExcelModelPtr> m_datas;
    QHash<int, int> m_lineInfo;
    QHash<int, QColor> m_textColorInfo;
    QHash<int, QColor> m_backgroundColorInfo;
    QList<Cell> m_cells;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_canvas = nullptr;
    QWidget *m_indicator = nullptr;
    bool m_showsHorizontal = true;
};
