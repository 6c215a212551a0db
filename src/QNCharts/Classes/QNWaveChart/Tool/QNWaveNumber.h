#pragma once
// Reading the chart's value texts as numbers, the way a number-from-text conversion reads
// them: leading white space skipped, then the longest numeric prefix ("12.5万" reads 12.5); no
// number at the start reads 0. Independent of the user's locale. Any thread.

#include <QString>

namespace QNWaveNumber {
double leadingValue(const QString &text);
} // namespace QNWaveNumber
