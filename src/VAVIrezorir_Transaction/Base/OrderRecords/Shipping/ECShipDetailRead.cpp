/*
 * Turns the ship-detail JSON into an ECOrderBeatchSendModel by reading named keys record by
 * record. Both detail() overloads end in sdrDetail, which reads the order's own fields, its
 * packages through package() and its unshipped goods through line(); package() uses line() too for
 * the goods it holds. Plain values go straight into members, while values with a setter pass
 * through a local and reach the setter only when the read succeeded. Rarer nested kinds are left
 * to QNModelMapper. A caller that passes KeptPackages gets unchanged packages copied from the
 * previous answer, and that object is rewritten on each call.
 */
#include "ECShipDetailRead.h"

#include "ECGoodsBizTag.h"
#include "ECOrderOpListModel.h"
#include "ECShippAddressModel.h"
#include "QNJsonRead.h"
#include "QNLabelModel.h"
#include "QNModelMapper.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <cstddef>
#include <string_view>

namespace {
using QNJsonRead::read;
using QNJsonRead::RecordKeys;
using QNJsonRead::RecordValues;
using QNJsonRead::records;
// The values are applied in the record's declaration order, as the mapper does.

// A field of a rare kind (a nested record, a list of them): the mapper's own
// conversion of the one value; a record is mapped onto the field's current
// value, as the mapper does.
template<class T>
bool sdrViaMapper(const QJsonValue &value, T &field)
{
    // An absent value returns false and leaves the field alone, which lets callers skip the setter
    // and so keep what the line already has.
    if (QNJsonRead::absent(value))
        return false;
    // The conversion works on a copy; if it fails, the early return below leaves the field exactly
    // as it was.
    QVariant out = QVariant::fromValue(field);
    if (!QNModelMapper::convert(value, QMetaType::fromType<T>(), out))
        return false;
    field = out.value<T>();
    return true;
}

// Takes JSON objects only: null, text or an array returns false and leaves the field as it was. An
// empty object counts as present, so it returns true and empties the field.
bool sdrMap(const QJsonValue &value, QVariantMap &field)
{
    if (!value.isObject())
        return false;
    // The whole map is replaced; keys from an earlier value are not merged in.
    field = value.toObject().toVariantMap();
    return true;
}

// The reader below finds each value through this table, so a new field needs its key added here as
// well as a read() call.
constexpr RecordKeys<12> kSdrTagKeys{{"cellHeight", "id", "bizType", "type", "text", "textColor", "borderColor",
                                         "backgroundColor", "smallBackgroundImgUrl", "mediumBackgroundImgUrl",
                                         "largeBackgroundImgUrl", "priority"}};

// Each tag starts from a fresh record, so nothing carries over from one list element to the next.
ECGoodsBizTag sdrTag(const QJsonObject &json)
{
    const RecordValues<kSdrTagKeys> v(json);
    ECGoodsBizTag tag;
    read(v[kSdrTagKeys["cellHeight"]], tag.cellHeight);
    read(v[kSdrTagKeys["id"]], tag.ID);
    read(v[kSdrTagKeys["bizType"]], tag.bizType);
    read(v[kSdrTagKeys["type"]], tag.type);
    read(v[kSdrTagKeys["text"]], tag.text);
    read(v[kSdrTagKeys["textColor"]], tag.textColor);
    read(v[kSdrTagKeys["borderColor"]], tag.borderColor);
    read(v[kSdrTagKeys["backgroundColor"]], tag.backgroundColor);
    read(v[kSdrTagKeys["smallBackgroundImgUrl"]], tag.smallBackgroundImgUrl);
    read(v[kSdrTagKeys["mediumBackgroundImgUrl"]], tag.mediumBackgroundImgUrl);
    read(v[kSdrTagKeys["largeBackgroundImgUrl"]], tag.largeBackgroundImgUrl);
    read(v[kSdrTagKeys["priority"]], tag.priority);
    return tag;
}

constexpr RecordKeys<4> kSdrLabelKeys{{"cellHeight", "textColor", "borderColor", "text"}};

QNLabelModel sdrLabel(const QJsonObject &json)
{
    const RecordValues<kSdrLabelKeys> v(json);
    QNLabelModel label;
    read(v[kSdrLabelKeys["cellHeight"]], label.cellHeight);
    read(v[kSdrLabelKeys["textColor"]], label.textColor);
    read(v[kSdrLabelKeys["borderColor"]], label.borderColor);
    // The key and the member differ in name here: "text" in the answer fills tagText.
    read(v[kSdrLabelKeys["text"]], label.tagText);
    return label;
}

// Onto the line's current tags, in the record's declaration order (the activity
// tags remake the labels, the price tags the price text; later fields may
// overwrite both).
constexpr RecordKeys<11> kSdrTagInfoKeys{{"cellHeight", "insteadPrice", "insteadPriceDes", "goodsBizTag",
                                             "activityTag", "bizTagList", "tagList", "couponTag", "userTag",
                                             "merchantTag", "goodsUserTag"}};

void sdrTagInfo(const QJsonObject &json, ECOrderTagInfoModel &info)
{
    const RecordValues<kSdrTagInfoKeys> v(json);
    read(v[kSdrTagInfoKeys["cellHeight"]], info.cellHeight);
    records(v[kSdrTagInfoKeys["goodsBizTag"]], info.goodsBizTag, sdrTag);
    // The next two lists pass through this local because their setters also remake other fields of
    // the tag info. A list that was not read never reaches its setter, so whatever is in the local
    // from the previous list is not applied twice.
    QList<ECGoodsBizTag> tags;
    if (records(v[kSdrTagInfoKeys["activityTag"]], tags, sdrTag))
        info.setActivityTag(tags);
    if (records(v[kSdrTagInfoKeys["bizTagList"]], tags, sdrTag))
        info.setBizTagList(tags);
    // Stays below the setters so that a price the answer states itself is not replaced by one
    // derived from the tags.
    read(v[kSdrTagInfoKeys["insteadPrice"]], info.insteadPrice);
    read(v[kSdrTagInfoKeys["insteadPriceDes"]], info.insteadPriceDes);
    // Has to follow setActivityTag: that setter remakes the labels and would discard the ones sent
    // here if it ran later.
    records(v[kSdrTagInfoKeys["tagList"]], info.tagList, sdrLabel);
    records(v[kSdrTagInfoKeys["couponTag"]], info.couponTag, sdrTag);
    records(v[kSdrTagInfoKeys["userTag"]], info.userTag, sdrTag);
    records(v[kSdrTagInfoKeys["merchantTag"]], info.merchantTag, sdrTag);
    records(v[kSdrTagInfoKeys["goodsUserTag"]], info.goodsUserTag, sdrTag);
}

constexpr RecordKeys<7> kSdrOperationKeys{
    {"cellHeight", "uiType", "operationType", "permissionCode", "name", "url", "parameter"}};

ECOrderOpListModel sdrOperation(const QJsonObject &json)
{
    const RecordValues<kSdrOperationKeys> v(json);
    ECOrderOpListModel operation;
    read(v[kSdrOperationKeys["cellHeight"]], operation.cellHeight);
    read(v[kSdrOperationKeys["uiType"]], operation.uiType);
    read(v[kSdrOperationKeys["operationType"]], operation.operationType);
    // setOperationList decides by this code: an operation whose code is empty is kept for any
    // user, while the others need a matching grant.
    read(v[kSdrOperationKeys["permissionCode"]], operation.permissionCode);
    read(v[kSdrOperationKeys["name"]], operation.name);
    read(v[kSdrOperationKeys["url"]], operation.url);
    // The result is not needed: without an object under this key the new operation simply keeps
    // its initial parameter map.
    sdrMap(v[kSdrOperationKeys["parameter"]], operation.parameter);
    return operation;
}

constexpr RecordKeys<11> kSdrSenderKeys{{"cellHeight", "id", "address", "province", "area", "city", "county",
                                            "mobile", "name", "postCode", "isDefaultReleaseGoods"}};

// Fills the caller's record in place rather than returning a new one, so the package's own
// logisticsSender is written directly.
void sdrSender(const QJsonObject &json, ECShippAddressModel &sender)
{
    const RecordValues<kSdrSenderKeys> v(json);
    read(v[kSdrSenderKeys["cellHeight"]], sender.cellHeight);
    read(v[kSdrSenderKeys["id"]], sender.ID);
    read(v[kSdrSenderKeys["address"]], sender.address);
    read(v[kSdrSenderKeys["province"]], sender.province);
    read(v[kSdrSenderKeys["area"]], sender.area);
    read(v[kSdrSenderKeys["city"]], sender.city);
    read(v[kSdrSenderKeys["county"]], sender.county);
    read(v[kSdrSenderKeys["mobile"]], sender.mobile);
    read(v[kSdrSenderKeys["name"]], sender.name);
    read(v[kSdrSenderKeys["postCode"]], sender.postCode);
    read(v[kSdrSenderKeys["isDefaultReleaseGoods"]], sender.isDefaultReleaseGoods);
}
} // namespace

namespace ECShipDetailRead {

// The order of this table does not decide the order of application; the read calls in line() do.
// "giving" is listed before "bizInfoList" here, yet it is read after it.
constexpr RecordKeys<37> kSdrLineKeys{{"cellHeight",
                                          "goodsId",
                                          "id",
                                          "itemId",
                                          "skuId",
                                          "goodsTitle",
                                          "imageUrl",
                                          "skuName",
                                          "warehouseName",
                                          "rightsServiceType",
                                          "skuCode",
                                          "rightsStatus",
                                          "productType",
                                          "customMade",
                                          "cloudCustom",
                                          "rightsStatusName",
                                          "skuAmount",
                                          "price",
                                          "paymentAmount",
                                          "skuNum",
                                          "unDeliverySkuNum",
                                          "deliverySkuNum",
                                          "editDeliverySkuNum",
                                          "point",
                                          "rightsOrderId",
                                          "goodsType",
                                          "goodsSourceType",
                                          "unchangeDeliveryAmount",
                                          "scEditPrice",
                                          "goodsPreviewUrl",
                                          "isSelect",
                                          "giving",
                                          "goodsMsgVoList",
                                          "itemKeyValues",
                                          "baseDiscountInfo",
                                          "tagInfo",
                                          "bizInfoList"}};

// Reads one goods line, both for the unshipped goods and for the goods inside a package, so a
// change here affects both lists. Some setters touch fields that have keys of their own, which is
// why the sequence of reads is part of the result.
ECOrderGoodsModel line(const QJsonObject &json)
{
    const RecordValues<kSdrLineKeys> v(json);
    // The fields in declaration order: cloudCustom replaces skuName and marks the
    // line custom-made, the business marks may mark it a gift before "giving" is
    // read.
    ECOrderGoodsModel line;
    read(v[kSdrLineKeys["cellHeight"]], line.cellHeight);
    read(v[kSdrLineKeys["goodsId"]], line.goodsId);
    read(v[kSdrLineKeys["id"]], line.ID);
    read(v[kSdrLineKeys["itemId"]], line.itemId);
    read(v[kSdrLineKeys["skuId"]], line.skuId);
    read(v[kSdrLineKeys["goodsTitle"]], line.goodsTitle);
    read(v[kSdrLineKeys["imageUrl"]], line.imageUrl);
    read(v[kSdrLineKeys["skuName"]], line.skuName);
    // Shared by several keys below. Each setter runs only if its own read succeeded, so text left
    // over from an earlier key is not handed to the wrong field.
    QString text;
    if (read(v[kSdrLineKeys["warehouseName"]], text))
        line.setWarehouseName(text);
    read(v[kSdrLineKeys["rightsServiceType"]], line.rightsServiceType);
    read(v[kSdrLineKeys["skuCode"]], line.skuCode);
    read(v[kSdrLineKeys["rightsStatus"]], line.rightsStatus);
    read(v[kSdrLineKeys["productType"]], line.productType);
    read(v[kSdrLineKeys["customMade"]], line.customMade);
    // skuName and customMade have to be read above this; read later, they could bring back the
    // plain name or clear the custom-made mark.
    if (read(v[kSdrLineKeys["cloudCustom"]], text))
        line.setCloudCustom(text);
    QList<ECGoodsMessageModel> messages;
    if (sdrViaMapper(v[kSdrLineKeys["goodsMsgVoList"]], messages))
        line.setGoodsMsgVoList(messages);
    read(v[kSdrLineKeys["rightsStatusName"]], line.rightsStatusName);
    read(v[kSdrLineKeys["skuAmount"]], line.skuAmount);
    read(v[kSdrLineKeys["price"]], line.price);
    read(v[kSdrLineKeys["paymentAmount"]], line.paymentAmount);
    read(v[kSdrLineKeys["skuNum"]], line.skuNum);
    read(v[kSdrLineKeys["unDeliverySkuNum"]], line.unDeliverySkuNum);
    read(v[kSdrLineKeys["deliverySkuNum"]], line.deliverySkuNum);
    qint64 number = 0;
    if (read(v[kSdrLineKeys["editDeliverySkuNum"]], number))
        line.setEditDeliverySkuNum(number);
    read(v[kSdrLineKeys["point"]], line.point);
    if (read(v[kSdrLineKeys["rightsOrderId"]], text))
        line.setRightsOrderId(text);
    QVariantMap row;
    // An empty object still reaches the setter and passes an empty map, while null or a missing
    // key skips it.
    if (sdrMap(v[kSdrLineKeys["itemKeyValues"]], row))
        line.setItemKeyValuesVariant(row);
    // Seeded from the line instead of a blank record, because sdrViaMapper lays the sent record
    // over the value it is given.
    BaseDiscountInfoModel discount = line.baseDiscountInfo();
    if (sdrViaMapper(v[kSdrLineKeys["baseDiscountInfo"]], discount))
        line.setBaseDiscountInfo(discount);
    read(v[kSdrLineKeys["goodsType"]], line.goodsType);
    read(v[kSdrLineKeys["goodsSourceType"]], line.goodsSourceType);
    read(v[kSdrLineKeys["unchangeDeliveryAmount"]], line.unchangeDeliveryAmount);
    if (read(v[kSdrLineKeys["scEditPrice"]], text))
        line.setScEditPrice(text);
    if (read(v[kSdrLineKeys["goodsPreviewUrl"]], text))
        line.setGoodsPreviewUrl(text);
    const QJsonValue tags = v[kSdrLineKeys["tagInfo"]];
    // The tag info is taken out as a copy, filled and handed back whole, so setTagInfo sees the
    // finished tags in a single call. Anything but an object leaves the line's tag info untouched.
    if (tags.isObject()) {
        ECOrderTagInfoModel info = line.tagInfoValue();
        sdrTagInfo(tags.toObject(), info);
        line.setTagInfo(info);
    }
    read(v[kSdrLineKeys["isSelect"]], line.isSelect);
    QList<ECOrderGoodsBizInfoModel> marks;
    if (sdrViaMapper(v[kSdrLineKeys["bizInfoList"]], marks))
        line.setBizInfoList(marks);
    // Comes last so that an explicit value wins: if the business marks made the line a gift and
    // the answer says "giving": false, the line ends up not a gift.
    read(v[kSdrLineKeys["giving"]], line.giving);
    return line;
}

constexpr RecordKeys<26> kSdrPackageKeys{{"cellHeight",
                                             "deliveryCompanyName",
                                             "deliveryCompanyCode",
                                             "deliveryMethod",
                                             "deliveryType",
                                             "deliveryNo",
                                             "id",
                                             "referId",
                                             "isSplitPackage",
                                             "packageNum",
                                             "packageStatus",
                                             "deliveryTime",
                                             "expectDeliveryTime",
                                             "packageName",
                                             "deliveryRemark",
                                             "needRepeatDelivery",
                                             "logisticsStatus",
                                             "logisticsMessage",
                                             "billType",
                                             "expressServiceType",
                                             "senderAddress",
                                             "itemList",
                                             "operationList",
                                             "keyValues",
                                             "parcelKeyValues",
                                             "logisticsSender"}};

// Reads one package. The result depends on more than the JSON: setOperationList filters by the
// stored permissions, so the same object can give different operations after a change of rights.
// That is why sdrDetail compares permissions before it reuses a package.
ECOrderBeatchLogisticsOrderModel package(const QJsonObject &json)
{
    const RecordValues<kSdrPackageKeys> v(json);
    // From here on this local hides the function of the same name, so package() cannot be called
    // further down in this body.
    ECOrderBeatchLogisticsOrderModel package;
    read(v[kSdrPackageKeys["cellHeight"]], package.cellHeight);
    read(v[kSdrPackageKeys["deliveryCompanyName"]], package.deliveryCompanyName);
    read(v[kSdrPackageKeys["deliveryCompanyCode"]], package.deliveryCompanyCode);
    read(v[kSdrPackageKeys["deliveryMethod"]], package.deliveryMethod);
    read(v[kSdrPackageKeys["deliveryType"]], package.deliveryType);
    read(v[kSdrPackageKeys["deliveryNo"]], package.deliveryNo);
    read(v[kSdrPackageKeys["id"]], package.ID);
    read(v[kSdrPackageKeys["referId"]], package.referId);
    read(v[kSdrPackageKeys["isSplitPackage"]], package.isSplitPackage);
    records(v[kSdrPackageKeys["itemList"]], package.itemList, line);
    read(v[kSdrPackageKeys["packageNum"]], package.packageNum);
    read(v[kSdrPackageKeys["packageStatus"]], package.packageStatus);
    read(v[kSdrPackageKeys["deliveryTime"]], package.deliveryTime);
    QString text;
    // The text is stored as sent; the waiting text for an empty or null-like value is supplied
    // later, when expectDeliveryTime() is read.
    if (read(v[kSdrPackageKeys["expectDeliveryTime"]], text))
        package.setExpectDeliveryTime(text);
    read(v[kSdrPackageKeys["packageName"]], package.packageName);
    read(v[kSdrPackageKeys["deliveryRemark"]], package.deliveryRemark);
    read(v[kSdrPackageKeys["needRepeatDelivery"]], package.needRepeatDelivery);
    // Collected in full first, because setOperationList filters the list it is given and replaces
    // the package's previous operations. Storing them directly would bypass the permission filter.
    QList<ECOrderOpListModel> operations;
    if (records(v[kSdrPackageKeys["operationList"]], operations, sdrOperation))
        package.setOperationList(operations);
    const QJsonValue rows = v[kSdrPackageKeys["keyValues"]];
    // toArray() gives an empty array for any other kind of value, so the check keeps the setter
    // from running when no rows were sent.
    if (rows.isArray())
        package.setKeyValuesJson(rows.toArray());
    const QJsonValue parcelRows = v[kSdrPackageKeys["parcelKeyValues"]];
    if (parcelRows.isArray())
        package.setParcelKeyValuesJson(parcelRows.toArray());
    read(v[kSdrPackageKeys["logisticsStatus"]], package.logisticsStatus);
    read(v[kSdrPackageKeys["logisticsMessage"]], package.logisticsMessage);
    read(v[kSdrPackageKeys["billType"]], package.billType);
    read(v[kSdrPackageKeys["expressServiceType"]], package.expressServiceType);
    read(v[kSdrPackageKeys["senderAddress"]], package.senderAddress);
    const QJsonValue sender = v[kSdrPackageKeys["logisticsSender"]];
    // Without an object the package keeps its default sender, and the retry form then starts from
    // that blank address.
    if (sender.isObject())
        sdrSender(sender.toObject(), package.logisticsSender);
    return package;
}

constexpr RecordKeys<11> kSdrDetailKeys{{"cellHeight", "orderNo", "orderSource", "canSplitPackage",
                                            "expectDeliveryTime", "receiverName", "receiverAddress", "receiverMobile",
                                            "logisticsOrderList", "unDeliveryGoodsList", "keyValues"}};

namespace {
// Does the work for both overloads. A null kept means a plain read of each package; otherwise
// unchanged packages are reused and kept is replaced. The permissions guard has to exist before
// the first package is read and lasts until the return, so the packages share one reading of the
// stored permissions.
ECOrderBeatchSendModel sdrDetail(const QJsonObject &json, KeptPackages *kept)
{
    // Every package filters its operations against the same stored permissions.
    const ECOrderBeatchLogisticsOrderModel::PermissionsOnce permissions;
    const RecordValues<kSdrDetailKeys> v(json);
    ECOrderBeatchSendModel detail;
    read(v[kSdrDetailKeys["cellHeight"]], detail.cellHeight);
    read(v[kSdrDetailKeys["orderNo"]], detail.orderNo);
    read(v[kSdrDetailKeys["orderSource"]], detail.orderSource);
    read(v[kSdrDetailKeys["canSplitPackage"]], detail.canSplitPackage);
    if (!kept) {
        records(v[kSdrDetailKeys["logisticsOrderList"]], detail.logisticsOrderList, package);
    } else {
        // Reads the store directly, even when no operation has a code, because PermissionsOnce
        // serves setOperationList only. The text is needed to tell whether the kept packages were
        // filtered under the same rights.
        const QString granted = ECOrderBeatchLogisticsOrderModel::storedPermissions();
        // Compares the raw text, so a mere reordering such as "a;b" to "b;a" counts as a change
        // and has all packages read again.
        const bool sameGrants = granted == kept->permissions;
        // Built beside the old state, which the comparisons below still need; it takes the old
        // one's place only after the whole list is read.
        KeptPackages now;
        now.permissions = granted;
        // Packages are matched by place in the list, not by id. With A, B kept and X, A, B
        // arriving, place 0 compares X with A, place 1 compares A with B, and place 2 is past the
        // two kept answers, so all three are read again. A package appended at the end leaves the
        // earlier ones reusable.
        qsizetype at = 0;
        const bool list = records(v[kSdrDetailKeys["logisticsOrderList"]], detail.logisticsOrderList,
                                  [&](const QJsonObject &answer) {
                                      const qsizetype place = at++;
                                      // Each step appends one answer and one package, so the two
                                      // lists stay equally long and an index valid for answers is
                                      // also valid for packages.
                                      now.answers.append(answer);
                                      // The order of the tests matters: the size check has to come
                                      // before at(), which must not be given an index past the
                                      // end. The last test compares the whole JSON object, so a
                                      // change in any field causes a new read.
                                      if (sameGrants && place < kept->answers.size() && kept->answers.at(place) == answer)
                                          now.packages.append(kept->packages.at(place));
                                      else
                                          now.packages.append(package(answer));
                                      // Returned by value: the detail gets its own package record
                                      // while the kept list holds on to another for the next call.
                                      return now.packages.constLast();
                                  });
        // An answer without the list keeps nothing to compare the next one with.
        *kept = list ? std::move(now) : KeptPackages{{}, {}, granted};
    }
    // The goods lines are read anew on each call; only packages are kept between answers.
    records(v[kSdrDetailKeys["unDeliveryGoodsList"]], detail.unDeliveryGoodsList, line);
    const QJsonValue rows = v[kSdrDetailKeys["keyValues"]];
    if (rows.isArray())
        detail.setKeyValuesJson(rows.toArray());
    read(v[kSdrDetailKeys["expectDeliveryTime"]], detail.expectDeliveryTime);
    read(v[kSdrDetailKeys["receiverName"]], detail.receiverName);
    read(v[kSdrDetailKeys["receiverAddress"]], detail.receiverAddress);
    read(v[kSdrDetailKeys["receiverMobile"]], detail.receiverMobile);
    return detail;
}
} // namespace

// For a single read with no state between calls: each package in the answer is converted afresh.
ECOrderBeatchSendModel detail(const QJsonObject &json)
{
    return sdrDetail(json, nullptr);
}

// For repeated reads of the same order. Start with an empty KeptPackages, for which no place
// matches and so each package is read, then pass the same object again. Handing it another order's
// answer only loses the reuse, since differing objects are read anew. The object is both read and
// rewritten here without a lock, so two threads must not share it.
ECOrderBeatchSendModel detail(const QJsonObject &json, KeptPackages &kept)
{
    return sdrDetail(json, &kept);
}

} // namespace ECShipDetailRead
