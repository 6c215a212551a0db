/*
 * Maps two fixed tabs into tabList and then reports back through the event loop, without a network
 * request.
 */
#include "ECGuideTaskCustomerPageViewModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGuideTaskCustomerPageViewModel::ECGuideTaskCustomerPageViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECGuideTaskCustomerPageViewModel::loadTabsWithSuccess(std::function<void()> success)
{
    const QJsonObject answer{
        {QStringLiteral("data"),
         QJsonArray{QJsonObject{{QStringLiteral("status"), 0}, {QStringLiteral("statusDesc"), QStringLiteral("待访客户")}},
                    QJsonObject{{QStringLiteral("status"), 1}, {QStringLiteral("statusDesc"), QStringLiteral("已访客户")}}}}};
    // tabList is filled before this method returns and only the success block is queued, so a
    // caller may read the tabs at once but must not expect the block during the call.
    tabList = QNModelMapper::mapList<ECGuideTaskCustomerPageModel>(answer.value(QStringLiteral("data")).toArray());
    QPointer<ECGuideTaskCustomerPageViewModel> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, success] {
            if (self && success)
                success();
        },
        Qt::QueuedConnection);
}

#include "moc_ECGuideTaskCustomerPageViewModel.cpp"
