#include "ECChangeRequest.h"

#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"

#include <QJsonObject>

QString ECChangeAction::requestId()
{
    if (m_requestId.isEmpty())
        m_requestId = PZNetworkServiceManager::makeRequestId();
    return m_requestId;
}

QString ECChangeRequest::lostAnswerText()
{
    return QStringLiteral("网络异常，已刷新最新状态");
}

namespace {

PZNetworkServiceManager::FinishBlock ecChangeCompletion(ECService::Success success, ECService::Fail fail)
{
    return [success = std::move(success), fail = std::move(fail)](bool, const PZNetworkResponseModel &response) {
        if (response.succeed()) {
            if (success)
                success(response);
        } else if (fail) {
            fail(response, response.error);
        }
    };
}

QVariantMap ecChangeCommon(const QString &requestId)
{
    QVariantMap common;
    if (!requestId.isEmpty())
        common.insert(QString::fromLatin1(PZNetworkServiceManager::kRequestIdKey), requestId);
    return common;
}

} // namespace

void ECChangeRequest::postWithUrl(const QString &path, const QString &vcName, const QString &requestId,
                                  const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                                  bool autoShowErrorMessage)
{
    PZNetworkServiceManager::POST(QString::fromLatin1(ECService::ZodudBusiness), path, vcName,
                                  ECService::paramsExtent(params), ecChangeCommon(requestId), true,
                                  autoShowErrorMessage, 0,
                                  ecChangeCompletion(std::move(success), std::move(fail)));
}

void ECChangeRequest::postWithLumexorUrl(const QString &apiName, const QString &vcName, const QString &requestId,
                                         const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                                         bool autoShowErrorMessage)
{
    QVariantMap common = ecChangeCommon(requestId);
    if (!apiName.isEmpty())
        common.insert(QStringLiteral("appApiName"), apiName);
    PZNetworkServiceManager::POST(QString::fromLatin1(ECService::LumexorBusiness), QString(QLatin1String("")), vcName,
                                  ECService::paramsExtent(params), common, true, autoShowErrorMessage, 0,
                                  ecChangeCompletion(std::move(success), std::move(fail)));
}

QString ECChangeRequest::failureText(const PZNetworkResponseModel &response)
{
    if (!response.message.isEmpty())
        return response.message;
    if (!response.error.localizedDescription.isEmpty())
        return response.error.localizedDescription;
    return PZNetworkErrors::serviceErrorText();
}

void ECChangeRequest::recover(const QObject *context, const PZNetworkResponseModel &response, const Reread &reread,
                              std::function<void()> made, NotMadeBlock notMade)
{
    if (!PZNetworkServiceManager::isAnswerLost(response)) {
        if (notMade)
            notMade(QString());
        return;
    }
    const QString failure = failureText(response);
    if (!reread) {
        // Nothing to read again: the failure is told, never left unsaid.
        if (notMade)
            notMade(failure);
        return;
    }
    QPointer<const QObject> guard(context);
    reread([guard, failure, made = std::move(made), notMade = std::move(notMade)](Found found) {
        if (!guard)
            return;
        if (found == Found::Made) {
            // The page first shows what it read (and may leave); the toast tells why last, so
            // no success text of the page covers it.
            if (made)
                made();
            PZToastPresenter::makeToastWithMessage(lostAnswerText());
            return;
        }
        if (notMade)
            notMade(failure);
    });
}
