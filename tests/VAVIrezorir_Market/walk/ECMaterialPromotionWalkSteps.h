#pragma once
// The material promotion pages in the screens walk, by taps alone.
//
// addMaterialPromotion: from the store's workbench, its "营销素材" tile opens the promotion
// centre (for no task: the shop pages' title). Once the shop-pages tab has its first page it is
// saved as "material-centre"; the "活动专题" tab, loaded, as "material-centre-activities"; the
// step ends back on the workbench.
//
// addTaskMaterialList: from the guide's workbench, the task card's tile of the material task
// "分享门店素材" opens the task's material list; with its rows it is saved as
// "material-task-list", and the step ends back on the workbench.

class QNWalk;

namespace ECMaterialPromotionWalkSteps {
void addMaterialPromotion(QNWalk &walk);
void addTaskMaterialList(QNWalk &walk);
} // namespace ECMaterialPromotionWalkSteps
