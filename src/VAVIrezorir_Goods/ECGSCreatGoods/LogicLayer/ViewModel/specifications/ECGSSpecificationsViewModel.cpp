#include "ECGSSpecificationsViewModel.h"
#include "ECChangeRequest.h"

#include "ECCollectionDataViewModel.h"
#include "ECGSDescartesSkuViewModel.h"
#include "ECGSNumberText.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QPointer>

namespace {

const char kSpecQueryApi[] = "VAVIrezorir.goods.queryCategoryAttrInfo";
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
    return ECGSNumberText::leadingInt64(QNModelMapper::textOf(id));
}

// An answer the network layer called a success but whose own flag says no.
bool specRefused(const QNResponse &response, const ECGSSpecificationsViewModel::ErrorBlock &errorBlock)
{
    if (!ECOrderOpReply::refused(response))
        return false;
    if (errorBlock)
        errorBlock(ECOrderOpReply::failureText(response, QString::fromUtf8(kSpecRefusedAnswer)));
    return true;
}

ECService::Fail specFail(ECGSSpecificationsViewModel::ErrorBlock errorBlock)
{
    return [errorBlock](const QNResponse &response, const PZNetworkError &) {
        if (errorBlock)
            errorBlock(response.message);
    };
}

void specShowMoreAfterChange(ECGSSpecificationsModel &attribute)
{
    attribute.cellHeight = 0;
    if (attribute.attrValueList.size() < 6)
        attribute.showMore = false;
}

} // namespace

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

ECGSSpecificationsModelPtr ECGSSpecificationsViewModel::attributeAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return {};
    return std::static_pointer_cast<ECGSSpecificationsModel>(dataList().at(row));
}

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
            if (!self || specRefused(response, errorBlock))
                return;
            const QJsonValue list = response.data.toObject().value(QLatin1String("saleAttrList"));
            for (const QJsonValue &element : list.toArray()) {
                if (element.isObject())
                    self->dataList().append(
                        std::make_shared<ECGSSpecificationsModel>(ECGSSpecificationsModel::fromJson(element.toObject())));
            }
            self->sortAttrIdList();
            self->updateSelectSpecificationsValue();
            self->showInputAdd = self->dataList().isEmpty();
            if (successBlock)
                successBlock();
        },
        specFail(errorBlock));
}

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
                it = remaining.erase(it);
            } else {
                ++it;
            }
        }
    }
    ordered.append(remaining);
    setAttributes(ordered);
}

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
                    if (before.key == value.key && before.value == value.value)
                        value.isSelect = true;
                }
            }
        }
    }
}

void ECGSSpecificationsViewModel::queryAddSpecifications(const QString &name, SuccessBlock successBlock,
                                                         ErrorBlock errorBlock)
{
    auto pending = std::make_shared<ECGSSpecificationsModel>();
    pending->name = name;
    opSpecificationsModel = pending;
    QPointer<ECGSSpecificationsViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kSpecAddAttributeApi, requestVCName(),
        {{QStringLiteral("categoryId"), categoryId},
         {QStringLiteral("attrName"), name},
         {QStringLiteral("attrType"), QStringLiteral("2")}},
        [self, name, successBlock, errorBlock](const QNResponse &response) {
            if (!self || specRefused(response, errorBlock))
                return;
            // Without the new attribute's id nothing could be added to it or delete it later.
            if (!response.data.isObject()) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kSpecBadAttributeAnswer));
                return;
            }
            auto added = std::make_shared<ECGSSpecificationsModel>(
                ECGSSpecificationsModel::fromJson(response.data.toObject()));
            added->name = name;
            added->isCustomDefined = 1;
            self->opSpecificationsModel.reset();
            self->showInputAdd = false;
            self->dataList().append(added);
            if (successBlock)
                successBlock();
        },
        specFail(errorBlock));
}

void ECGSSpecificationsViewModel::queryDeleteAttribute(const ECGSSpecificationsModelPtr &attribute,
                                                       SuccessBlock successBlock, ErrorBlock errorBlock)
{
    if (!attribute)
        return;
    opSpecificationsModel = attribute;
    QPointer<ECGSSpecificationsViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kSpecDeleteAttributeApi, requestVCName(),
        {{QStringLiteral("categoryId"), categoryId}, {QStringLiteral("attrId"), attribute->attributeId}},
        [self, attribute, successBlock, errorBlock](const QNResponse &response) {
            if (!self || specRefused(response, errorBlock))
                return;
            QList<QNBaseModelPtr> &rows = self->dataList();
            rows.removeIf([&attribute](const QNBaseModelPtr &row) { return row.get() == attribute.get(); });
            self->opSpecificationsModel.reset();
            self->showInputAdd = rows.isEmpty();
            if (successBlock)
                successBlock();
        },
        specFail(errorBlock));
}

void ECGSSpecificationsViewModel::queryAddSpecificationsValue(const QString &value,
                                                              const ECGSSpecificationsModelPtr &attribute,
                                                              SuccessBlock successBlock, ErrorBlock errorBlock)
{
    if (!attribute)
        return;
    opSpecificationsModel = attribute;
    QPointer<ECGSSpecificationsViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kSpecAddValueApi, requestVCName(),
        {{QStringLiteral("categoryId"), categoryId},
         {QStringLiteral("attrId"), attribute->attributeId},
         {QStringLiteral("attrValueList"), QVariantList{QVariantMap{{QStringLiteral("value"), value}}}}},
        [self, attribute, successBlock, errorBlock](const QNResponse &response) {
            if (!self || specRefused(response, errorBlock))
                return;
            QList<ECGSSpecificationsValueModel> added =
                QNModelMapper::mapList<ECGSSpecificationsValueModel>(response.data.toArray());
            for (ECGSSpecificationsValueModel &one : added) {
                one.isSelect = true;
                one.isCustomDefined = 1;
            }
            attribute->attrValueList.append(added);
            specShowMoreAfterChange(*attribute);
            if (successBlock)
                successBlock();
        },
        specFail(errorBlock));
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
    const QString key = value.key;
    ECChangeRequest::postWithLumexorUrl(
        kSpecDeleteValueApi, requestVCName(),
        {{QStringLiteral("categoryId"), categoryId},
         {QStringLiteral("attrId"), attribute->attributeId},
         {QStringLiteral("key"), key}},
        [self, attribute, key, successBlock, errorBlock](const QNResponse &response) {
            if (!self || specRefused(response, errorBlock))
                return;
            QList<ECGSSpecificationsValueModel> &values = attribute->attrValueList;
            const auto found = std::find_if(values.begin(), values.end(),
                                            [&key](const ECGSSpecificationsValueModel &v) { return v.key == key; });
            if (found != values.end())
                values.erase(found);
            self->opSpecificationsValueModel.reset();
            specShowMoreAfterChange(*attribute);
            if (successBlock)
                successBlock();
        },
        specFail(errorBlock));
}

bool ECGSSpecificationsViewModel::canSelectValue(const ECGSSpecificationsModelPtr &attribute, qsizetype index) const
{
    if (!attribute || index < 0 || index >= attribute->attrValueList.size())
        return false;
    if (attribute->attrValueList.at(index).isSelect)
        return true;
    // The count with this value chosen too, on a copy: the records stay as they are.
    QList<ECGSSpecificationsModelPtr> rows = attributes();
    for (ECGSSpecificationsModelPtr &row : rows) {
        if (row.get() == attribute.get()) {
            auto chosen = std::make_shared<ECGSSpecificationsModel>(*row);
            chosen->attrValueList[index].isSelect = true;
            row = chosen;
        }
    }
    return ECGSDescartesSkuViewModel::selectedCombinationCount(rows) <= ECGSDescartesSkuViewModel::kMaxSkuCount;
}

QString ECGSSpecificationsViewModel::tooManySkusMessage()
{
    return QStringLiteral("规格组合最多%1个，请减少规格值").arg(ECGSDescartesSkuViewModel::kMaxSkuCount);
}

QList<ECGSSpecificationsModel> ECGSSpecificationsViewModel::saveSpecifications() const
{
    QList<ECGSSpecificationsModel> chosen;
    for (const ECGSSpecificationsModelPtr &attribute : attributes()) {
        std::optional<ECGSSpecificationsModel> copy;
        for (const ECGSSpecificationsValueModel &value : attribute->attrValueList) {
            if (!value.isSelect)
                continue;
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
