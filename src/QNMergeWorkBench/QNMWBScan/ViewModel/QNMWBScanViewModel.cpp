#include "QNMWBScanViewModel.h"

#include "PZToastPresenter.h"
#include "QNAppConfigRouterHelper.h"
#include "QNClock.h"
#include "QNMWBService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

QNMWBScanViewModel::QNMWBScanViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void QNMWBScanViewModel::requestScanTypeWithSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<QNMWBScanViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kScanTabListApiName), requestVCName(), QVariantMap(),
        [self, successBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!success) {
                if (errorBlock)
                    errorBlock(false, response.message);
                return;
            }
            self->m_recordTypes = QNModelMapper::mapList<QNMWBScanTypeModel>(
                response.data.toObject().value(QStringLiteral("tabList")).toArray());
            if (!self->m_recordTypes.isEmpty())
                self->m_recordTypes.first().setIsSelected(true);
            if (successBlock)
                successBlock(nullptr);
        });
}

void QNMWBScanViewModel::requestCode(const QString &code, bool isAuto, SuccessBlock successBlock, ErrorBlock errorBlock)
{
    requestCode(code, isAuto, m_selectedModel ? m_selectedModel->scanTypeStr : QString(), std::move(successBlock),
                std::move(errorBlock));
}

void QNMWBScanViewModel::requestCode(const QString &code, bool isAuto, const QString &entryKey,
                                     SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QVariantMap params;
    if (!entryKey.isNull())
        params.insert(QStringLiteral("entryKey"), entryKey);
    params.insert(QStringLiteral("code"), code);
    params.insert(QStringLiteral("codeSource"), QString::fromLatin1(isAuto ? kCodeSourceAuto : kCodeSourceManual));
    params.insert(QStringLiteral("timestamp"), QString::number(QNClock::nowMs()));
    QPointer<QNMWBScanViewModel> self(this);
    QNMWBService::postWithApiName(
        QString::fromLatin1(kAggregationScanApiName), requestVCName(), false, params,
        [self, successBlock, errorBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!success) {
                if (errorBlock)
                    errorBlock(judgingShowAlert(response.errcode), response.message);
                return;
            }
            self->m_respModel = QNModelMapper::map<QNMWBScanResponseModel>(response.data.toObject());
            if (successBlock)
                successBlock(&self->m_respModel);
        });
}

bool QNMWBScanViewModel::judgingShowAlert(const QString &errorCode)
{
    // An empty code is a trailing part of every text: it must not turn every failure into an alert.
    if (errorCode.isEmpty())
        return false;
    static const char *const kAlertCodes[] = {"001460110021007", "001460110021002", "001460110021003"};
    for (const char *listed : kAlertCodes)
        if (QString::fromLatin1(listed).endsWith(errorCode))
            return true;
    return false;
}

void QNMWBScanViewModel::openResponseRoute(std::function<void()> finished)
{
    const QVariantMap params{{QStringLiteral("scanProperties"), m_respModel.properties}};
    QNAppConfigRouterHelper::routerForChangeKeysWithPath(
        m_respModel.router, params, true,
        [finished = std::move(finished)](bool success, const PZAppConfigRouterItemPtr &, const QString &message) {
            if (finished)
                finished();
            if (!success)
                PZToastPresenter::makeToastWithMessage(message);
        });
}

#include "moc_QNMWBScanViewModel.cpp"
