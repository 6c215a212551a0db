#include "ECApptDisposeViewModel.h"

#include "QNMoney.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QMetaType>
#include <QPointer>

ECApptDisposeViewModel::ECApptDisposeViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

void ECApptDisposeViewModel::postDealWithBook(const QString &vcName, const QVariantMap &params, const QObject *guard,
                                              Block successBlock, Block failBlock)
{
    QPointer<const QObject> alive(guard);
    ECChangeRequest::postWithUrl(
        kDealWithBookPath, vcName, params,
        [alive, successBlock, failBlock](const PZNetworkResponseModel &response) {
            if (!alive)
                return;
            // Only a data object saying so counts as saved: an answer without it, or with it
            // false, saved nothing.
            QVariant saved(false);
            const bool read = response.data.isObject()
                && QNModelMapper::convert(response.data.toObject().value(QStringLiteral("isSucceed")),
                                          QMetaType::fromType<bool>(), saved);
            if (read && saved.toBool()) {
                if (successBlock)
                    successBlock();
            } else if (failBlock) {
                failBlock();
            }
        },
        [alive, failBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (alive && failBlock)
                failBlock();
        });
}

void ECApptDisposeViewModel::post(QVariantMap params, Block successBlock, Block failBlock)
{
    params.insert(QStringLiteral("reserveOrderId"), reserveOrderId);
    postDealWithBook(requestVCName(), params, this, std::move(successBlock), std::move(failBlock));
}

void ECApptDisposeViewModel::notTSSuccessBlock(Block successBlock, Block failBlock)
{
    post({{QStringLiteral("status"), 1}}, std::move(successBlock), std::move(failBlock));
}

void ECApptDisposeViewModel::allreadyTSNotSpendSuccessBlock(Block successBlock, Block failBlock)
{
    post({{QStringLiteral("status"), 2}, {QStringLiteral("consumeType"), 1}}, std::move(successBlock),
         std::move(failBlock));
}

void ECApptDisposeViewModel::allreadyTSSpendingAmount(const QString &amount, Block successBlock, Block failBlock)
{
    const std::optional<QNMoney> money = QNMoney::fromText(amount);
    if (!money) {
        if (failBlock)
            failBlock();
        return;
    }
    post({{QStringLiteral("status"), 2},
          {QStringLiteral("consumeType"), 3},
          {QStringLiteral("consumeAmount"), money->toAmount()}},
         std::move(successBlock), std::move(failBlock));
}

#include "moc_ECApptDisposeViewModel.cpp"
