#pragma once
// The media preview's rules without a screen: which items are videos, the counter's text and
// the page an offset shows. Stateless; any thread.

#include <QString>
#include <QStringList>
#include <optional>

namespace PZMediaPreviewPaging {
// The video extensions, compared exactly with an address's path extension.
QStringList videoSuffixs();
// The path extension of an address ("" when it has none or is no valid address).
QString pathExtension(const QString &address);
bool isVideo(const QString &address, const QStringList &videoSuffixs);
bool isGif(const QString &address);
// "%d / %lu": the 1-based position and the number of items.
QString counterText(int index, qsizetype count);
// The page under an offset: (offset + half a page) / page width, truncated toward zero; none
// for a page outside the list (also a negative one) or a zero width.
std::optional<int> pageAt(double offsetX, double pageWidth, qsizetype count);
} // namespace PZMediaPreviewPaging
