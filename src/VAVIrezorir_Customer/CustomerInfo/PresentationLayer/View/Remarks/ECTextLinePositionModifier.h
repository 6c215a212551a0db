#pragma once
// The line pitch of the remark bar's text box: every laid-out line keeps its horizontal place and
// gets its baseline at paddingTop + 0.86 × p + row × p × lineHeightMultiple, p being the font's
// point size (only the size of the font counts). With its initial values (16 points, 7, 7, 1.5)
// the first baseline is at 20.76 and each further row 24 lower; paddingBottom places no line and
// only adds to the height the lines need. A plain value: copies carry all four fields. Any thread.

#include <QFont>
#include <QList>
#include <QPointF>

class ECTextLinePositionModifier
{
public:
    ECTextLinePositionModifier();

    QFont font;
    double paddingTop = 7;
    double paddingBottom = 7;
    double lineHeightMultiple = 1.5;

    // The font's point size, the one measure the pitch is made of.
    double pointSize() const;
    // The baseline of the line in `row` (from 0).
    double baselineForRow(int row) const;
    // The laid-out lines' origins moved onto their rows' baselines, horizontal places kept.
    QList<QPointF> modifyLines(const QList<QPointF> &lineOrigins) const;
    // The height `rowCount` lines need: up to the last baseline's row bottom, plus paddingBottom.
    double heightForLineCount(int rowCount) const;

    ECTextLinePositionModifier copy() const { return *this; }
};
