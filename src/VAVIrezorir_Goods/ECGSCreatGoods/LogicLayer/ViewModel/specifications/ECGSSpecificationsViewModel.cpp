/*
 * Keeps the rows of a sale-attribute list in step with the server. A load checks the answer,
 * appends a record per attribute, moves the ones chosen before to the front and marks their
 * values. Each add or delete goes through `postChange`, which touches the rows only after the
 * server has confirmed the change or a second read of the list has shown it; for this every
 * operation supplies a step that applies the change and a judge that looks for it. The rows are
 * shared pointers, so edits to a record show wherever it is held, while changes of order must be
 * written back to `dataList()`.
 */
#include "ECGSSpecificationsViewModel.h"
#include "ECChangeRequest.h"

#include "ECCollectionDataViewModel.h"
#include "ECGSDescartesSkuViewModel.h"
#include "ECGSNumberText.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace {

constexpr const char *kSpecMalformed = "规格数据有误，请稍后重试";

// A category's sale attributes: of their kinds (their ids numbers, under either key) and shown
// by their names and values as written. No list is no attribute.
bool specListReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {},
        {QStringLiteral("saleAttrList.attributeId"), QStringLiteral("saleAttrList.attrId"),
         QStringLiteral("saleAttrList.attrValueList.attrId")},
        {QStringLiteral("saleAttrList.name"), QStringLiteral("saleAttrList.attrValueList.value")}};
    const QJsonValue list = data.toObject().value(QStringLiteral("saleAttrList"));
    // No list is accepted here, which suits the load: the page then starts with no attributes.
    // `rereadAttributes` is stricter and asks for a real array as well.
    return data.isObject() && QNModelShape::meets(data.toObject(), needs)
           && (list.isUndefined() || list.isNull() || QNModelShape::rowsFit(list, ECGSSpecificationsModel::staticMetaObject));
}

const char kSpecQueryApi[] = "VAVIrezorir.goods.queryCategoryAttrInfo";
// The four changes are `QNChangeRoute`s because they are sent through `ECChangeRequest`, which
// tracks a pending id per route and page; the query above only reads and goes straight to
// `ECService`.
constexpr QNChangeRoute kSpecAddAttributeApi{"VAVIrezorir.goods.addAttribute"};
constexpr QNChangeRoute kSpecDeleteAttributeApi{"VAVIrezorir.goods.deleteAttribute"};
constexpr QNChangeRoute kSpecAddValueApi{"VAVIrezorir.goods.addAttrValue"};
constexpr QNChangeRoute kSpecDeleteValueApi{"VAVIrezorir.goods.deleteAttrValue"};
const char kSpecPage[] = "specification_page";

// Texts of answers that succeeded but carry nothing usable.
const char kSpecBadAttributeAnswer[] = "新增规格失败，请稍后重试";
const char kSpecRefusedAnswer[] = "操作失败，请稍后重试";

qint64 specIdOf(const QVariant &id)
{
    // Going through text first lets a stored id be a number or a numeric text: 12 and "12" both
    // give 12 and can be compared with `attributeId`.
    return ECGSNumberText::leadingInt64(QNModelMapper::textOf(id));
}

// An answer the network layer called a success but whose own flag says no.
bool specRefused(const QNResponse &response, const ECGSSpecificationsViewModel::ErrorBlock &errorBlock)
{
    if (!ECOrderOpReply::refused(response))
        return false;
    // The error is reported here, so a caller that gets true must only return; calling its own
    // error block would answer twice.
    if (errorBlock)
        errorBlock(ECOrderOpReply::failureText(response, QString::fromUtf8(kSpecRefusedAnswer)));
    return true;
}

// Failure callback of the load. The changes do not use it, since their failures first have to be
// told apart from lost answers in `postChange`.
ECService::Fail specFail(ECGSSpecificationsViewModel::ErrorBlock errorBlock)
{
    return [errorBlock](const QNResponse &response, const PZNetworkError &) {
        if (errorBlock)
            errorBlock(response.message);
    };
}

// Run after an attribute's values were added or removed. The stored height belonged to the old set
// of values and is zeroed. With 5 values or fewer `showMore` is switched off; with 6 or more it
// keeps its setting, so going from 7 to 6 changes nothing and from 6 to 5 clears it.
void specShowMoreAfterChange(ECGSSpecificationsModel &attribute)
{
    attribute.cellHeight = 0;
    if (attribute.attrValueList.size() < 6)
        attribute.showMore = false;
}

} // namespace

// Returns a new list holding the same records: setting a field through it changes the page's row,
// but reordering or replacing its entries does not reach `dataList()` without `setAttributes`.
// Null rows are skipped. The cast is unchecked, so nothing but `ECGSSpecificationsModel` records
// may be put into `dataList()`.
QList<ECGSSpecificationsModelPtr> ECGSSpecificationsViewModel::attributes() const
{
    QList<ECGSSpecificationsModelPtr> list;
    list.reserve(dataList().size());
    for (const QNBaseModelPtr &row : dataList()) {
        if (auto attribute = std::static_pointer_cast<ECGSSpecificationsModel>(row))
            list.append(attribute);
    }
    return list;
}

// `row` counts in `dataList()`; a row outside it gives a null pointer, which callers must test.
ECGSSpecificationsModelPtr ECGSSpecificationsViewModel::attributeAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECGSSpecificationsModel>(dataList().at(row));
}

// The rows are copied one by one because a list of derived pointers does not convert to a list of
// base pointers. The records themselves stay shared.
void ECGSSpecificationsViewModel::setAttributes(const QList<ECGSSpecificationsModelPtr> &attributes)
{
    QList<QNBaseModelPtr> rows;
    rows.reserve(attributes.size());
    for (const ECGSSpecificationsModelPtr &attribute : attributes)
        rows.append(attribute);
    setDataList(rows);
}

void ECGSSpecificationsViewModel::queryCategoryAttrInfoSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECGSSpecificationsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kSpecQueryApi), requestVCName(), {{QStringLiteral("categoryId"), categoryId}},
        [self, successBlock, errorBlock](const QNResponse &response) {
            // `self` is tested first, so once the view model is gone even a refusal is dropped
            // without calling the error block.
            if (!self || specRefused(response, errorBlock))
                return;
            if (!specListReadable(response.data)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kSpecMalformed));
                return;
            }
            // With no list `toArray()` gives an empty array, so the loop adds nothing.
            const QJsonValue list = response.data.toObject().value(QLatin1String("saleAttrList"));
            for (const QJsonValue &element : list.toArray()) {
                if (element.isObject())
                    self->dataList().append(
                        std::make_shared<ECGSSpecificationsModel>(ECGSSpecificationsModel::fromJson(element.toObject())));
            }
            // Ordering, restoring and the input flag are all settled before `successBlock`, so the
            // page can draw its rows straight from that call.
            self->sortAttrIdList();
            self->updateSelectSpecificationsValue();
            self->showInputAdd = self->dataList().isEmpty();
            if (successBlock)
                successBlock();
        },
        specFail(errorBlock));
}

// Moves the attributes chosen before to the front in their stored order and keeps the rest in
// server order behind them. With rows 1, 2, 3, 4 and stored ids 3, 1 the result is 3, 1, 2, 4. A
// stored id without a row is passed over, and a repeated id finds nothing the second time because
// its row has already left `remaining`.
void ECGSSpecificationsViewModel::sortAttrIdList()
{
    if (selectedSaleAttrIdList.isEmpty())
        return;
    QList<ECGSSpecificationsModelPtr> remaining = attributes();
    QList<ECGSSpecificationsModelPtr> ordered;
    ordered.reserve(remaining.size());
    for (const QVariant &idValue : std::as_const(selectedSaleAttrIdList)) {
        const qint64 id = specIdOf(idValue);
        for (auto it = remaining.begin(); it != remaining.end();) {
            if ((*it)->attributeId == id) {
                ordered.append(*it);
                // `erase` returns the iterator to the next element, so the loop must step forward
                // only in the other branch; doing both would skip a row.
                it = remaining.erase(it);
            } else {
                ++it;
            }
        }
    }
    ordered.append(remaining);
    setAttributes(ordered);
}

// Marks the values chosen before, in place on the shared records. It only ever sets `isSelect`;
// values without a match keep the state they came with.
void ECGSSpecificationsViewModel::updateSelectSpecificationsValue()
{
    if (curSpecifications.isEmpty())
        return;
    for (const ECGSSpecificationsModelPtr &attribute : attributes()) {
        for (ECGSSpecificationsValueModel &value : attribute->attrValueList) {
            for (const ECGSSpecificationsModel &chosen : std::as_const(curSpecifications)) {
                if (chosen.attributeId != attribute->attributeId)
                    continue;
                for (const ECGSSpecificationsValueModel &before : chosen.attrValueList) {
                    // Key and text must both agree. If key "5" was chosen as "Red" and the server
                    // now lists key "5" as "Blue", the value is not marked.
                    if (before.key == value.key && before.value == value.value)
                        value.isSelect = true;
                }
            }
        }
    }
}

// Common path of the four changes. A delivered answer goes to `answered`, which still has to check
// it for a refusal. A failure goes to `recover`, which can have the list read again through
// `judge` and then ends in `made` or in the error block. `made` therefore has to apply the change
// without any answer from the change request, using only what the caller captured or the judge
// read.
void ECGSSpecificationsViewModel::postChange(const QNChangeRoute &route, const QVariantMap &params,
                                             std::function<void(const QNResponse &)> answered, Judge judge,
                                             SuccessBlock made, ErrorBlock errorBlock)
{
    // Taken by value now, since the callbacks need it to settle the pending id even when the view
    // model no longer exists.
    const QString vcName = requestVCName();
    QPointer<ECGSSpecificationsViewModel> self(this);
    // The same change sent again (a second tap after a lost answer) is the same action.
    ECChangeRequest::postWithLumexorUrl(
        route, vcName, ECChangeRequest::pendingId(vcName, route, params), params,
        [self, route, vcName, answered](const QNResponse &response) {
            // Settled before the test of `self`: the request is finished whether or not the page
            // is still there, and a later identical change must count as a new action.
            ECChangeRequest::settlePending(route, vcName);
            if (self && answered)
                answered(response);
        },
        [self, route, vcName, judge, made, errorBlock](const QNResponse &response, const PZNetworkError &) {
            // After a lost answer the pending id is kept, so that a repeat of the same change
            // still carries it. Any other failure is a definite end and releases it.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(route, vcName);
            if (!self)
                return;
            ECChangeRequest::recover(
                self, response,
                [self, judge](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadAttributes(judge, std::move(found));
                },
                [route, vcName, made] {
                    // The second read proved the change was made, so its id is spent. Without
                    // this, adding the same name again after deleting it could pass for the old
                    // request.
                    ECChangeRequest::settlePending(route, vcName);
                    if (made)
                        made();
                },
                [errorBlock, response](const QString &lostText) {
                    // An empty `lostText` means recovery has no text of its own, and the failed
                    // response's message is shown instead.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

// Fetches the list only to judge a change; the rows on the page are not reloaded. A refusal, a
// failed request or unreadable data all give `Unknown`, never `NotMade`.
void ECGSSpecificationsViewModel::rereadAttributes(const Judge &judge, ECChangeRequest::FoundBlock found)
{
    // The category's attributes read again as the page loads them.
    QPointer<ECGSSpecificationsViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kSpecQueryApi), requestVCName(), {{QStringLiteral("categoryId"), categoryId}}, false,
        [self, judge, found](const QNResponse &response) {
            if (!self)
                return;
            // A list that cannot be read tells neither that the change was made nor that it was not.
            const QJsonValue list = response.data.toObject().value(QLatin1String("saleAttrList"));
            // `isArray` matters for deletions: a missing list turned into an empty array would
            // look as if the attribute were gone and be judged `Made`. A list that really is an
            // empty array is passed on to the judge.
            found(list.isArray() && !ECOrderOpReply::refused(response) && specListReadable(response.data)
                      ? judge(list.toArray())
                      : ECChangeRequest::Found::Unknown);
        },
        [self, found](const QNResponse &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

namespace {
// The attribute of `attrId` in a read list, or none.
std::optional<QJsonObject> specAttributeIn(const QJsonArray &list, qint64 attrId)
{
    // Reads the id through `fromJson`, the same way the rows got theirs, so both sides compare
    // alike. The first match is returned.
    for (const QJsonValue &element : list) {
        const QJsonObject attribute = element.toObject();
        if (ECGSSpecificationsModel::fromJson(attribute).attributeId == attrId)
            return attribute;
    }
    return std::nullopt;
}
} // namespace

void ECGSSpecificationsViewModel::queryAddSpecifications(const QString &name, SuccessBlock successBlock,
                                                         ErrorBlock errorBlock)
{
    auto pending = std::make_shared<ECGSSpecificationsModel>();
    pending->name = name;
    opSpecificationsModel = pending;
    QPointer<ECGSSpecificationsViewModel> self(this);
    // Shared by the direct answer and by recovery, so both leave the same state. The typed name
    // and the custom mark are set here and do not depend on what the JSON carries. The row is in
    // place before `successBlock` runs.
    const auto add = [self, name, successBlock](const QJsonObject &attribute) {
        if (!self)
            return;
        auto added = std::make_shared<ECGSSpecificationsModel>(ECGSSpecificationsModel::fromJson(attribute));
        added->name = name;
        added->isCustomDefined = 1;
        self->opSpecificationsModel.reset();
        self->showInputAdd = false;
        self->dataList().append(added);
        if (successBlock)
            successBlock();
    };
    // After a lost answer: an attribute of that name the page does not hold yet was added.
    auto readBack = std::make_shared<QJsonObject>();
    // Writes its find into `readBack`, from which the recovery callback later feeds `add`; the
    // shared pointer makes the copied lambdas work on one object. The name alone is not enough: if
    // the page holds id 7 "Size" and the list has 7 and 9, both "Size", then 9 is the new one.
    // With only 7 in the list the result is `NotMade`.
    const auto judge = [self, name, readBack](const QJsonArray &list) {
        for (const QJsonValue &element : list) {
            const QJsonObject attribute = element.toObject();
            const qint64 id = ECGSSpecificationsModel::fromJson(attribute).attributeId;
            if (QNModelMapper::textOf(attribute.value(QStringLiteral("name"))) != name)
                continue;
            bool held = false;
            for (const ECGSSpecificationsModelPtr &row : self ? self->attributes() : QList<ECGSSpecificationsModelPtr>())
                held = held || row->attributeId == id;
            if (!held) {
                *readBack = attribute;
                return ECChangeRequest::Found::Made;
            }
        }
        return ECChangeRequest::Found::NotMade;
    };
    postChange(
        kSpecAddAttributeApi,
        {{QStringLiteral("categoryId"), categoryId},
         {QStringLiteral("attrName"), name},
         {QStringLiteral("attrType"), QStringLiteral("2")}},
        [add, errorBlock](const QNResponse &response) {
            // A refusal has already been reported by `specRefused`, so nothing is added and no
            // second error is sent.
            if (specRefused(response, errorBlock))
                return;
            // Without the new attribute's id nothing could be added to it or delete it later.
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kSpecBadAttributeAnswer));
                return;
            }
            add(response.data.toObject());
        },
        judge, [add, readBack] { add(*readBack); }, errorBlock);
}

void ECGSSpecificationsViewModel::queryDeleteAttribute(const ECGSSpecificationsModelPtr &attribute,
                                                       SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // A null attribute sends nothing and calls neither block.
    if (!attribute)
        return;
    opSpecificationsModel = attribute;
    QPointer<ECGSSpecificationsViewModel> self(this);
    const auto remove = [self, attribute, successBlock] {
        if (!self)
            return;
        QList<QNBaseModelPtr> &rows = self->dataList();
        // Rows are compared by pointer, not by id, so the caller must pass the record taken from
        // this list and not a copy of it.
        rows.removeIf([&attribute](const QNBaseModelPtr &row) { return row.get() == attribute.get(); });
        self->opSpecificationsModel.reset();
        // Deleting the last attribute brings the input row back; with rows left it is hidden.
        self->showInputAdd = rows.isEmpty();
        if (successBlock)
            successBlock();
    };
    const qint64 attrId = attribute->attributeId;
    postChange(
        kSpecDeleteAttributeApi, {{QStringLiteral("categoryId"), categoryId}, {QStringLiteral("attrId"), attrId}},
        [remove, errorBlock](const QNResponse &response) {
            if (!specRefused(response, errorBlock))
                remove();
        },
        [attrId](const QJsonArray &list) {
            // For a deletion, absence is the proof: an id still in the list means `NotMade`, an id
            // no longer found means `Made`.
            return specAttributeIn(list, attrId) ? ECChangeRequest::Found::NotMade : ECChangeRequest::Found::Made;
        },
        remove, errorBlock);
}

void ECGSSpecificationsViewModel::queryAddSpecificationsValue(const QString &value,
                                                              const ECGSSpecificationsModelPtr &attribute,
                                                              SuccessBlock successBlock, ErrorBlock errorBlock)
{
    if (!attribute)
        return;
    opSpecificationsModel = attribute;
    // Takes the list by value so the new values can be marked before they join the attribute. They
    // start out chosen and custom, and go behind the existing ones.
    const auto add = [attribute, successBlock](QList<ECGSSpecificationsValueModel> added) {
        for (ECGSSpecificationsValueModel &one : added) {
            one.isSelect = true;
            one.isCustomDefined = 1;
        }
        attribute->attrValueList.append(added);
        specShowMoreAfterChange(*attribute);
        if (successBlock)
            successBlock();
    };
    // After a lost answer: a value of that text the attribute does not hold yet was added.
    auto readBack = std::make_shared<QList<ECGSSpecificationsValueModel>>();
    const qint64 attrId = attribute->attributeId;
    const auto judge = [attribute, attrId, value, readBack](const QJsonArray &list) {
        // Without the attribute nothing can be said about its values, hence `Unknown`; the judge
        // of a value's deletion reads the same case as `Made`.
        const std::optional<QJsonObject> read = specAttributeIn(list, attrId);
        if (!read)
            return ECChangeRequest::Found::Unknown;
        readBack->clear();
        for (const ECGSSpecificationsValueModel &one :
             QNModelMapper::mapList<ECGSSpecificationsValueModel>(read->value(QStringLiteral("attrValueList")).toArray())) {
            // Values are told apart by key, so an older value with the same text is not taken for
            // the new one. If the attribute holds keys 1 and 2 and the list shows 1, 2 and 3, only
            // key 3 is considered, and it counts when its text equals `value`.
            const bool held = std::any_of(attribute->attrValueList.cbegin(), attribute->attrValueList.cend(),
                                          [&one](const ECGSSpecificationsValueModel &v) { return v.key == one.key; });
            if (!held && one.value == value)
                readBack->append(one);
        }
        return readBack->isEmpty() ? ECChangeRequest::Found::NotMade : ECChangeRequest::Found::Made;
    };
    postChange(
        kSpecAddValueApi,
        {{QStringLiteral("categoryId"), categoryId},
         {QStringLiteral("attrId"), attrId},
         {QStringLiteral("attrValueList"), QVariantList{QVariantMap{{QStringLiteral("value"), value}}}}},
        [add, errorBlock](const QNResponse &response) {
            if (!specRefused(response, errorBlock))
                add(QNModelMapper::mapList<ECGSSpecificationsValueModel>(response.data.toArray()));
        },
        judge, [add, readBack] { add(*readBack); }, errorBlock);
}

void ECGSSpecificationsViewModel::queryDeleteAttrValue(const ECGSSpecificationsValueModel &value,
                                                       const ECGSSpecificationsModelPtr &attribute,
                                                       SuccessBlock successBlock, ErrorBlock errorBlock)
{
    if (!attribute)
        return;
    opSpecificationsModel = attribute;
    opSpecificationsValueModel = value;
    QPointer<ECGSSpecificationsViewModel> self(this);
    // Copied because `value` is a reference, possibly into the very list that `remove` edits, and
    // need not live until the answer comes.
    const QString key = value.key;
    const auto remove = [self, attribute, key, successBlock] {
        if (!self)
            return;
        QList<ECGSSpecificationsValueModel> &values = attribute->attrValueList;
        const auto found = std::find_if(values.begin(), values.end(),
                                        [&key](const ECGSSpecificationsValueModel &v) { return v.key == key; });
        // A key that is no longer in the list erases nothing, and the deletion still ends as a
        // success.
        if (found != values.end())
            values.erase(found);
        self->opSpecificationsValueModel.reset();
        specShowMoreAfterChange(*attribute);
        if (successBlock)
            successBlock();
    };
    const qint64 attrId = attribute->attributeId;
    // After a lost answer: the value gone from the attribute (or the attribute gone) was deleted.
    const auto judge = [attrId, key](const QJsonArray &list) {
        const std::optional<QJsonObject> read = specAttributeIn(list, attrId);
        if (!read)
            return ECChangeRequest::Found::Made;
        for (const QJsonValue &one : read->value(QStringLiteral("attrValueList")).toArray()) {
            // The key is read as text because the record's key is a string.
            if (QNModelMapper::textOf(one.toObject().value(QStringLiteral("key"))) == key)
                return ECChangeRequest::Found::NotMade;
        }
        return ECChangeRequest::Found::Made;
    };
    postChange(
        kSpecDeleteValueApi,
        {{QStringLiteral("categoryId"), categoryId}, {QStringLiteral("attrId"), attrId}, {QStringLiteral("key"), key}},
        [remove, errorBlock](const QNResponse &response) {
            if (!specRefused(response, errorBlock))
                remove();
        },
        judge, remove, errorBlock);
}

// Tries the choice out on copies and asks for the resulting number of combinations. It changes
// nothing; the page sets `isSelect` itself afterwards. A null attribute or an index outside its
// values is refused.
bool ECGSSpecificationsViewModel::canSelectValue(const ECGSSpecificationsModelPtr &attribute, qsizetype index) const
{
    if (!attribute || index < 0 || index >= attribute->attrValueList.size())
        return false;
    // Tapping a chosen value unchooses it, which must stay possible even when the count is already
    // over the cap.
    if (attribute->attrValueList.at(index).isSelect)
        return true;
    // The count with this value chosen too, on a copy: the records stay as they are.
    QList<ECGSSpecificationsModelPtr> rows = attributes();
    for (ECGSSpecificationsModelPtr &row : rows) {
        if (row.get() == attribute.get()) {
            // Only the tapped attribute is copied and swapped in the local list. Setting the flag
            // on `*row` directly would choose the value on the page before the answer is known.
            auto chosen = std::make_shared<ECGSSpecificationsModel>(*row);
            chosen->attrValueList[index].isSelect = true;
            row = chosen;
        }
    }
    // Exactly `kMaxSkuCount` combinations are still allowed; one more is refused.
    return ECGSDescartesSkuViewModel::selectedCombinationCount(rows) <= ECGSDescartesSkuViewModel::kMaxSkuCount;
}

QString ECGSSpecificationsViewModel::tooManySkusMessage()
{
    // The number comes from the same constant as the check, so text and limit cannot drift apart.
    return QStringLiteral("规格组合最多%1个，请减少规格值").arg(ECGSDescartesSkuViewModel::kMaxSkuCount);
}

// Builds the result from separate records, so later taps on the page do not alter a saved choice.
// With "Red" chosen and "Blue" not under one attribute, and nothing chosen under a second, the
// result is one attribute holding only "Red".
QList<ECGSSpecificationsModel> ECGSSpecificationsViewModel::saveSpecifications() const
{
    QList<ECGSSpecificationsModel> chosen;
    for (const ECGSSpecificationsModelPtr &attribute : attributes()) {
        std::optional<ECGSSpecificationsModel> copy;
        for (const ECGSSpecificationsValueModel &value : attribute->attrValueList) {
            if (!value.isSelect)
                continue;
            // The copy is made at the first chosen value, so an attribute without one never gets a
            // copy and drops out. It is rebuilt through JSON and carries what that round trip
            // keeps; its values are then cleared and only the chosen ones appended.
            if (!copy) {
                copy = ECGSSpecificationsModel::fromJson(attribute->toJson());
                copy->attrValueList.clear();
            }
            copy->attrValueList.append(value);
        }
        if (copy)
            chosen.append(std::move(*copy));
    }
    return chosen;
}

// The events go out with an empty map: the facade records nothing without one.
void ECGSSpecificationsViewModel::specificationPageViewPvDot()
{
    ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(QString::fromLatin1(kSpecPage), QVariantMap());
}

void ECGSSpecificationsViewModel::specificationPageAddSpecificationDot()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QString::fromLatin1(kSpecPage),
                                                                     QStringLiteral("addspecification"), QVariantMap());
}

#include "moc_ECGSSpecificationsViewModel.cpp"
