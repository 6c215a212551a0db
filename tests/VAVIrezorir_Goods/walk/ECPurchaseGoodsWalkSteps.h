#pragma once
// The guide goods pages' part of the screens walk.
// addGuideGoods: from the guide's task page (in progress), the goods task "推荐春节礼盒" opens the
// guide goods list of its goods; its search button opens the search, a typed name finds a goods
// item, whose share button opens the goods share sheet; closed, back through the search, the list
// and the task page to the guide workbench.
// addHotRanking: from the guide workbench, its hot goods row opens the hot-selling ranking; its
// second sort choice sorts it, a row's share button opens the hot goods share sheet; closed, back
// to the guide workbench.
// addGoodsQRPoster: on the merged workbench, the guide's hot products card's "去推荐" opens the
// share tool, whose "当面扫" opens the goods' QR poster; back to the workbench, scrolled to its top.

class QNWalk;

namespace ECPurchaseGoodsWalkSteps {
void addGuideGoods(QNWalk &walk);
void addHotRanking(QNWalk &walk);
void addGoodsQRPoster(QNWalk &walk);
} // namespace ECPurchaseGoodsWalkSteps
