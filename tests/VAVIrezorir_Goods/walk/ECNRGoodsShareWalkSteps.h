#pragma once
// The new-retail share pages' part of the screens walk: from the new-retail goods manager (its
// shown tab lists goods 560001), the row's operation panel opens the share sheet, whose
// face-to-face item opens the goods' QR poster; back through the sheet to the manager.

class QNWalk;

namespace ECNRGoodsShareWalkSteps {
void addGoodsShare(QNWalk &walk);
} // namespace ECNRGoodsShareWalkSteps
