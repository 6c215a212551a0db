#pragma once
// The operations bar along the bottom of the after-sale detail and its return-logistics entry:
// how it is built, sized and placed. The views belong to the page passed in. GUI thread.

#include "QNGeneralButtonsView.h"

#include <QList>

#include <functional>

class QWidget;

namespace ECRightsDetailBottomBar {
// The bar's height, with the home-indicator space on screens that have one.
int height();
// Builds the bar inside `holder`; a tap reports the tapped button's position in `buttons`.
QNGeneralButtonsView *build(QWidget *holder, int width, const QList<QNGeneralButtonsModel> &buttons,
                            std::function<void(qsizetype)> onTap);
// The table fills the page above the bar; the bar's holder sits on the page's bottom edge.
void layout(QWidget *page, QWidget *table, QWidget *holder, QWidget *bar, int barHeight);
} // namespace ECRightsDetailBottomBar
