/*
 * Passes a picture address to the image loader, ignoring a null view.
 */
#include "GCMainCardImage.h"

#include "UIImageView_QNExtension.h"

namespace GCMainCardImage {
void load(PZImageView *view, const QString &url)
{
    if (view)
        UIImageView_QNExtension::qn_setImageWithURLString(view, url);
}
} // namespace GCMainCardImage
