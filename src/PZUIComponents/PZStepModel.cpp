/*
 * Keeps a stepper's number within its bounds, reads typed text and lays out the parts. Presses and
 * typing only compute a candidate; it takes effect when passed to updateNumber, the one method
 * here that changes the stored number and bounds. Arithmetic and parsing saturate instead of
 * overflowing, so extreme candidates still reach that clamp with the right sign.
 */
#include "PZStepModel.h"

#include <limits>

namespace {
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Just these six characters are skipped; any other space, such as a no-break one, ends the parse
// with 0.
bool isCSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}
} // namespace

QString PZStepModel::updateNumber(qint64 n)
{
    number = n;
    // Must precede the clamping: with min 10 and max 2, an n of 5 would otherwise become 2 and
    // then 10.
    if (maxNumber < minNumber)
        std::swap(maxNumber, minNumber);
    if (number >= maxNumber)
        number = maxNumber;
    if (number <= minNumber)
        number = minNumber;
    // Only the text is capped: 12000 under a maxNumber of 20000 is stored whole and shown as
    // "9999+" with the default cap.
    if (number > showMaxNumber)
        return QString::number(showMaxNumber) + QLatin1Char('+');
    return QString::number(number);
}

qint64 PZStepModel::typedNumber(const QString &text) const
{
    const qint64 value = parseInteger(text.isEmpty() ? QStringLiteral("0") : text);
    // The upper bound is left to updateNumber.
    return value <= minNumber ? minNumber : value;
}

qint64 PZStepModel::saturatingAdd(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_add_overflow(a, b, &result))
        return b > 0 ? kMax : kMin;
    return result;
}

qint64 PZStepModel::saturatingSub(qint64 a, qint64 b)
{
    qint64 result = 0;
    // Subtracting a negative can only overflow upwards, a positive only downwards.
    if (__builtin_sub_overflow(a, b, &result))
        return b < 0 ? kMax : kMin;
    return result;
}

qint64 PZStepModel::parseInteger(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isCSpace(text.at(i)))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Accumulate towards the sign so the smallest integer is reachable without overflow.
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        const int digit = int(c - u'0');
        if (negative) {
            // Tests before multiplying, since signed overflow is undefined. Division truncates
            // towards zero, so the limit is exact: kMin itself can be read, and one digit unit
            // beyond it saturates.
            if (value < (kMin + digit) / 10)
                return kMin;
            value = value * 10 - digit;
        } else {
            if (value > (kMax - digit) / 10)
                return kMax;
            value = value * 10 + digit;
        }
    }
    return value;
}

PZStepLayoutFrames PZStepModel::layout(const QRectF &frame, double operateSpace, double titleWidth)
{
    const double h = frame.height();
    // With h 30, spacing 5 and a title 20 wide, w is max(36, 30) = 36: the field spans 35 to 71,
    // the add button 76 to 106, and the stepper is 106 wide.
    const double w = std::max(kMinimumNumberWidth, titleWidth + 2 * operateSpace);
    PZStepLayoutFrames f;
    f.operateBtnSize = QSizeF(h, h);
    f.numberSize = QSizeF(w, h);
    f.reduceBtn = QRectF(0, 0, h, h);
    f.numberTextField = QRectF(h + operateSpace, 0, w, h);
    f.addBtn = QRectF(h + w + 2 * operateSpace, 0, h, h);
    f.stepper = QRectF(frame.x(), frame.y(), 2 * h + 2 * operateSpace + w, h);
    return f;
}
