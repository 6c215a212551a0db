#pragma once
// The app-log viewer's colours: RGB hex texts with or without "#", and the colour of such a text.

#include <QColor>
#include <QString>

// Every "#" dropped; three digits doubled in place; six digits made opaque; then red, green,
// blue and alpha from the hexadecimal number (0, transparent black, when no digit scans).
QColor pz_app_log_colorWithHexString(const QString &text);
// The colour of a hex text at an alpha from 0 to 1.
QColor pz_app_log_colorWithHexString(const QString &text, double alpha);
