/*
 * Reads the order list as it stands on screen and scrolls it where needed. A step finds the tab,
 * asks for the section of an order, then asks for a button in that section's footer, calling again
 * after a nullptr because that call has moved the list.
 */
#include "ECWalkOrderList.h"

#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "QNButton.h"
#include "QNGeneralButtonsView.h"
#include "QNTableView.h"
#include "QNUserInput.h"
#include "QNWalk.h"

namespace ECWalkOrderList {

ECOrderListController *visibleTab(const QNWalk &walk, int filterType)
{
    auto *tab = qobject_cast<ECOrderListController *>(walk.visibleNamed("ECOrderListController"));
    return tab && tab->filterType == QVariant(filterType) ? tab : nullptr;
}

int sectionOf(ECOrderListController *tab, const QStringList &orders)
{
    // List order decides, not the order of the numbers in `orders`; the index doubles as the table
    // section.
    for (qsizetype i = 0; i < tab->viewModel()->dataList().size(); ++i)
        if (orders.contains(tab->viewModel()->orderAt(i)->orderNo))
            return int(i);
    return -1;
}

QWidget *footerButton(ECOrderListController *tab, int section, const QString &title)
{
    if (auto *footer = qobject_cast<ECOrderListFooterView *>(tab->tableView()->footerViewForSection(section))) {
        if (footer->buttonsView()) {
            for (QNButton *button : footer->buttonsView()->findChildren<QNButton *>())
                if (button->currentTitle() == title && QNUserInput::whyUnreachable(button).isEmpty())
                    return button;
        }
    }
    const int rows = tab->tableView()->numberOfRowsInSection(section);
    // The footer follows the last row, so that row is brought to 100 below the top: a row top of
    // 640 gives offset 540, one of 60 gives 0.
    const QRectF last = tab->tableView()->rectForRowAtIndexPath({section, qMax(0, rows - 1)});
    tab->tableView()->setContentOffsetY(qMax(0, int(last.top()) - 100));
    return nullptr;
}

} // namespace ECWalkOrderList
