/*
 * Holds the shipping form's choices and derives its rows, request bodies and send check from them.
 * A company is set first: that outdates replies still under way, clears quota and service, and
 * picks the bill type, from which upCellType builds the rows. The service and quota queries then
 * take their bodies from that company and store their replies here. validationMessage reads the
 * same state to name what is still missing.
 */
#include "ECOrderLogisticsViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const QString kLogisticsNeedTitle = QStringLiteral("需要物流");
const QString kLogisticsNoNeedTitle = QStringLiteral("无需物流");
const QString kLogisticsCancelTitle = QStringLiteral("取消");
constexpr int kLogisticsToastType = 2;
constexpr double kLogisticsToastSeconds = 2;

// A company that is present but has an empty name or code counts as missing too, since a mapped
// record may lack either one.
bool logisticsCompanyMissing(const std::optional<ECExpressesModel> &company)
{
    return !company || company->companyName.isEmpty() || company->companyCode.isEmpty();
}

// A key whose value is absent stays out of the body.
void logisticsInsertText(QVariantMap &params, const QString &key, const QString &value)
{
    // Only a null string is left out; one that is empty but not null is still inserted.
    if (!value.isNull())
        params.insert(key, value);
}
} // namespace

ECOrderLogisticsViewModel::ECOrderLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOrderLogisticsViewModel::~ECOrderLogisticsViewModel() = default;

// The rows are rebuilt and logisticsTypeBlock runs even when the value is unchanged, so that block
// must not call this setter unconditionally.
void ECOrderLogisticsViewModel::setLogisticsbillType(quint64 type)
{
    m_logisticsbillType = type;
    upCellType();
}

void ECOrderLogisticsViewModel::setLogisticsSignType(qint64 type)
{
    m_logisticsSignType = type;
    upCellType();
}

QStringList ECOrderLogisticsViewModel::orderMenuTitles() const
{
    // An empty stored list stands for the three default titles, so setting an empty list brings
    // the defaults back.
    if (m_orderMenuTitles.isEmpty())
        return {kLogisticsNeedTitle, kLogisticsNoNeedTitle, kLogisticsCancelTitle};
    return m_orderMenuTitles;
}

// This overwrites titles given through setOrderMenuTitles, so custom ones must be set afterwards.
// With it on, "取消" sits at index 1, where "无需物流" sits otherwise, so a menu index alone does not
// tell the sign type. The current sign type is left as it is.
void ECOrderLogisticsViewModel::setIsDistribution(bool on)
{
    m_isDistribution = on;
    m_orderMenuTitles = on ? QStringList{kLogisticsNeedTitle, kLogisticsCancelTitle}
                           : QStringList{kLogisticsNeedTitle, kLogisticsNoNeedTitle, kLogisticsCancelTitle};
}

// The two numberings overlap without agreeing: a company's 2 is the form's 1. Passing a raw
// billTypeId to setLogisticsbillType would therefore show the wrong rows and run the wrong checks.
quint64 ECOrderLogisticsViewModel::billTypeForCompany(qint64 billTypeId)
{
    switch (billTypeId) {
    case ECExpressesModel::BillTypeTyped:
        return BillTypeTyped;
    case ECExpressesModel::BillTypeQuota:
        return BillTypeQuota;
    case ECExpressesModel::BillTypeElectronic:
        return BillTypeElectronic;
    default:
        return BillTypeNone;
    }
}

// Tickets are dropped first so that no reply for the previous company can fill the new one's
// state. The company must be stored before the bill type is set, because upCellType tells "no
// company" from "company of unknown type" by it. The waybill number and sender address survive the
// change.
void ECOrderLogisticsViewModel::setExpressesModel(const std::optional<ECExpressesModel> &company)
{
    m_companyRequests.drop();
    m_expressesModel = company;
    // The quota belonged to the company before.
    quantityModel.reset();
    setLogisticsbillType(company ? billTypeForCompany(company->billTypeId) : BillTypeNone);
    setServiceModel(std::nullopt);
}

// The rows do not depend on the service, so nothing is rebuilt here and logisticsTypeBlock does
// not run.
void ECOrderLogisticsViewModel::setServiceModel(const std::optional<ECExpressServiceModel> &service)
{
    m_serviceModel = service;
    servicesTitles.clear();
    if (!m_serviceModel)
        return;
    const QList<ECExpressServiceTypeModel> &types = m_serviceModel->expressServiceTypeList;
    // A choice carried in by the record is wiped, so validationMessage cannot take it for one made
    // on this form.
    m_serviceModel->selServiceType = ECExpressServiceTypeModel();
    if (types.size() == 1) {
        m_serviceModel->selServiceType = types.first();
    } else if (types.size() >= 2) {
        for (const ECExpressServiceTypeModel &type : types)
            servicesTitles << type.expressServiceName;
        // The cancel title goes last so that title i and type i stay aligned. With two types it
        // sits at index 2, which selectServiceTypeAtIndex refuses.
        servicesTitles << kLogisticsCancelTitle;
    }
}

bool ECOrderLogisticsViewModel::selectServiceTypeAtIndex(qsizetype index)
{
    // A refused index leaves the earlier choice standing.
    if (!m_serviceModel || index < 0 || index >= m_serviceModel->expressServiceTypeList.size())
        return false;
    m_serviceModel->selServiceType = m_serviceModel->expressServiceTypeList.at(index);
    return true;
}

void ECOrderLogisticsViewModel::upCellType()
{
    // The sign type outranks the bill type: 1 leaves a single row whatever the company is. The
    // bill type itself is kept, so going back to 0 brings the company's rows back.
    if (m_logisticsSignType == 1) {
        cellTypes = {DeliveryWayRow};
    } else if (m_logisticsbillType == BillTypeQuota || m_logisticsbillType == BillTypeElectronic) {
        cellTypes = {DeliveryWayRow, CourierCompanyRow, ServiceTypeRow, ShippingAddressRow};
    } else if (m_logisticsbillType == BillTypeTyped) {
        cellTypes = {DeliveryWayRow, CourierCompanyRow, CourierNumberRow};
    } else if (m_logisticsbillType == BillTypeNone && m_expressesModel) {
        // A company of a bill type this app does not know is sent with a typed number: the
        // check asks for one, so the form offers the row to enter it.
        cellTypes = {DeliveryWayRow, CourierCompanyRow, CourierNumberRow};
    } else {
        cellTypes = {DeliveryWayRow, CourierCompanyRow};
    }
    // Four rows give 200.01 without the top space and 215 with it. shoTopSpace is a plain field,
    // so changing it has no effect on the height until the next rebuild.
    viewHeitht = double(cellTypes.size()) * kRowHeight + (shoTopSpace ? kTopSpaceHeight : kNoTopSpaceHeight);
    if (logisticsTypeBlock)
        logisticsTypeBlock();
}

// Each reply that finds the object alive rebuilds the rows once before a block runs, so the form
// has its rows even when no default could be loaded.
void ECOrderLogisticsViewModel::queryDefaultExpressSuccessBlock(DataBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECOrderLogisticsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(QueryDefaultExpressApi), requestVCName(), QVariantMap(),
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonValue data = response.data;
            // The default company is sent with the shipment by its codes, the return address
            // shown as written: records of another kind, or with markup in them, are no default.
            static const QNModelShape::Needs needs{
                {}, {}, {QStringLiteral("companyInfo.companyCode"), QStringLiteral("companyInfo.channelCode"),
                         QStringLiteral("companyInfo.companyName")}};
            const QJsonObject record = data.toObject();
            // Everything is checked before anything is stored, so a bad company record also keeps
            // the address that came with it from being applied. Data that is null or absent is not
            // refused for its type; it is read as an empty record.
            if ((!data.isObject() && !data.isNull() && !data.isUndefined()) || !QNModelShape::meets(record, needs)
                || !QNModelShape::fits<ECShippAddressModel>(record.value(QStringLiteral("addressInfo")))
                || !QNModelShape::fits<ECExpressesModel>(record.value(QStringLiteral("companyInfo")))) {
                self->upCellType();
                if (errorBlock)
                    errorBlock(QStringLiteral("默认快递信息格式错误"));
                return;
            }
            const QJsonObject object = data.toObject();
            const QJsonValue address = object.value(QStringLiteral("addressInfo"));
            // Without an address object the current sender address stays.
            if (address.isObject())
                self->shippAddressModel = QNModelMapper::map<ECShippAddressModel>(address.toObject());
            const QJsonValue company = object.value(QStringLiteral("companyInfo"));
            // An empty company object means no default. Storing it would count as a company of
            // unknown type and bring up the waybill number row.
            if (company.isObject() && !company.toObject().isEmpty())
                self->setExpressesModel(QNModelMapper::map<ECExpressesModel>(company.toObject()));
            else
                self->upCellType();
            if (successBlock)
                successBlock(data);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            self->upCellType();
            if (errorBlock)
                errorBlock(response.message);
        });
}

// The two numbers are inserted even when they are zero; only the codes can be left out. Without a
// company the body is empty.
QVariantMap ECOrderLogisticsViewModel::serviceParams() const
{
    QVariantMap params;
    if (!m_expressesModel)
        return params;
    logisticsInsertText(params, QStringLiteral("companyCode"), m_expressesModel->companyCode);
    logisticsInsertText(params, QStringLiteral("channelCode"), m_expressesModel->channelCode);
    params.insert(QStringLiteral("billTypeId"), m_expressesModel->billTypeId);
    params.insert(QStringLiteral("accountId"), m_expressesModel->accountId);
    return params;
}

QVariantMap ECOrderLogisticsViewModel::quantityParams() const
{
    QVariantMap params;
    if (!m_expressesModel)
        return params;
    logisticsInsertText(params, QStringLiteral("channelCode"), m_expressesModel->channelCode);
    params.insert(QStringLiteral("accountId"), m_expressesModel->accountId);
    return params;
}

// The lambda's bare this is used only inside queryForCompany's reply handler, after its check that
// the object still exists. Going through setServiceModel also fills the menu titles and settles a
// single type.
void ECOrderLogisticsViewModel::queryExpressServiceSuccessBlock(DataBlock successBlock, MessageBlock errorBlock)
{
    queryForCompany(
        QueryExpressServiceApi, serviceParams(), QStringLiteral("服务类型数据格式错误"), ECExpressServiceModel::staticMetaObject,
        [this](const QJsonObject &data) { setServiceModel(QNModelMapper::map<ECExpressServiceModel>(data)); },
        std::move(successBlock), std::move(errorBlock));
}

// Storing the quota changes no rows; it only matters to validationMessage, and there only for the
// quota bill type.
void ECOrderLogisticsViewModel::queryExpressQuantitySuccessBlock(DataBlock successBlock, MessageBlock errorBlock)
{
    queryForCompany(
        QueryExpressQuantityApi, quantityParams(), QStringLiteral("单号剩余量数据格式错误"), ECExpressQuantityModel::staticMetaObject,
        [this](const QJsonObject &data) { quantityModel = QNModelMapper::map<ECExpressQuantityModel>(data); },
        std::move(successBlock), std::move(errorBlock));
}

// model is captured by reference and read when the reply arrives, so it has to outlive the call;
// the callers pass static meta-objects.
void ECOrderLogisticsViewModel::queryForCompany(const char *api, const QVariantMap &params, const QString &formatError,
                                                const QMetaObject &model, std::function<void(const QJsonObject &data)> apply,
                                                DataBlock successBlock, MessageBlock errorBlock)
{
    QPointer<ECOrderLogisticsViewModel> self(this);
    // This takes the current ticket, not a new one, so the service and quota queries of one
    // company can run side by side without outdating each other. Only a change of company does
    // that.
    const QNLatestRequest::Ticket generation = m_companyRequests.current();
    ECService::postWithLumexorUrl(
        QString::fromLatin1(api), requestVCName(), params,
        [self, generation, formatError, &model, apply, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A reply for an earlier company calls neither block, so a caller must not count on
            // one of them to end a waiting state.
            if (!self || !generation.isLatest())
                return;
            // A record of another kind would read as no service or no waybills left.
            if (!response.data.isObject() || !QNModelShape::fits(response.data.toObject(), model)) {
                if (errorBlock)
                    errorBlock(formatError);
                return;
            }
            // The state is updated before the success block runs, so the block can already read
            // the new service or quota.
            apply(response.data.toObject());
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

// Problems are reported in the order the rows are shown, with the quota last.
QString ECOrderLogisticsViewModel::validationMessage() const
{
    // Any sign type other than 0 skips all checks, since company, number and address are only
    // asked for when goods are sent by courier.
    if (m_logisticsSignType != 0)
        return QString();
    switch (m_logisticsbillType) {
    // A company of unknown type ends up here with BillTypeNone and needs a typed number like
    // BillTypeTyped; with no company the first check already answers.
    case BillTypeNone:
    case BillTypeTyped:
        if (logisticsCompanyMissing(m_expressesModel))
            return QStringLiteral("请选择快递公司");
        if (sacnNo.isEmpty())
            return QStringLiteral("请输入快递单号");
        return QString();
    case BillTypeQuota:
    case BillTypeElectronic:
        if (logisticsCompanyMissing(m_expressesModel))
            return QStringLiteral("请选择快递公司");
        // selServiceType exists even when nothing is chosen, so an empty name is the sign of an
        // open choice, as after a service with two types arrives.
        if (!m_serviceModel || m_serviceModel->selServiceType.expressServiceName.isEmpty())
            return QStringLiteral("请选择服务类型");
        if (shippAddressModel.address.isEmpty())
            return QStringLiteral("请选择发货地址");
        // A quota that is used up (or was never read) issues no number.
        if (m_logisticsbillType == BillTypeQuota && (!quantityModel || quantityModel->quantity <= 0))
            return QStringLiteral("单号剩余量0");
        return QString();
    default:
        return QString();
    }
}

bool ECOrderLogisticsViewModel::valiuelogisticsSign() const
{
    const QString message = validationMessage();
    if (message.isEmpty())
        return true;
    QNSVP::showSVPWithType(kLogisticsToastType, message, kLogisticsToastSeconds, true, nullptr);
    return false;
}

QString ECOrderLogisticsViewModel::editedSacnNo(const QString &current, qsizetype location, qsizetype length,
                                                const QString &replacement, bool *cut)
{
    // The start is clamped first because the removable length depends on it. Location 50 in a text
    // of 30 becomes 30 with nothing to remove, so the replacement is appended.
    const qsizetype start = qBound<qsizetype>(0, location, current.size());
    const qsizetype removed = qBound<qsizetype>(0, length, current.size() - start);
    // For a text of 30 with 2 units replaced by 6, room is 32 - 28 = 4, so four units go in and
    // the result is 32 long. A current text already over the limit makes room negative; then
    // nothing is inserted and the existing text is not shortened.
    const qsizetype room = kSacnNoMaxLength - (current.size() - removed);
    QString inserted = replacement;
    bool wasCut = false;
    if (inserted.size() > room) {
        wasCut = true;
        qsizetype keep = qMax<qsizetype>(0, room);
        // Half a character is no character.
        if (keep > 0 && inserted.at(keep - 1).isHighSurrogate())
            --keep;
        inserted.truncate(keep);
    }
    if (cut)
        *cut = wasCut;
    QString result = current;
    result.replace(start, removed, inserted);
    return result;
}

#include "moc_ECOrderLogisticsViewModel.cpp"
