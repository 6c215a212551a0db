#pragma once
// The workbench's deployment as the main tab bar runs it, and the pages route items open:
// native pages through the mediator, mini-app pages, container apps (after the container
// sign-in) and web pages (the BI web page, with the token where the policy allows). The
// Widgets-free work lives in QNMWBDeployment, QNMWBContainerLogin and QNMWBWebAddress; this
// class only holds the page-pushing blocks.
//
// Owned by the main tab bar (its QObject parent), which sets the two blocks. Main thread.

#include "PZAppConfigRouter.h"
#include "QNBaseViewModel.h"

#include <functional>

class QNMWBContainerLogin;
class QNNavigationViewController;

class QNMergeDeploySDKViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using GetCurrentNavBlock = std::function<QNNavigationViewController *()>;
    using RouterFinishedBlock = std::function<void()>;

    static const QString kUrlErrorMessage;
    static const QString kUnavailableMessage;

    Q_INVOKABLE explicit QNMergeDeploySDKViewModel(QObject *parent = nullptr);
    ~QNMergeDeploySDKViewModel() override;

    // A new view model owned by `controller`, requesting under its request name.
    static QNMergeDeploySDKViewModel *mergeDeploySDKWithController(QObject *controller);

    // Every deployment step in order: statistics, message notice, BI web pages, mini-app SDK,
    // mini-program container, route table.
    void deploySDK();
    void deployDataBISDK();

    PZAppConfigRouter::PushBlock registerOrginPushBlock();
    PZAppConfigRouter::PushBlock registerOtherPushBlock();
    PZAppConfigRouter::PullFinishedBlock pullConfigFinishedBlock();

    // The container sign-in the container items start with (owned, same request name).
    QNMWBContainerLogin *containerLogin() const { return m_containerLogin; }

    GetCurrentNavBlock getCurrentNavBlock;
    RouterFinishedBlock getRouterFinishedBlock;

private:
    QNNavigationViewController *currentNav() const;
    void openOtherItem(quint64 implType, const PZAppConfigRouterItemPtr &item);

    QNMWBContainerLogin *m_containerLogin = nullptr;
};
