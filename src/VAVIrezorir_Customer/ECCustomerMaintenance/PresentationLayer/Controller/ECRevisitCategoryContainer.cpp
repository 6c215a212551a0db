#include "ECRevisitCategoryContainer.h"

#include "CTMediator.h"
#include "ECRevisitAllCustomerController.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"

ECRevisitCategoryContainer::ECRevisitCategoryContainer(QWidget *parent) : QNBasePageController(parent) {}

ECRevisitCategoryContainer::~ECRevisitCategoryContainer() = default;

void ECRevisitCategoryContainer::loadData()
{
    if (!m_built) {
        m_built = true;
        configureNavigationItem();
        loadBaseData();
    }
    QNBasePageController::loadData();
}

void ECRevisitCategoryContainer::configureNavigationItem()
{
    QPointer<ECRevisitCategoryContainer> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("EC_cusmain_tip_icon"), QStringLiteral("EC_cusmain_tip_icon"), [self](QAbstractButton *) {
            if (self)
                self->showTaskTip();
        });
    item->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    m_tipItem = item;
}

void ECRevisitCategoryContainer::showTaskTip()
{
    // The pop-up belongs to the module's task pages; its router action makes and shows it.
    CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Customer"),
                                                QStringLiteral("customerTipInfoPop"),
                                                {{QStringLiteral("cyclicQuestId"), QString::number(revisitTaskId)}}, false);
}

void ECRevisitCategoryContainer::loadBaseData()
{
    titleArray = {QStringLiteral("待访客户"), QStringLiteral("已访客户")};
    subViewControllerArray.clear();
    for (int i = 0; i < titleArray.size(); ++i) {
        auto *list = new ECRevisitAllCustomerController;
        ECRevisitAllCustomerViewModel *vm = list->viewModel();
        vm->searchPlaceholder = QStringLiteral("搜索") + titleArray.at(i);
        vm->searchType = ECCusmainBaseViewModel::kCustomersToVisit + i;
        vm->cyclicQuestId = revisitTaskId;
        vm->visitStatus = i;
        subViewControllerArray << list;
    }
}
