#pragma once
// Server pictures of the guide cards, through the app's image loader: the shared placeholder at
// once, the picture when it arrives. GUI thread.

#include <QString>

class PZImageView;

namespace GCMainCardImage {
void load(PZImageView *view, const QString &url);
} // namespace GCMainCardImage
