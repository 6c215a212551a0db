#pragma once
// The colours of the sub-environment pages, as the hex texts the pages are drawn with, and
// the hex text reader they share: "#" dropped, three digits doubled to six, six digits given
// an opaque alpha, then red, green, blue and alpha bytes from the most significant down.

#include <QColor>
#include <QString>

namespace QNTestToolStyle {

inline constexpr const char kSubEnvTextHex[] = "191919";
inline constexpr const char kSubEnvBlueHex[] = "1D72FF";
inline constexpr const char kSubEnvPageHex[] = "F7F7FA";
inline constexpr const char kSubEnvHeaderTextHex[] = "212121";

// An unreadable text gives transparent black, as a failed scan of the number gives 0.
inline QColor subEnv_colorWithHexStr(QString text)
{
    text.remove(QLatin1Char('#'));
    if (text.size() == 3) {
        QString doubled;
        for (QChar c : text)
            doubled += QString(2, c);
        text = doubled;
    }
    if (text.size() == 6)
        text += QStringLiteral("ff");
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 16);
    if (!ok || text.size() != 8)
        return QColor(0, 0, 0, 0);
    return QColor(int((value >> 24) & 0xff), int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

inline QColor subEnvColor(const char *hex) { return subEnv_colorWithHexStr(QString::fromLatin1(hex)); }

inline constexpr QColor kPopDimColor(0, 0, 0, 153);
} // namespace QNTestToolStyle
