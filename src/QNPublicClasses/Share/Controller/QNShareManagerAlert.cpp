// The share manager's album permission and its settings prompt. They live with the interface
// because the prompt is an overlay alert; the rest of the manager is in the core library.

#include "QNShareManager.h"

#include "PZAlertController.h"
#include "PZSystemAuthority.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

// Answers through block at once when the permission is already settled, or when the user has
// replied if it was never asked. A limited grant counts as permission. A refusal given in the
// system request reports false without the settings prompt, which appears only for a status
// already denied or restricted. An empty block is accepted, and the prompt still appears.
void QNShareManager::isCanVisitPhotoLibrary(std::function<void(bool)> block)
{
    switch (PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(PZAuthorizationType::album)) {
    case PZAuthorizationStatus::authorized:
    case PZAuthorizationStatus::limited:
        if (block)
            block(true);
        return;
    case PZAuthorizationStatus::restricted:
    case PZAuthorizationStatus::denied:
        showAlert();
        if (block)
            block(false);
        return;
    case PZAuthorizationStatus::notDetermined:
        // The request may finish after this method has returned, so the lambda holds its own copy
        // of block.
        PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(
            PZAuthorizationType::album, [block](bool granted) {
                if (block)
                    block(granted);
            });
        return;
    }
}

void QNShareManager::showAlert()
{
    auto present = [this] {
        showAlertWithmessage(QStringLiteral("请您设置允许APP使用相册服务\n设置>隐私>相册"), nullptr);
    };
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // A blocking queued call to the current thread would deadlock, so the GUI thread calls present
    // directly. Other threads wait until it has run, which also keeps the captured this in use
    // only during the call.
    if (QThread::currentThread() == app->thread())
        present();
    else
        QMetaObject::invokeMethod(app, present, Qt::BlockingQueuedConnection);
}

void QNShareManager::showAlertWithmessage(const QString &message, std::function<void(int)> actionBlock)
{
    // The confirm button reports 1 before the system settings open, and every other index reports
    // 0.
    PZAlertController::alertWithTitle(QStringLiteral("温馨提示"), message, QStringLiteral("取消"),
                                      QStringLiteral("立即开启"), [actionBlock](PZButton *, int index) {
                                          if (index == PZAlertController::sureActionIndex) {
                                              if (actionBlock)
                                                  actionBlock(1);
                                              PZSystemAuthority::goToAppSystemSettingWithCompletionHandler(nullptr);
                                              return;
                                          }
                                          if (actionBlock)
                                              actionBlock(0);
                                      });
}
