/*
 * Reads chart values as numbers and turns them into share texts and the arcs of one ring. shares()
 * lists the indices of the values that are not 0; scene() takes such a list, drops the entries it
 * cannot draw and divides the circle among the rest in list order. Both read through valueAt, so a
 * value counts the same in the texts and in the drawing.
 */
#include "QNPDPieLayout.h"

#include "QNPDColorHex.h"
#include "QNString.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPdPi = 3.14159265358979323846;

double pdNumber(const QVariant &value)
{
    double number = 0;
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        number = QNString::leadingDoubleValue(value.toString());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        number = value.toDouble();
        break;
    default:
        // Lists, maps, null: no number.
        number = 0;
        break;
    }
    // A single NaN or infinity would spread through the sum into every angle, so it counts as 0.
    return std::isfinite(number) ? number : 0;
}

} // namespace

double QNPDPieLayout::valueAt(const QVariantList &values, quint64 index)
{
    // Compared as unsigned 64-bit numbers before the index is narrowed, so a huge index cannot
    // wrap round to a valid one.
    if (index >= quint64(values.size()))
        return 0;
    return pdNumber(values.at(qsizetype(index)));
}

// Prints the value itself, not its part of a sum: 12.5 gives "13%", and -0.4 rounds to -0 and
// gives "0%".
QString QNPDPieLayout::shareText(double value)
{
    const float rounded = std::round(float(value));
    // A whole number prints without a fraction, and -0 as 0.
    if (std::fabs(rounded) < 9.0e15f)
        return QString::number(qint64(rounded)) + QLatin1Char('%');
    // Values this large skip the integer conversion, which is undefined once a number no longer
    // fits in qint64.
    return QString::number(double(rounded), 'f', 0) + QLatin1Char('%');
}

QNPDPieLayout::Shares QNPDPieLayout::shares(const QVariantList &values)
{
    Shares shares;
    for (qsizetype j = 0; j < values.size(); ++j) {
        const double v = valueAt(values, quint64(j));
        shares.totalSum += v;
        // Negative values are listed too, and scene() drops them later. The values 3, 0, -2 give
        // the sum 1, the indices "0" and "2" and the texts "3%", "0%", "-2%".
        if (v != 0)
            shares.storeIndexArray.append(QString::number(j));
    }
    for (qsizetype j = 0; j < values.size(); ++j)
        shares.scalArray.append(shareText(valueAt(values, quint64(j))));
    return shares;
}

// radius is the middle line of the band: a height of 200 and a centre circle of 60 give an outer
// radius of 100, a width of 40 and a middle line at 80.
QNPDPieLayout::Band QNPDPieLayout::band(const QRectF &rect, double centerCircleRadius)
{
    Band band;
    band.exCircleRadius = rect.height() / 2;
    band.innerWidth = band.exCircleRadius - centerCircleRadius;
    band.radius = band.exCircleRadius - band.innerWidth / 2;
    band.centerX = rect.width() / 2;
    band.centerY = rect.height() / 2;
    return band;
}

QColor QNPDPieLayout::defaultColour()
{
    return QNPDColorHex::colorWithHexString(QStringLiteral("4B9EFF")).value_or(QColor());
}

platform::ChartPieScene QNPDPieLayout::scene(const QRectF &rect, const Style &style, const QVariantList &values,
                                             const QStringList &storeIndexArray)
{
    platform::ChartPieScene scene;
    const Band b = band(rect, style.centerCircleRadius);
    // Written as a negation so that NaN is turned away as well. The clamp below also relies on it,
    // as its upper bound may not lie under 0.
    if (!(b.exCircleRadius > 0))
        return scene;

    platform::ChartRing ring;
    ring.centre = QPointF(b.centerX, b.centerY);
    ring.outerRadius = b.exCircleRadius;
    // A centre circle wider than the band leaves no band; a negative one is no hole.
    ring.innerRadius = std::clamp(style.centerCircleRadius, 0.0, b.exCircleRadius);

    struct Slice
    {
        qsizetype index;
        float value;
    };
    QList<Slice> slices;
    double sum = 0;
    for (const QString &entry : storeIndexArray) {
        bool ok = false;
        const qsizetype j = entry.toLongLong(&ok);
        if (!ok || j < 0)
            continue;
        // An index past the end reads as 0 here and is dropped by the next test.
        const float v = float(valueAt(values, quint64(j)));
        if (!(v > 0))
            continue;
        slices.append({j, v});
        // The sum is taken from the same single-precision values as the slices, so their shares
        // add up to one.
        sum += double(v);
    }

    float startAngle = float(-kPdPi / 2);
    if (slices.isEmpty() || !(sum > 0)) {
        ring.arcs.append({double(startAngle), 3 * kPdPi / 2, defaultColour()});
        scene.rings.append(ring);
        return scene;
    }

    const float gap = style.showSepLine ? kSeparatorGap : 0.0f;
    const qsizetype n = slices.size();
    // Every slice is followed by a gap, the last one included, so slices and gaps close the circle.
    const float room = std::max(0.0f, float(2 * kPdPi - double(gap) * double(n)));
    for (const Slice &slice : std::as_const(slices)) {
        // A lone slice takes the full turn and gets no gap, which would only cut the ring open.
        const float endAngle = n == 1 ? float(double(startAngle) + 2 * kPdPi)
                                      : float(double(startAngle) + double(room) * (double(slice.value) / sum));
        QColor colour = defaultColour();
        // Colours go by the value's original index, so a dropped zero does not shift the colours
        // of the slices after it.
        if (!style.colors.isEmpty())
            colour = slice.index < style.colors.size() ? style.colors.at(slice.index) : style.colors.last();
        // A very small slice can round to the same float angle as its start; it then adds no empty
        // arc.
        if (endAngle > startAngle)
            ring.arcs.append({double(startAngle), double(endAngle), colour});
        startAngle = endAngle;
        if (n > 1) {
            const float sepEnd = startAngle + gap;
            if (sepEnd > startAngle)
                ring.arcs.append({double(startAngle), double(sepEnd), style.sepColor});
            startAngle = sepEnd;
        }
    }
    scene.rings.append(ring);
    return scene;
}
