#include "PZAppLogPageFrame.h"

#include "PZAppLogHexColor.h"
#include "PZAppLogStyle.h"
#include "QNBarButtonItem.h"
#include "QNBaseTableViewController.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "UIButton_Block.h"

#include <QPointer>

namespace PZAppLogPageFrame {

void apply(QNBaseTableViewController *page, std::function<void()> refresh)
{
    const QColor background = pz_app_log_colorWithHexString(QLatin1String(PZAppLogStyle::kPage));
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, background);
    page->setPalette(palette);
    QNTableView *table = page->tableView();
    table->setAutoFillBackground(true);
    table->setPalette(palette);
    table->setTableFooterView(new QWidget);
    table->setTableFooterViewHeight(0);
    table->setRefreshHeader(new QNRefreshHeader(std::move(refresh)));
}

QNBarButtonItem *editItem(QNBaseTableViewController *page, bool editing, std::function<void()> toggle)
{
    auto *item = new QNBarButtonItem(editing ? QStringLiteral("取消") : QStringLiteral("编辑"), page);
    if (auto *button = qobject_cast<QNButton *>(item->customView())) {
        button->setObjectName(QStringLiteral("PZAppLogEdit"));
        UIButton_Block::setActionBlock(button, [toggle = std::move(toggle)](QAbstractButton *) { toggle(); });
    }
    return item;
}

void addDismissItemWhenRoot(QNBaseTableViewController *page)
{
    auto *navigation = QNNavigationViewController::navigationControllerOf(page);
    if (!navigation || navigation->viewControllers().size() >= 2)
        return;
    QPointer<QNBaseTableViewController> self(page);
    auto *stop = new QNButton;
    stop->setImage(QNImageAsset::imageNamed(QStringLiteral("PZNetworkLog_Stop_Icon")), QNControlState::Normal);
    stop->setFixedSize(40, 40);
    stop->setObjectName(QStringLiteral("PZAppLogStop"));
    UIButton_Block::setActionBlock(stop, [self](QAbstractButton *) {
        if (auto *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
            nav->pushDismiss();
    });
    QNNavigationViewController::setLeftBarButtonItem(page, new QNBarButtonItem(stop, page));
}

} // namespace PZAppLogPageFrame
