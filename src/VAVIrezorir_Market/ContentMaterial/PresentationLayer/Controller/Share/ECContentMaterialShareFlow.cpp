/*
 * Puts the page into loading, picks one of two share requests by relatedGoodsType, and gives both
 * the same callback, which opens the pop-up from the answer.
 */
#include "ECContentMaterialShareFlow.h"

#include "ECContentMaterialSharePopController.h"
#include "ECMContentMaterialViewModel.h"
#include "QNBaseViewController.h"

#include <QPointer>

namespace ContentMaterial::Internal {

void openMaterialShare(QNBaseViewController *page, ECMContentMaterialViewModel *viewModel,
                       const ECMContentMaterialListItemModelPtr &item)
{
    if (!page || !viewModel || !item)
        return;
    page->showLoading();
    QPointer<QNBaseViewController> guard(page);
    auto answered = [guard](const ECMContentMaterialShareInfoModelPtr &shareInfo) {
        if (!guard)
            return;
        // Loading ends before the answer is checked, so a null answer also frees the page.
        // Returning between the two would leave the indicator up.
        guard->hideLoading();
        if (!shareInfo)
            return;
        auto *pop = new ECContentMaterialSharePopController(shareInfo);
        pop->show();
    };
    if (item->relatedGoodsType == 2)
        viewModel->getCustomMaterialShareInfoMoreGoodsWithMaterialId(item->ID, item->relatedType, answered);
    else
        viewModel->getCustomMaterialShareInfoWithMaterialId(item->ID, item->relatedType, answered);
}

} // namespace ContentMaterial::Internal
