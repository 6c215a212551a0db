#pragma once
// The pie chart's arithmetic, apart from any widget: the values read as numbers, their share
// texts, the band the slices fill, and the slices and separators laid out as arcs of one ring
// that a charts surface draws. Angles are radians with y growing downwards; the ring starts at
// the top (-pi/2) and runs clockwise. Stateless; callable from any thread.

#include "ChartsService.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

class QNPDPieLayout
{
public:
    // The room a separator takes when separators are on: 2 degrees.
    static constexpr float kSeparatorGap = 0.034906585f;

    // Entry `index` of the values read as a number (numbers as they are, texts by their leading
    // number); 0 past the end, for anything that is no number, and for values that are not finite.
    static double valueAt(const QVariantList &values, quint64 index);
    // The value rounded (single precision, halves away from zero) with "%" after it.
    static QString shareText(double value);

    struct Shares
    {
        double totalSum = 0;
        // Indices (as text) of the values that are not 0, in order.
        QStringList storeIndexArray;
        // One share text per value, zeros included.
        QStringList scalArray;
    };
    static Shares shares(const QVariantList &values);

    // The band in a drawn rectangle: from the centre circle out to half the rectangle's height.
    struct Band
    {
        double exCircleRadius = 0;
        double innerWidth = 0;
        double radius = 0;
        double centerX = 0;
        double centerY = 0;
    };
    static Band band(const QRectF &rect, double centerCircleRadius);

    struct Style
    {
        double centerCircleRadius = 0;
        // Slice colours by value index; past the end the last one; empty: the default colour.
        QList<QColor> colors;
        QColor sepColor = Qt::white;
        bool showSepLine = true;
    };

    // One ring over a clear background. Slices are the values of `storeIndexArray` (indices
    // into `values`) that are above 0, each followed by a separator when there is more than
    // one; their angles are shares of the sum of those values. No such value (all zero, empty,
    // or nothing above 0) gives the full no-data ring in the default colour: a zero sum never
    // divides, and negative values take no room.
    static platform::ChartPieScene scene(const QRectF &rect, const Style &style, const QVariantList &values,
                                         const QStringList &storeIndexArray);

    // "4B9EFF": the no-data ring and slices without colours.
    static QColor defaultColour();
};
