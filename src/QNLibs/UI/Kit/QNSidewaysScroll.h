#pragma once
// A strip that scrolls sideways only (a card row, a tab row, a legend). Qt turns a vertical wheel
// over a scroll area with no vertical range into sideways scrolling, so a user wheeling down a
// page would stop on the strip; on a phone a vertical swipe over it scrolls the page. After this
// call a mostly vertical wheel over the strip goes on to the page.

class QAbstractScrollArea;

namespace QNSidewaysScroll {

void passVerticalWheel(QAbstractScrollArea *strip);

} // namespace QNSidewaysScroll
