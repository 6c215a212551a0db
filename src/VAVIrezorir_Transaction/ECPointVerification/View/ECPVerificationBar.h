#pragma once
// The bottom bar both verification pages end with (a pickup record's and a leave-the-store
// order's): one filled "核销" button across the page's width, added to the page. GUI thread; the
// bar is a child of the page.

#include <QString>

#include <functional>

class QNGeneralButtonsView;
class QWidget;

namespace ECPVerificationInternal {
// The bar named `objectName` on `page`; a tap on its button calls `tapped`, which must guard
// against the page being gone.
QNGeneralButtonsView *addVerificationBar(QWidget *page, const QString &objectName, std::function<void()> tapped);
} // namespace ECPVerificationInternal
