/*
 * Builds a button bar inside a holder and places it below a table, without keeping any state. The
 * holder may be taller than the bar: the bar keeps its basic height at the top, and the space for
 * the home indicator stays free beneath it.
 */
#include "ECRightsDetailBottomBar.h"

#include "ECRightsDetailStyle.h"
#include "PZIphoneAdaptation.h"

#include <QWidget>

namespace ECRightsDetailBottomBar {

int height()
{
    return PZIphoneAdaptation::isIPhoneX() ? ECRightsDetailStyle::kBarHeightWithSafeArea : ECRightsDetailStyle::kBarHeight;
}

QNGeneralButtonsView *build(QWidget *holder, int width, const QList<QNGeneralButtonsModel> &buttons,
                            std::function<void(qsizetype)> onTap)
{
    auto *bar = new QNGeneralButtonsView(QRect(0, 0, width, ECRightsDetailStyle::kBarHeight),
                                         buttons.size() >= 3 ? 1 : 0, buttons, holder);
    // The bar hands over the tapped model; its position in the list is the operation's.
    bar->setActionBlock([buttons, onTap = std::move(onTap)](qint64, const QNGeneralButtonsModel &model) {
        // indexOf finds the first equal model, or gives -1 when none matches, so onTap has to
        // handle a negative position.
        onTap(buttons.indexOf(model));
    });
    // A child added to a parent that is already visible stays hidden until shown.
    bar->show();
    return bar;
}

void layout(QWidget *page, QWidget *table, QWidget *holder, QWidget *bar, int barHeight)
{
    table->setGeometry(0, 0, page->width(), qMax(0, page->height() - barHeight));
    // Without a holder only the table is placed.
    if (!holder)
        return;
    holder->setGeometry(0, page->height() - barHeight, page->width(), barHeight);
    holder->raise();
    if (bar)
        bar->setGeometry(0, 0, page->width(), ECRightsDetailStyle::kBarHeight);
}

} // namespace ECRightsDetailBottomBar
