#pragma once
// The stepper's numbers and geometry without widgets: the bounds, the display cap, the update
// rule, the reading of typed text and the frames of its three parts. Frames are unrounded
// points; the stepper rounds them when it places its parts. Values only; GUI thread (as its view).

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>

// Where the parts of a stepper of a given frame go.
struct PZStepLayoutFrames
{
    QSizeF operateBtnSize;
    QSizeF numberSize;
    QRectF reduceBtn;
    QRectF numberTextField;
    QRectF addBtn;
    QRectF stepper; // the stepper's own frame: its origin and height, its content's width
};

class PZStepModel
{
public:
    static constexpr double kMinimumNumberWidth = 36;

    qint64 step = 1;
    qint64 minNumber = 0;
    qint64 maxNumber = 9999;
    qint64 showMaxNumber = 9999;
    qint64 number = 0;

    // Stores n, puts reversed bounds in order (stored), bounds the number and returns the
    // text to show: the number, or the cap followed by "+" above the cap.
    QString updateNumber(qint64 n);
    bool isAtMin() const { return number == minNumber; }
    bool isAtMax() const { return number == maxNumber; }

    // A press: the number moved by one step. Saturates at the integer range so a huge step or
    // bound never overflows; the following update bounds the result.
    qint64 reduced() const { return saturatingSub(number, step); }
    qint64 added() const { return saturatingAdd(number, step); }

    // What ending typing with `text` hands to the update: read like strtol (leading white
    // space, optional sign, digits up to the first other character, 0 without digits,
    // saturated beyond the range), raised to the lower bound.
    qint64 typedNumber(const QString &text) const;

    static qint64 saturatingAdd(qint64 a, qint64 b);
    static qint64 saturatingSub(qint64 a, qint64 b);
    static qint64 parseInteger(const QString &text);

    // Buttons h × h at either end, the field between them at least 36 wide and the given
    // spacing from each button and around its text.
    static PZStepLayoutFrames layout(const QRectF &frame, double operateSpace, double titleWidth);
};
