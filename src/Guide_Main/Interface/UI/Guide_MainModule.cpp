#include "Guide_MainModule.h"

#include "CTMediator.h"
#include "GCMainHotGoodsView.h"
#include "GCMainMineCustomerView.h"
#include "GCMainMineTaskView.h"
#include "GCMainShareTool.h"
#include "GCMainWebViewController.h"
#include "QNClassRegistry.h"
#include "Target_Guide_Main.h"

void Guide_MainModule::registerModule()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<Target_Guide_Main>();
    // The card host makes the cards by class name: a card missing here gives no card.
    registry.registerClass<GCMainMineTaskView>();
    registry.registerClass<GCMainHotGoodsView>();
    registry.registerClass<GCMainMineCustomerView>();
    registry.registerClass<GCMainWebViewController>();
    // The guide web page's share button opens the web flow of the share tool.
    GCMainWebViewController::setShareHandler(
        [](const QVariantMap &params) { GCMainShareTool::sharedGCMainShareTool().showWebShareViewWithParams(params); });
    // The workbench names this module from its server data (route table, card modules).
    auto *mediator = CTMediator::sharedInstance();
    mediator->registerOutsideAction(QStringLiteral("Guide_Main"), QStringLiteral("GetComponents"));
    mediator->registerOutsideAction(QStringLiteral("Guide_Main"), QStringLiteral("RouterJump"));
}
