#pragma once
// The e-commerce module's root screen after sign-in: the workbench (the merchant's, or the
// shopping guide's), for a guide the apps page, the customer-service page except in scene 6,
// and the user's own page. The tabs are built once, when the tab bar is made; a change of scene
// or role shows only in a new tab bar. Owns its pages through their navigation stacks and keeps
// the message button (never shown by the tab bar itself). GUI thread.

#include "QNTabBarViewController.h"

#include <QPointer>
#include <QVariantMap>

class ECMainTabBarController : public QNTabBarViewController
{
    Q_OBJECT
public:
    static constexpr const char *kMerchantWorkBenchPage = "ECWorkBenchViewController";
    static constexpr const char *kGuideWorkBenchPage = "ECGuideWorkBenchViewController";
    static constexpr const char *kAppsPage = "ZODudListViewController";

    // Reads "imVC", "profileController" and "messageButton" (QObject pointers); other keys are
    // ignored.
    explicit ECMainTabBarController(const QVariantMap &params = QVariantMap(), QWidget *parent = nullptr);
    ~ECMainTabBarController() override;

    QWidget *imVC() const { return m_imVC; }
    QWidget *profileController() const { return m_profileController; }
    QObject *messageButton() const { return m_messageButton; }

    // Makes a new e-commerce tab bar (with the current one's "imVC", "profileController" and
    // "messageButton") the key window's root; the old one, with its pages, is deleted later so
    // the caller's step still finishes. Nothing when the root is not an e-commerce tab bar.
    static bool reloadRootTabBar();

    void addSubAllChildVcs();
    // Selects "我的" and lets the user's page open the account and store selection.
    void performSelectProfileController();

private:
    void didSelectViewController(int index);

    QPointer<QWidget> m_imVC;
    QPointer<QWidget> m_profileController;
    QPointer<QObject> m_messageButton;
};
