#pragma once
// The screens walk's steps of goods creation: from goods management's add button to the page
// "新增商品", its category page, and back through the page's question.

class QNWalk;

namespace ECGSCreatGoodsWalkSteps {
void addCreateGoods(QNWalk &walk);
}
