#pragma once
// The grid panel of share targets: one cell per item, a fixed number to a row, each tap
// reported through shareSelectItemback. Its settings are plain fields set before
// loadShareItems. GUI thread; owns its cells.

#include "QNShareItemModel.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>
#include <functional>

class QNShareItemView;

class QNShareBgView : public QWidget
{
    Q_OBJECT
public:
    using SelectCallback = std::function<void(const QNShareItemModel &item)>;

    explicit QNShareBgView(QWidget *parent = nullptr);

    // The panel's usable width is this rectangle's width.
    QRectF shareViewFrame;
    double line_SidesSpace = 0; // left margin of the grid
    double line_topSpace = 0; // space above each icon (0: the cell's default)
    double line_height = 0; // row height (0: 85)
    double itemImgSize = 0;
    double itemTitleHeight = 0;
    QColor itemTitleColor;
    bool needHalvingLine = false;
    SelectCallback shareSelectItemback;

    // Replaces the cells with one per item; fewer than 1 per row means 5.
    void loadShareItems(const QList<QNShareItemModel> &items, int lineCount);

    // The items a share panel offers: without the messaging app, chat and Moments (types 0, 1) go.
    static QList<QNShareItemModel> availableItems(const QList<QNShareItemModel> &items);
    // Rows the available items fill at `perRow` to a row (0 when none or no row width).
    static int rowCount(const QList<QNShareItemModel> &items, int perRow);

    QList<QNShareItemView *> itemViews() const;
    QList<QWidget *> halvingLines() const { return m_lines; }

private:
    QList<QWidget *> m_lines;
};
