#include "ECTextLinePositionModifier.h"

namespace {
// Where the baseline lies within a line of the font, as a share of its size.
constexpr double kECLineBaselineShare = 0.86;
} // namespace

ECTextLinePositionModifier::ECTextLinePositionModifier()
    : font(QStringLiteral("Heiti SC"))
{
    // Whichever face stands in for a missing "Heiti SC", the size is what places the lines.
    font.setPointSizeF(16);
}

double ECTextLinePositionModifier::pointSize() const
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : double(font.pixelSize());
}

double ECTextLinePositionModifier::baselineForRow(int row) const
{
    const double p = pointSize();
    return paddingTop + kECLineBaselineShare * p + row * (p * lineHeightMultiple);
}

QList<QPointF> ECTextLinePositionModifier::modifyLines(const QList<QPointF> &lineOrigins) const
{
    QList<QPointF> moved;
    moved.reserve(lineOrigins.size());
    for (int row = 0; row < lineOrigins.size(); ++row)
        moved.append(QPointF(lineOrigins.at(row).x(), baselineForRow(row)));
    return moved;
}

double ECTextLinePositionModifier::heightForLineCount(int rowCount) const
{
    if (rowCount <= 0)
        return paddingTop + paddingBottom;
    return paddingTop + rowCount * pointSize() * lineHeightMultiple + paddingBottom;
}
