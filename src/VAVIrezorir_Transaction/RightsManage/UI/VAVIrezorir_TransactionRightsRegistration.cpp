#include "VAVIrezorir_TransactionRightsRegistration.h"

#include "ECExchangeRightsDetailViewController.h"
#include "ECExchangeRightsListViewController.h"
#include "ECRightsDetailInputLogisticsViewController.h"
#include "ECRightsDetailViewController.h"
#include "ECRightsListViewController.h"
#include "ECRightsManageViewController.h"
#include "ECRightsMerchantsLaunchedRightsController.h"
#include "ECRightsOperationViewModel.h"
#include "ECRightsRefuseViewController.h"
#include "ECRightsStatusViewController.h"
#include "QNAlertView.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Transaction::registerRights()
{
    auto &registry = QNClassRegistry::instance();
    // After-sale: the case's detail and its return-logistics entry, opened by class name; the
    // operation flow asks its questions through the app's alert.
    registry.registerClass<ECRightsDetailViewController>();
    // The order detail (a lower feature) opens the after-sale detail through this entry.
    ECRightsDetailViewController::registerEntry();
    registry.registerClass<ECRightsMerchantsLaunchedRightsController>();
    registry.registerClass<ECRightsDetailInputLogisticsViewController>();
    registry.registerClass<ECExchangeRightsDetailViewController>();
    registry.registerClass<ECExchangeRightsListViewController>();
    registry.registerClass<ECRightsManageViewController>();
    registry.registerClass<ECRightsListViewController>();
    // After-sale operations: the refuse-reason page and a suit's agree/refuse confirmation.
    registry.registerClass<ECRightsRefuseViewController>();
    registry.registerClass<ECRightsStatusViewController>();
    ECRightsOperationViewModel::setQuestionPresenter(
        [](const QString &title, const QString &message, const QString &cancel, const QStringList &buttons,
           std::function<void(int)> answer) { QNAlertView::ask(std::move(answer), title, message, cancel, buttons); });
}
