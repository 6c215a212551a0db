#pragma once
// The one way a page opens a material's share sheet, used by the list and the media preview.
// Main thread.

#include "ECMContentMaterialListItemModel.h"

class ECMContentMaterialViewModel;
class QNBaseViewController;

namespace ContentMaterial::Internal {

// Fetches what the material's share needs (the several-goods request for a material on several
// goods) under the page's loading indicator, then opens the share sheet with it. A failed request
// opens nothing; an answer after the page has gone is dropped.
void openMaterialShare(QNBaseViewController *page, ECMContentMaterialViewModel *viewModel,
                       const ECMContentMaterialListItemModelPtr &item);

} // namespace ContentMaterial::Internal
