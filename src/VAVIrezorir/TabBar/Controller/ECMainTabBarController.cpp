#include "ECMainTabBarController.h"

#include "ECGlobalVariable.h"
#include "ECWorkBenchViewModel.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNButton.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNCommonTool.h"
#include "QNUserDefaults.h"

#include <QMetaObject>

namespace {

QWidget *ecTabWidgetOf(const QVariant &value)
{
    return qobject_cast<QWidget *>(value.value<QObject *>());
}

// A page by its class name; a class this build lacks leaves an empty page in its tab, so the
// other tabs stay usable.
QWidget *ecTabPageNamed(const char *className)
{
    const QString name = QString::fromLatin1(className);
    if (QObject *object = QNClassRegistry::instance().create(name)) {
        if (auto *page = qobject_cast<QWidget *>(object))
            return page;
        delete object;
    }
    QNLog(QStringLiteral("tab page %1 is not part of this build").arg(name));
    return new QNBaseViewController();
}

} // namespace

ECMainTabBarController::ECMainTabBarController(const QVariantMap &params, QWidget *parent)
    : QNTabBarViewController(parent)
{
    m_imVC = ecTabWidgetOf(params.value(QStringLiteral("imVC")));
    m_profileController = ecTabWidgetOf(params.value(QStringLiteral("profileController")));
    m_messageButton = params.value(QStringLiteral("messageButton")).value<QObject *>();
    // Kept alive with the tab bar; the merchant workbench places it.
    if (auto *button = qobject_cast<QWidget *>(m_messageButton.data())) {
        button->setParent(this);
        button->hide();
    } else if (m_messageButton && !m_messageButton->parent()) {
        m_messageButton->setParent(this);
    }
    addSubAllChildVcs();
    // Every tap on a tab, also on the selected one, takes that tab back to its first page.
    const QList<QNButton *> buttons = tabBarButtons();
    for (int i = 0; i < buttons.size(); ++i)
        connect(buttons.at(i), &QAbstractButton::clicked, this, [this, i] { didSelectViewController(i); });
}

ECMainTabBarController::~ECMainTabBarController() = default;

void ECMainTabBarController::addSubAllChildVcs()
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    const bool guide = global.isGuide();
    if (guide) {
        addOneChildVc(ecTabPageNamed(kGuideWorkBenchPage), QStringLiteral("工作台"), QStringLiteral("ECHomeWorkBeach"),
                      QStringLiteral("ECHomeWorkBeach_heigh"));
        addOneChildVc(ecTabPageNamed(kAppsPage), QStringLiteral("应用"), QStringLiteral("ECHomeWorkBeach_App"),
                      QStringLiteral("ECHomeWorkBeach_App_Height"));
    } else {
        QWidget *workbench = ecTabPageNamed(kMerchantWorkBenchPage);
        if (m_messageButton)
            QMetaObject::invokeMethod(workbench, "setMessageButton", Q_ARG(QObject *, m_messageButton.data()));
        addOneChildVc(workbench, QStringLiteral("工作台"), QStringLiteral("ECHomeWorkBeach"),
                      QStringLiteral("ECHomeWorkBeach_heigh"));
    }
    if (global.sceneType() != 6) {
        // The customer-service page comes from a module outside this build; without it the tab
        // still needs a page.
        if (!m_imVC)
            m_imVC = new QNBaseViewController();
        addOneChildVc(m_imVC, QStringLiteral("客服"), QStringLiteral("qn_public_im_normal"),
                      QStringLiteral("qn_public_im_selected"));
    }
    if (!m_profileController)
        m_profileController = new QNBaseViewController();
    addOneChildVc(m_profileController, QStringLiteral("我的"), QStringLiteral("ECHomeMe"), QStringLiteral("ECHomeMe_heigh"));
}

void ECMainTabBarController::didSelectViewController(int index)
{
    const QList<QNNavigationViewController *> stacks = viewControllers();
    if (index >= 0 && index < stacks.size() && stacks.at(index))
        stacks.at(index)->popToRootViewControllerAnimated(false);
}

void ECMainTabBarController::performSelectProfileController()
{
    const QList<QNNavigationViewController *> stacks = viewControllers();
    for (int i = 0; i < stacks.size(); ++i) {
        if (m_profileController && QNNavigationViewController::navigationControllerOf(m_profileController) == stacks.at(i)) {
            setSelectedIndex(i);
            break;
        }
    }
    if (m_profileController) {
        const QMetaObject *meta = m_profileController->metaObject();
        if (meta->indexOfMethod("performSelectAMSelAccount()") >= 0)
            QMetaObject::invokeMethod(m_profileController, "performSelectAMSelAccount");
    }
}

bool ECMainTabBarController::reloadRootTabBar()
{
    QWidget *window = QNCommonTool::keyWindow();
    // Only an e-commerce tab bar at the root can hand its pages over; anything else (another
    // business line's root, a page shown on its own) keeps the window as it is.
    auto *oldTabBar = qobject_cast<ECMainTabBarController *>(QNCommonTool::rootViewController());
    if (!window || !oldTabBar)
        return false;
    QVariantMap params;
    params.insert(QStringLiteral("imVC"), QVariant::fromValue<QObject *>(oldTabBar->imVC()));
    params.insert(QStringLiteral("profileController"), QVariant::fromValue<QObject *>(oldTabBar->profileController()));
    params.insert(QStringLiteral("messageButton"), QVariant::fromValue<QObject *>(oldTabBar->messageButton()));
    QNUserDefaults::setBool(false, QString::fromLatin1(ECTurnCommissionAccountDetailsKey));
    auto *tabBar = new ECMainTabBarController(params);
    // The old root (and the page asking with it) is deleted later by the window, so the step
    // that page is in still finishes.
    if (!QMetaObject::invokeMethod(window, "setRootPage", Q_ARG(QWidget *, tabBar))) {
        delete tabBar;
        return false;
    }
    return true;
}

#include "moc_ECMainTabBarController.cpp"
