/*
 * Subscribes the application object to the storage failure notification and answers each one with
 * a three-second toast.
 */
#include "PZStorageNotice.h"

#include "PZToastPresenter.h"
#include "QNNotificationCenter.h"
#include "QNStorageFailure.h"

#include <QCoreApplication>

void PZStorageNotice::install()
{
    QObject *context = QCoreApplication::instance();
    // Without an application object nothing is registered, so call this after creating it.
    if (!context)
        return;
    auto &center = QNNotificationCenter::defaultCenter();
    const QString name = QString::fromLatin1(QNStorageFailure::kNotificationName);
    // Removed first so that a repeated install does not toast twice.
    center.removeObserver(context, name);
    center.addObserver(context, name, [](const QNNotification &) {
        PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kMessage), 3);
    });
}
