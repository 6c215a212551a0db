/*
 * Holds the address form and runs its gateway requests. Recognised text and the division of a
 * coordinate both go through mergeReply() into addressModel, and reloadData() then rebuilds the
 * rows from it. Rows hold copies, so a change to addressModel or phoneAreaCodeModel shows in them
 * only after another reloadData(). All requests go through post(), which folds the transport
 * result and the service's own result into one flag. Callbacks that touch this object hold a
 * QPointer and end without calling finish once it is gone; save and search need only what they
 * captured.
 */
#include "QNShippingAddressAddViewModel.h"

#include "PZToastPresenter.h"

#include "QNModelShape.h"

#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

namespace {
const QString kAddressBusiness = QStringLiteral("lumexor");
const QString kAddressSaveApi = QStringLiteral("OSUserInfo.address.saveDeliveryAddressForB");
const QString kAddressIdentifyApi = QStringLiteral("OSUserInfo.address.identifyAddress");
const QString kAddressDivisionApi = QStringLiteral("OSUserInfo.address.queryDivisionByLocation");
const QString kAddressSearchApi = QStringLiteral("OSUserInfo.address.searchAddress");
const QString kAddressAreaCodeApi = QStringLiteral("OSUserInfo.address.queryPhoneAreaCode");
constexpr int kAddressSearchPageSize = 10;
} // namespace

// The default area code is set before reloadData(), because the phone row copies displayName while
// it is being built.
QNShippingAddressAddViewModel::QNShippingAddressAddViewModel(QObject *parent) : QNBaseViewModel(parent)
{
    phoneAreaCodeModel.zone = QStringLiteral("0086");
    phoneAreaCodeModel.zoneName = QStringLiteral("中国大陆");
    phoneAreaCodeModel.displayName = QStringLiteral("+86");
    phoneAreaCodeModel.regionCode = QStringLiteral("CN");
    reloadData();
}

QString QNShippingAddressAddViewModel::regionText(const QNShippingAddressModel &a)
{
    QStringList parts;
    // A province equal to its city would read twice: "北京市", "北京市", "朝阳区" gives "北京市 朝阳区", while
    // "浙江省", "杭州市", "西湖区" gives all three. Without a city the province is left out as well.
    if (!a.provinceName.isEmpty() && !a.cityName.isEmpty() && a.provinceName != a.cityName)
        parts << a.provinceName;
    for (const QString *name : {&a.cityName, &a.districtName, &a.areaName}) {
        if (!name->isEmpty())
            parts << *name;
    }
    return parts.join(QLatin1Char(' '));
}

// Makes new row objects on each call and replaces sections whole, so a row pointer taken earlier
// no longer belongs to the page's data. Text written into a row's content is not carried back to
// addressModel and is lost here.
void QNShippingAddressAddViewModel::reloadData()
{
    QList<QNShippingAddressAddTVCellModelPtr> rows;
    // Types 5 to 7 hide their bottom line; each of them stands alone in its section below.
    for (quint64 type = 0; type <= 7; ++type)
        rows << QNShippingAddressAddTVCellModel::cellModeWithType(type, type >= 5);
    rows[0]->content = addressModel.name;
    rows[1]->content = addressModel.phone;
    rows[1]->subTitle = phoneAreaCodeModel.displayName;
    rows[2]->content = regionText(addressModel);
    rows[3]->content = addressModel.address;
    rows[4]->content = addressModel.houseNumber;
    rows[5]->content = addressModel.postalCode;
    // Brings whatever spelling the record holds to the switch's two values: "Y" or "true" becomes
    // "1", an absent isDefault becomes "0".
    rows[7]->value = addressModel.isDefaultAddress() ? QStringLiteral("1") : QStringLiteral("0");
    // The position on the page differs from the type: the postal code, type 5, is row 0 of section
    // 1, and the default switch, type 7, is row 0 of section 3.
    sections = {{rows[0], rows[1], rows[2], rows[3], rows[4]}, {rows[5]}, {rows[6]}, {rows[7]}};
}

// The block runs before this call returns, so the caller must be ready for its completion by then.
void QNShippingAddressAddViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock)
{
    if (completeBlock)
        completeBlock(true);
}

// Here done is called without a null check, so it must hold a function; the finish blocks of the
// public methods may be empty and are tested there.
void QNShippingAddressAddViewModel::post(const QString &apiName, const QVariantMap &params,
                                         std::function<void(bool, const PZNetworkResponseModel &)> done)
{
    PZNetworkServiceManager::POST(kAddressBusiness, QString(), requestVCName(), params,
                                  {{QStringLiteral("appApiName"), apiName}}, true, false, 0,
                                  [done = std::move(done)](bool succeed, const PZNetworkResponseModel &response) {
                                      // A delivered answer can still be a refusal by the service,
                                      // so both results must hold before a caller sees true. The
                                      // response is handed on in either case, for its message.
                                      done(succeed && response.succeed(), response);
                                  });
}

// Merges key by key, with the reply winning. With name "张三" in the form, a reply holding just
// cityName "杭州市" leaves the name and sets the city. A key the reply sends as null also replaces
// the old entry, so the earlier text does not survive. Absent fields are left out by toJson(), so
// they stay absent unless the reply brings them.
void QNShippingAddressAddViewModel::mergeReply(const QJsonObject &reply)
{
    QJsonObject merged = addressModel.toJson();
    for (auto it = reply.begin(); it != reply.end(); ++it)
        merged.insert(it.key(), it.value());
    addressModel = QNShippingAddressModel::fromJson(merged);
}

// Checks the name first and then the phone, and reports just the first one missing; in that case
// no request is sent and finish runs before this call returns.
void QNShippingAddressAddViewModel::saveDeliveryAddressFinish(FinishBlock finish)
{
    if (addressModel.name.isEmpty()) {
        if (finish)
            finish(false, QStringLiteral("请输入收件人姓名"));
        return;
    }
    if (addressModel.phone.isEmpty()) {
        if (finish)
            finish(false, QStringLiteral("请输入联系电话"));
        return;
    }
    // The record's set fields go in first, because insert() replaces an existing key: language and
    // zone below override what the record holds. The saved dialling code is therefore that of
    // phoneAreaCodeModel, even if addressModel.zone differs.
    QVariantMap body = addressModel.toJson().toVariantMap();
    body.insert(QStringLiteral("language"), QStringLiteral("zh_CN"));
    // The keys always go, empty when the chosen code or the page lacks them.
    body.insert(QStringLiteral("zoneName"), phoneAreaCodeModel.zoneName.isNull() ? QString(QLatin1String(""))
                                                                                : phoneAreaCodeModel.zoneName);
    body.insert(QStringLiteral("zone"),
                phoneAreaCodeModel.zone.isNull() ? QString(QLatin1String("")) : phoneAreaCodeModel.zone);
    body.insert(QStringLiteral("regexp"),
                phoneAreaCodeModel.regexp.isNull() ? QString(QLatin1String("")) : phoneAreaCodeModel.regexp);
    body.insert(QStringLiteral("customerWid"), customerWid.isNull() ? QString(QLatin1String("")) : customerWid);
    // answer unjudged: a save; only its success and message are read
    post(kAddressSaveApi, body, [finish](bool ok, const PZNetworkResponseModel &response) {
        // On success the fixed text is reported; the service's message is used just for failures.
        if (finish)
            finish(ok, ok ? QStringLiteral("保存成功") : response.message);
    });
}

void QNShippingAddressAddViewModel::identifyAddressWithAddressString(const QString &text, FinishBlock finish)
{
    // Empty text counts as recognised: finish gets true at once, nothing is sent and the form
    // stays as it is.
    if (text.isEmpty()) {
        if (finish)
            finish(true, QStringLiteral("识别成功！"));
        return;
    }
    QPointer<QNShippingAddressAddViewModel> self(this);
    post(kAddressIdentifyApi, {{QStringLiteral("deliveryInfo"), text}, {QStringLiteral("onlyAddress"), QStringLiteral("0")}},
         [self, finish](bool ok, const PZNetworkResponseModel &response) {
             if (!self)
                 return;
             // The reply fills the form that is saved: one of other kinds fills nothing.
             if (ok && !QNModelShape::readable<QNShippingAddressModel>(response.data)) {
                 if (finish)
                     finish(false, QNShippingAddressAddViewModel::addressUnreadableText());
                 return;
             }
             // A successful answer whose data is no object has nothing to merge and ends below as
             // a failure with the service's message.
             if (ok && response.data.isObject()) {
                 // The order matters: the rows are built from the merged record, and finish comes
                 // last so that the page finds both up to date.
                 self->mergeReply(response.data.toObject());
                 self->reloadData();
                 if (finish)
                     finish(true, QStringLiteral("识别成功！"));
                 return;
             }
             if (finish)
                 finish(false, response.message);
         });
}

void QNShippingAddressAddViewModel::queryDivisionByLocationLatitude(const QString &latitude, const QString &longitude,
                                                                    FinishBlock finish)
{
    // An empty coordinate is left out of the request instead of being sent as empty text.
    QVariantMap params;
    if (!latitude.isEmpty())
        params.insert(QStringLiteral("latitude"), latitude);
    if (!longitude.isEmpty())
        params.insert(QStringLiteral("longitude"), longitude);
    QPointer<QNShippingAddressAddViewModel> self(this);
    post(kAddressDivisionApi, params, [self, finish](bool ok, const PZNetworkResponseModel &response) {
        if (!self)
            return;
        // The reply fills the form that is saved: one of other kinds fills nothing.
        if (ok && !QNModelShape::readable<QNShippingAddressModel>(response.data)) {
            if (finish)
                finish(false, QNShippingAddressAddViewModel::addressUnreadableText());
            return;
        }
        // Merging keeps what the user has already typed, such as name and phone, unless the reply
        // carries the same keys.
        if (ok && response.data.isObject()) {
            self->mergeReply(response.data.toObject());
            self->reloadData();
            if (finish)
                finish(true, QString(QLatin1String("")));
            return;
        }
        if (finish)
            finish(false, response.message);
    });
}

void QNShippingAddressAddViewModel::searchAddressWithTitle(const QString &keyword, qint64 pageNum,
                                                           SearchFinishBlock finish)
{
    // The keyword travels as a list of one, and the form's city goes with it only when one is
    // filled in.
    QVariantMap query{{QStringLiteral("keywordList"), QVariantList{keyword}}};
    if (!addressModel.cityName.isEmpty())
        query.insert(QStringLiteral("cityName"), addressModel.cityName);
    const QVariantMap params{{QStringLiteral("queryParameter"), query},
                             {QStringLiteral("pageNum"), pageNum},
                             {QStringLiteral("pageSize"), kAddressSearchPageSize}};
    post(kAddressSearchApi, params, [finish](bool ok, const PZNetworkResponseModel &response) {
        if (!finish)
            return;
        // For data that is not an object, toObject() gives an empty one, so the lookups are
        // harmless. A missing pageList is a failure, while an empty one is a success with no
        // items.
        const QJsonObject data = response.data.toObject();
        if (!ok || !response.data.isObject() || !data.contains(QStringLiteral("pageList"))) {
            finish(false, {});
            return;
        }
        // Places of other kinds are none to pick.
        if (!QNModelShape::readableRows<QNAddressSearchItemModel>(response.data, QStringLiteral("pageList"))) {
            // SearchFinishBlock has no message parameter, so the reason goes out as a toast before
            // the failure is reported.
            PZToastPresenter::makeToastWithMessage(QNShippingAddressAddViewModel::addressUnreadableText());
            finish(false, {});
            return;
        }
        finish(true, QNModelMapper::mapList<QNAddressSearchItemModel>(data.value(QStringLiteral("pageList")).toArray()));
    });
}

// The first non-empty list is kept and answers later calls directly, before they return. An empty
// list is not treated as loaded, so the next call asks again. AreaCodeFinishBlock has no success
// flag: a failure arrives as an empty list with the message beside it.
void QNShippingAddressAddViewModel::queryPhoneAreaCodeFinish(AreaCodeFinishBlock finish)
{
    if (!phoneAreaCodeModelList.isEmpty()) {
        if (finish)
            finish(phoneAreaCodeModelList, QString(QLatin1String("")));
        return;
    }
    QPointer<QNShippingAddressAddViewModel> self(this);
    post(kAddressAreaCodeApi, {}, [self, finish](bool ok, const PZNetworkResponseModel &response) {
        if (!self)
            return;
        // Codes of other kinds are none to pick; no list is none.
        const QJsonValue codes = response.data.toObject().value(QStringLiteral("dataList"));
        // A missing or null dataList skips the shape check and is mapped below as an empty list,
        // so it ends as a success without codes.
        if (ok && response.data.isObject() && !codes.isUndefined() && !codes.isNull()
            && !QNModelShape::rowsFit(codes, QNAddressPhoneAreaCodeModel::staticMetaObject)) {
            if (finish)
                finish({}, QNShippingAddressAddViewModel::addressUnreadableText());
            return;
        }
        if (ok && response.data.isObject()) {
            // Stored before finish runs, so the block can already read the codes from
            // phoneAreaCodeModelList.
            self->phoneAreaCodeModelList = QNModelMapper::mapList<QNAddressPhoneAreaCodeModel>(
                response.data.toObject().value(QStringLiteral("dataList")).toArray());
            if (finish)
                finish(self->phoneAreaCodeModelList, QString(QLatin1String("")));
            return;
        }
        if (finish)
            finish({}, response.message);
    });
}

#include "moc_QNShippingAddressAddViewModel.cpp"
