#pragma once
// The main tab bar of a merged-workbench account: workbench, apps, customer service and the
// merchant's own page, in that fixed order (mini programs switch tabs by index). When its
// view loads it deploys the SDKs and the route table once and tells the workbench page when
// the route table is ready. Owns its pages (through their navigation stacks) and the two view
// models. GUI thread.

#include "QNTabBarViewController.h"

#include <QPointer>
#include <QVariantMap>

class QNMergeDeploySDKViewModel;
class QNMergeTabBarViewModel;

class QNMergeTabBarController : public QNTabBarViewController
{
    Q_OBJECT
public:
    // Reads "messageButton", "imVC" and "profileController" (pages as QObject pointers);
    // other keys are ignored. The tabs are added at once.
    explicit QNMergeTabBarController(const QVariantMap &params = QVariantMap(), QWidget *parent = nullptr);
    ~QNMergeTabBarController() override;

    QObject *messageButton() const { return m_messageButton; }
    QWidget *customerServiceController() const { return m_customerServiceController; }
    QWidget *profileController() const { return m_profileController; }
    QWidget *mwbController();
    QWidget *applyController();
    QNMergeTabBarViewModel *tabBarViewModel();
    QNMergeDeploySDKViewModel *deploySDKViewModel();

    void addMergeTabVC(QWidget *page, const QString &title, const QString &imageName,
                       const QString &selectedImageName);
    // The text attributes of a tab title: {"foregroundColor": QColor, "font": QFont}.
    static QVariantMap attrsWithColor(const QColor &color, const QFont &font);

protected:
    // The deployment starts the mini-app SDK under this module's key.
    void registerMiniApp() override {}
    void defaultSetting() override;

private:
    void addTabControllers();
    void setUp();
    void addTabConfig();

    QPointer<QObject> m_messageButton;
    QPointer<QWidget> m_customerServiceController;
    QPointer<QWidget> m_profileController;
    QPointer<QWidget> m_mwbController;
    QPointer<QWidget> m_applyController;
    QNMergeTabBarViewModel *m_tabBarViewModel = nullptr;
    QNMergeDeploySDKViewModel *m_deploySDKViewModel = nullptr;
};

// The name the rest of the app uses for this tab bar.
using QNMWBTabBarController = QNMergeTabBarController;
