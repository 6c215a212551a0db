#include "ECVerificationHomeViewModel.h"

#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>
#include <memory>

ECVerificationHomeViewModel::ECVerificationHomeViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

QString ECVerificationHomeViewModel::failureMessage(const PZNetworkResponseModel &response, const PZNetworkError &error)
{
    if (!response.message.trimmed().isEmpty())
        return response.message;
    if (!error.localizedDescription.trimmed().isEmpty())
        return error.localizedDescription;
    return QStringLiteral("网络异常，请稍后重试");
}

void ECVerificationHomeViewModel::checkConsumeCouponSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECVerificationHomeViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(kCheckPath), requestVCName(), true, false, {{QStringLiteral("code"), code}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The code's description: its label and value pairs (none is a code described by
            // nothing), each a label at least. No description would offer "核销" for a code the
            // answer does not hold.
            static const QNModelShape::Needs row{{QStringLiteral("key")}, {}, {}};
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("keyValues"));
            const QJsonArray list = rows.toArray();
            // Labels without a single value describe no coupon: a value may be left out where it
            // is empty, not everywhere.
            const bool described = list.isEmpty() || std::any_of(list.begin(), list.end(), [](const QJsonValue &each) {
                return !QNJsonRead::absent(each.toObject().value(QStringLiteral("value")));
            });
            // A coupon is described in a handful of rows; thousands are no description, and
            // each would be a row built under a live "核销".
            constexpr qsizetype kMostRows = 500;
            const bool readable = response.data.isObject() && described && list.size() <= kMostRows
                && QNModelShape::optionalRecordsFit<QNCommonCellModel>(rows, row);
            const auto model = ECCouponVerificationModel::fromData(response.data);
            if (!model || !readable) {
                if (errorBlock)
                    errorBlock(QStringLiteral("券码信息格式有误，请稍后重试"));
                return;
            }
            self->m_sections = ECCouponVerificationModel::sections(model->keyValues);
            if (successBlock)
                successBlock(QVariant());
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(failureMessage(response, error));
        });
}

void ECVerificationHomeViewModel::checkConsumeCouponSuccessBlock(SectionsBlock successBlock, ErrorBlock errorBlock,
                                                                 const void *viewModelVC, const QString &code)
{
    std::shared_ptr<ECVerificationHomeViewModel> model = viewModelWithVC<ECVerificationHomeViewModel>(viewModelVC);
    model->code = code;
    // The callbacks hold the view model until one of them has run; then it goes.
    auto holder = std::make_shared<std::shared_ptr<ECVerificationHomeViewModel>>(model);
    model->checkConsumeCouponSuccessBlock(
        [holder, successBlock](const QVariant &) {
            const auto keep = *holder;
            holder->reset();
            if (keep && successBlock)
                successBlock(keep->dataSections());
        },
        [holder, errorBlock](const QString &message) {
            const auto keep = *holder;
            holder->reset();
            if (errorBlock)
                errorBlock(message);
        });
}

#include "moc_ECVerificationHomeViewModel.cpp"
