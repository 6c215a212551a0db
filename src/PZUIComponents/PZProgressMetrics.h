#pragma once
// The progress bar's rules: the track height and corner radius a type imposes on a frame, and
// the bar's frame for a progress value (unclamped: above 1 it overflows the track, which clips
// it; below 0 it has no area). Unrounded points; values only.

#include <QRectF>

#include <optional>

enum class PZProgressType { regular = 0, thin = 1, custom = 2 };

class PZProgressMetrics
{
public:
    struct HeightRule
    {
        QRectF frame;
        double cornerRadius = 0;
    };

    // No type for raw values other than 0-2.
    static std::optional<PZProgressType> progressType(int raw)
    {
        if (raw < 0 || raw > 2)
            return std::nullopt;
        return PZProgressType(raw);
    }

    static HeightRule heightRule(PZProgressType type, const QRectF &frame)
    {
        switch (type) {
        case PZProgressType::thin:
            return {QRectF(frame.x(), frame.y(), frame.width(), 4), 2};
        case PZProgressType::regular:
            return {QRectF(frame.x(), frame.y(), frame.width(), 6), 3};
        case PZProgressType::custom:
            break;
        }
        return {frame, frame.height() / 2};
    }

    static QRectF barFrame(double progress, const QRectF &trackFrame)
    {
        return QRectF(0, 0, progress * trackFrame.width(), trackFrame.height());
    }
};
