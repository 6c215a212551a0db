#pragma once
// Colours of the pie and ring charts written as hexadecimal text: the charts' built-in colours
// and the colour texts their owners hand in. Stateless; callable from any thread.

#include <QColor>
#include <QString>

#include <optional>

class QNPDColorHex
{
public:
    // Trimmed, upper-cased, one leading "#" or "0X" dropped; then 3, 4, 6 or 8 hex digits (4 and
    // 8 carry the alpha last). Any other length gives no colour. A component reads up to its
    // first character that is no hex digit.
    static std::optional<QColor> colorWithHexString(const QString &hexString);

    // Six lower-case hex digits of the red, green and blue (each 0..1 × 255, cut to a whole
    // number), no "#", no alpha. A colour without an RGB reading (invalid) gives "000000".
    static QString colorToHex(const QColor &color);
};
