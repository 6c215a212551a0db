#pragma once
// Server pictures of the guide cards: the shared placeholder at once, the picture when it has
// been fetched (off the GUI thread, with a time-out). An answer for a view that is gone, or
// that has been given another address since, is dropped. GUI thread.

#include <QString>

class PZImageView;

namespace GCMainCardImage {
void load(PZImageView *view, const QString &url);
} // namespace GCMainCardImage
