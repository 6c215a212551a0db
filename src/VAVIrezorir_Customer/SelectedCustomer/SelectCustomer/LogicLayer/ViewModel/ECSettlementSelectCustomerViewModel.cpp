#include "ECSettlementSelectCustomerViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace {
// A JSON flag as the server may send it: a boolean, a number or its text.
bool scvmFlag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = QNModelMapper::textOf(value).trimmed().toLower();
    return text == QLatin1String("1") || text == QLatin1String("true");
}
} // namespace

ECSettlementSelectCustomerViewModel::ECSettlementSelectCustomerViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECSettlementSelectCustomerViewModel::~ECSettlementSelectCustomerViewModel() = default;

QVariant ECSettlementSelectCustomerViewModel::selectedCustomerValue() const
{
    return selectedCustomer ? QVariant::fromValue(*selectedCustomer) : QVariant();
}

void ECSettlementSelectCustomerViewModel::setSelectedCustomerValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<ECSettlementSelectCustomerModel>())
        selectedCustomer = value.value<ECSettlementSelectCustomerModel>();
    else
        selectedCustomer.reset();
}

QString ECSettlementSelectCustomerViewModel::refusalWord(int scene)
{
    return scene == 2 ? QStringLiteral("下单") : QStringLiteral("充值");
}

qint64 ECSettlementSelectCustomerViewModel::statusForErrorType(qint64 errorType)
{
    if (errorType == 0)
        return StatusSelectable;
    if (errorType == 2)
        return StatusOpenMember;
    return StatusNone;
}

QString ECSettlementSelectCustomerViewModel::reasonForErrorType(qint64 errorType, int scene)
{
    const QString word = refusalWord(scene);
    switch (errorType) {
    case 0:
        return {};
    case 1:
        return QStringLiteral("该客户不存在, 不能") + word;
    case 2:
        return QStringLiteral("该客户不是会员，开通会员后可继续") + word;
    case 3:
        return QStringLiteral("缺少手机号，不能") + word;
    case 4:
        return QStringLiteral("用户被冻结，不能") + word;
    default:
        return QStringLiteral("功能没开放，不能") + word;
    }
}

void ECSettlementSelectCustomerViewModel::apply(const ECSettlementSelectCustomerModel &customer,
                                                const std::optional<ECSettlementGuideInfoModel> &guide, qint64 status,
                                                const QString &reason)
{
    selectedCustomer = customer;
    guideInfo = guide;
    resultStatus = status;
    unableUseReason = reason;
}

void ECSettlementSelectCustomerViewModel::queryCustomerWithPhone(const QString &phone, qint64 customerWid,
                                                                 CustomerSuccess success, MessageFailure failure)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QVariantMap params{{QStringLiteral("searchType"), 1}};
    if (!phone.isEmpty())
        params.insert(QStringLiteral("mobileNo"), phone);
    if (customerWid > 0)
        params.insert(QStringLiteral("searchWid"), customerWid);
    QPointer<ECSettlementSelectCustomerViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SampleUserInfoApi), requestVCName(), params, false,
        [self, generation, success, failure](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A customer of its kinds (its id a number) or nobody (the server says so with null
            // or by refusing); any other answer is told. An answer without "data", or a record
            // without the customer's id, is no answer that nobody has the number: it must not
            // offer to open a membership for a customer who may be there.
            static const QNModelShape::Needs needs{{QStringLiteral("wid")}, {QStringLiteral("wid")}, {}};
            if (response.data.isUndefined() || !QNModelShape::fits<ECSettlementSelectCustomerModel>(response.data)
                || (response.data.isObject() && !QNModelShape::meets(response.data.toObject(), needs))) {
                if (failure)
                    failure(QStringLiteral("客户信息数据有误，请稍后重试"));
                return;
            }
            const QJsonObject data = response.data.toObject();
            const auto customer = QNModelMapper::map<ECSettlementSelectCustomerModel>(data);
            // An answer without a customer is nobody found, never a customer with wid 0.
            if (customer.wid <= 0) {
                if (failure)
                    failure(QString());
                return;
            }
            std::optional<ECSettlementGuideInfoModel> guide;
            if (scvmFlag(data.value(QStringLiteral("bindGuide")))) {
                ECSettlementGuideInfoModel bound;
                bound.setGuideWid(customer.guideWid);
                bound.setGuideName(customer.guideName);
                guide = bound;
            }
            self->checkStatus(customer, guide, generation, success, failure);
        },
        [self, generation, failure](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (!failure)
                return;
            // The server's refusal is nobody found. An answer that never came or could not be
            // read says nothing of the number: it is told, never offered as a membership to open.
            if (PZNetworkServiceManager::isAnswerLost(response))
                failure(response.message.trimmed().isEmpty() ? PZNetworkErrors::serviceErrorText() : response.message);
            else
                failure(QString());
        });
}

void ECSettlementSelectCustomerViewModel::checkCustomerStatusWithModel(
    const std::optional<ECSettlementSelectCustomerModel> &customer, CustomerSuccess success, MessageFailure failure)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    if (!customer) {
        QMetaObject::invokeMethod(
            this, [failure] { if (failure) failure(QString()); }, Qt::QueuedConnection);
        return;
    }
    checkStatus(*customer, guideInfo, generation, std::move(success), std::move(failure));
}

void ECSettlementSelectCustomerViewModel::checkStatus(const ECSettlementSelectCustomerModel &customer,
                                                      const std::optional<ECSettlementGuideInfoModel> &guide,
                                                      const QNLatestRequest::Ticket &generation, CustomerSuccess success, MessageFailure failure)
{
    QPointer<ECSettlementSelectCustomerViewModel> self(this);
    if (sourceType == -1) {
        // Consume settlement serves anybody found; the answer still arrives on the next turn.
        QMetaObject::invokeMethod(
            this,
            [self, customer, guide, generation, success] {
                if (!self || !generation.isLatest())
                    return;
                self->apply(customer, guide, StatusSelectable, QString());
                if (success)
                    success(customer);
            },
            Qt::QueuedConnection);
        return;
    }
    const int scene = this->scene();
    const QVariantMap params{{QStringLiteral("customerWid"), customer.wid}, {QStringLiteral("scene"), scene}};
    // answer unjudged: its one field, errorType, admits the customer only as a number the check knows
    ECService::postWithLumexorUrl(
        QString::fromLatin1(StatusCheckApi), requestVCName(), params, true,
        [self, customer, guide, generation, scene, success](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue raw = response.data.toObject().value(QStringLiteral("errorType"));
            qint64 errorType = 0;
            if (!raw.isUndefined() && !raw.isNull()) {
                bool ok = false;
                errorType = QNModelMapper::textOf(raw).trimmed().toLongLong(&ok);
                // Something that is no number refuses the customer rather than admitting him.
                if (!ok)
                    errorType = -1;
            }
            // A refusal is an answer: the customer shows, with the reason.
            self->apply(customer, guide, statusForErrorType(errorType), reasonForErrorType(errorType, scene));
            if (success)
                success(customer);
        },
        [self, generation, failure](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (failure)
                failure(QString());
        });
}

void ECSettlementSelectCustomerViewModel::getChannelQRCodeForScanWithCompletion(CodesCompletion completion)
{
    const QVariantMap params{{QStringLiteral("scene"), 1}, {QStringLiteral("genSource"), 2}};
    QPointer<ECSettlementSelectCustomerViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ScanCodesApi), requestVCName(), params, true,
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The codes' addresses are texts or nothing: anything else gives no codes to show.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("appletUrl"), QStringLiteral("publicAccountUrl")}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                if (completion)
                    completion(std::nullopt);
                return;
            }
            const QJsonObject data = response.data.toObject();
            QStringList addresses;
            for (const char *key : {"appletUrl", "publicAccountUrl"}) {
                const QString address = QNModelMapper::textOf(data.value(QLatin1String(key))).trimmed();
                if (!address.isEmpty())
                    addresses << address;
            }
            if (completion)
                completion(addresses);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(std::nullopt);
        });
}

#include "moc_ECSettlementSelectCustomerViewModel.cpp"
