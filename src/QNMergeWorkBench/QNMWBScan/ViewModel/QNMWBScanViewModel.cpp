#include "QNMWBScanViewModel.h"

#include "PZToastPresenter.h"
#include "QNAppConfigRouterHelper.h"
#include "QNClock.h"
#include "QNMWBService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const char *const kScanTypesUnreadable = "扫码类型数据有误，请稍后重试";
const char *const kScanAnswerUnreadable = "扫码结果数据有误，请稍后重试";
// Every type is a cell of the strip: a list far beyond the platform's few scan types would
// build a strip that stalls the camera page, so it is not read either.
constexpr qsizetype kMaxScanTypes = 100;

// Each type is its title and its key; the key goes back with every code, so it is a plain text.
bool scanTypesReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("tabList"), QStringLiteral("tabList.entryName"), QStringLiteral("tabList.entryKey")},
        {QStringLiteral("tabList.manualInput")},
        {QStringLiteral("tabList.entryKey")}};
    return data.toObject().value(QStringLiteral("tabList")).toArray().size() <= kMaxScanTypes
           && QNModelShape::readableRows<QNMWBScanTypeModel>(data, QStringLiteral("tabList"), needs);
}

// The route a code opens: there, and an address rather than markup.
bool scanAnswerReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{{QStringLiteral("router")}, {}, {QStringLiteral("router")}};
    return QNModelShape::readable<QNMWBScanResponseModel>(data, needs);
}
} // namespace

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
            // Types it cannot read are told; the camera still scans without a type.
            if (!scanTypesReadable(response.data)) {
                PZToastPresenter::makeToastWithMessage(QString::fromUtf8(kScanTypesUnreadable));
                if (errorBlock)
                    errorBlock(false, QString::fromUtf8(kScanTypesUnreadable));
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
            // An answer without a readable route opens nothing.
            if (!scanAnswerReadable(response.data)) {
                if (errorBlock)
                    errorBlock(false, QString::fromUtf8(kScanAnswerUnreadable));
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
