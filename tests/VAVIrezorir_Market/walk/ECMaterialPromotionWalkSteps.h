#pragma once
// The material promotion pages in the screens walk, from the page the walk is on: the guide's
// marketing task list is not part of the walk, so the step opens the promotion centre by name
// for the sandbox's material task 880001 ("双旦素材推广") as a material task's row does. Once
// the shop-pages tab has its first page it is saved as "material-centre"; the "活动专题" tab,
// loaded, as "material-centre-activities"; then the task's own material list (opened by name
// as the task cards open it) with its rows as "material-task-list"; the step ends on the page
// it began on.

class QNWalk;

namespace ECMaterialPromotionWalkSteps {
void addMaterialPromotion(QNWalk &walk);
} // namespace ECMaterialPromotionWalkSteps
