#include "QNMergeTabBarController.h"

#include "CTMediator.h"
#include "QNClassRegistry.h"
#include "QNMergeDeploySDKViewModel.h"
#include "QNMergeTabBarViewModel.h"
#include "QNNavigationViewController.h"

#include <QColor>
#include <QFont>

namespace {

QWidget *widgetOf(const QVariant &value)
{
    return qobject_cast<QWidget *>(value.value<QObject *>());
}

// A page of another part of the app by class name; a class this build lacks answers the
// mediator's fallback page, so the tab still shows why it is empty.
QWidget *pageNamed(const QString &className)
{
    if (QObject *object = QNClassRegistry::instance().create(className)) {
        if (auto *page = qobject_cast<QWidget *>(object))
            return page;
        delete object;
    }
    const QVariant fallback =
        CTMediator::sharedInstance()->performTarget(className, QStringLiteral("viewController"), {}, false);
    if (QWidget *page = widgetOf(fallback))
        return page;
    delete fallback.value<QObject *>();
    return new QWidget();
}

} // namespace

QNMergeTabBarController::QNMergeTabBarController(const QVariantMap &params, QWidget *parent)
    : QNTabBarViewController(parent)
{
    m_messageButton = params.value(QStringLiteral("messageButton")).value<QObject *>();
    // Kept alive with the tab bar but never shown by it.
    if (auto *button = qobject_cast<QWidget *>(m_messageButton.data()); button && !button->parent()) {
        button->setParent(this);
        button->hide();
    }
    m_customerServiceController = widgetOf(params.value(QStringLiteral("imVC")));
    m_profileController = widgetOf(params.value(QStringLiteral("profileController")));
    if (!m_profileController)
        m_profileController = new QWidget();
    addTabControllers();
}

QNMergeTabBarController::~QNMergeTabBarController() = default;

QWidget *QNMergeTabBarController::mwbController()
{
    if (!m_mwbController)
        m_mwbController = pageNamed(QStringLiteral("QNMWBController"));
    return m_mwbController;
}

QWidget *QNMergeTabBarController::applyController()
{
    if (!m_applyController)
        m_applyController = pageNamed(QStringLiteral("QNMWBApplyController"));
    return m_applyController;
}

QNMergeTabBarViewModel *QNMergeTabBarController::tabBarViewModel()
{
    if (!m_tabBarViewModel) {
        m_tabBarViewModel = new QNMergeTabBarViewModel(this);
        m_tabBarViewModel->setRequestVCName(QNBaseViewModel::requestVCNameForPage(this));
    }
    return m_tabBarViewModel;
}

QNMergeDeploySDKViewModel *QNMergeTabBarController::deploySDKViewModel()
{
    if (m_deploySDKViewModel)
        return m_deploySDKViewModel;
    m_deploySDKViewModel = QNMergeDeploySDKViewModel::mergeDeploySDKWithController(this);
    QPointer<QNMergeTabBarController> weakSelf(this);
    m_deploySDKViewModel->getCurrentNavBlock = [weakSelf]() -> QNNavigationViewController * {
        if (!weakSelf)
            return nullptr;
        return weakSelf->viewControllers().value(weakSelf->selectedIndex());
    };
    m_deploySDKViewModel->getRouterFinishedBlock = [weakSelf] {
        if (!weakSelf || !weakSelf->m_mwbController)
            return;
        // Set by name: the workbench page is made by class name as well.
        weakSelf->m_mwbController->setProperty("isRouterDeployFinished", true);
    };
    return m_deploySDKViewModel;
}

void QNMergeTabBarController::addTabControllers()
{
    const QList<QWidget *> pages{mwbController(), applyController(), m_customerServiceController.data(),
                                 m_profileController.data()};
    const QList<QNMergeTabBarModel> tabs = tabBarViewModel()->deployTabs();
    for (int i = 0; i < tabs.size(); ++i) {
        // The app shell always hands in the customer-service page; without one the tab says
        // why it is empty instead of disappearing and shifting the indexes after it.
        QWidget *page = pages.value(i);
        if (!page)
            page = pageNamed(QStringLiteral("QNCustomerServiceController"));
        addMergeTabVC(page, tabs[i].title, tabs[i].norImageName, tabs[i].selImageName);
    }
}

void QNMergeTabBarController::addMergeTabVC(QWidget *page, const QString &title, const QString &imageName,
                                            const QString &selectedImageName)
{
    addOneChildVc(page, title, imageName, selectedImageName);
}

void QNMergeTabBarController::defaultSetting()
{
    setUp();
}

void QNMergeTabBarController::setUp()
{
    deploySDKViewModel()->deploySDK();
    addTabConfig();
}

void QNMergeTabBarController::addTabConfig()
{
    // The base styles the titles ("kMain_four" / "kMain_one", 11 px) and the top line
    // ("kAssist_seven") on the white bar.
    QNTabBarViewController::defaultSetting();
}

QVariantMap QNMergeTabBarController::attrsWithColor(const QColor &color, const QFont &font)
{
    return {{QStringLiteral("foregroundColor"), color}, {QStringLiteral("font"), font}};
}

#include "moc_QNMergeTabBarController.cpp"
