#include "ECCodeCustomerViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

#include <memory>

namespace {
const QString kCodeCustomerNotFound = QStringLiteral("未查询到该客户");
} // namespace

ECCodeCustomerViewModel::ECCodeCustomerViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECCodeCustomerViewModel::~ECCodeCustomerViewModel() = default;

QVariantMap ECCodeCustomerViewModel::queryParams() const
{
    QVariantMap params{{QStringLiteral("searchWid"), QrCode}};
    if (searchType == 2)
        params.insert(QStringLiteral("searchType"), 1);
    return params;
}

void ECCodeCustomerViewModel::queryCustomerInfo(MessageError errorBlock, TextSuccess successBlock)
{
    QPointer<ECCodeCustomerViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SampleUserInfoApi), requestVCName(), queryParams(),
        [self, errorBlock, successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A customer whose id is no number, or whose words carry markup, is no customer read:
            // told as such, not as "not found".
            static const QNModelShape::Needs needs{{}, {QStringLiteral("wid")},
                                                   {QStringLiteral("nickname"), QStringLiteral("guideName")}};
            if (response.data.isObject() && !QNModelShape::meets(response.data.toObject(), needs)) {
                if (errorBlock)
                    errorBlock(QStringLiteral("客户信息数据有误，请稍后重试"));
                return;
            }
            const QJsonObject data = response.data.toObject();
            bool ok = false;
            const qint64 wid = QNModelMapper::textOf(data.value(QStringLiteral("wid"))).toLongLong(&ok);
            // Success without a customer would hand wid 0 on as if someone was found.
            if (!ok || wid <= 0) {
                if (errorBlock)
                    errorBlock(kCodeCustomerNotFound);
                return;
            }
            self->codeCustomerWid = wid;
            self->codeCustomerNickname = QNModelMapper::textOf(data.value(QStringLiteral("nickname")));
            const QJsonValue bound = data.value(QStringLiteral("bindGuide"));
            self->bindGuide = bound.isBool() ? bound.toBool() : QNModelMapper::textOf(bound) == QLatin1String("1");
            self->guideWid = self->bindGuide ? QNModelMapper::textOf(data.value(QStringLiteral("guideWid"))) : QString();
            self->guideName = self->bindGuide ? QNModelMapper::textOf(data.value(QStringLiteral("guideName"))) : QString();
            if (successBlock)
                successBlock(QString::number(wid));
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            if (errorBlock)
                errorBlock(response.message.isEmpty() ? kCodeCustomerNotFound : response.message);
        });
}

void ECCodeCustomerViewModel::queryCustomerInfoSuccessBlock(WidSuccess successBlock, MessageError errorBlock,
                                                            const void *viewModelVC, const QString &code, quint64 searchType)
{
    // Kept alive by the answer's callbacks alone, released with the last of them.
    std::shared_ptr<ECCodeCustomerViewModel> viewModel = viewModelWithVC<ECCodeCustomerViewModel>(viewModelVC);
    viewModel->QrCode = code;
    viewModel->searchType = searchType;
    ECCodeCustomerViewModel *raw = viewModel.get();
    raw->queryCustomerInfo(
        [viewModel, errorBlock](const QString &message) mutable {
            if (errorBlock)
                errorBlock(message);
            viewModel.reset();
        },
        [viewModel, successBlock](const QString &) mutable {
            if (successBlock)
                successBlock(viewModel->codeCustomerWid);
            viewModel.reset();
        });
}

#include "moc_ECCodeCustomerViewModel.cpp"
