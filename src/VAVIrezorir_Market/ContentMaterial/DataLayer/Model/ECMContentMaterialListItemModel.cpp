/*
 * Turns a material's JSON object into one shared record with its nested media, goods and link
 * records, and compares two such records by value. Media and goods entries are the same type and
 * go through the same modelWithJson. The comparison walks down the same tree, leaving the nested
 * records to their own sameContent.
 */
#include "ECMContentMaterialListItemModel.h"

#include "ECMContentMaterialJson.h"
#include "QNJsonRead.h"

#include <algorithm>

namespace {
using ECMContentMaterialJson::readMap;
using QNJsonRead::read;

// These are the names in the JSON, which can differ from the member names: "id" fills ID.
constexpr QNJsonRead::RecordKeys<19> kMaterialKeys{
    {"cellHeight", "id", "title", "shareContent", "mediaType", "relatedType", "dateDesc", "collectNum", "shareNum",
     "isCollected", "relatedGoodsType", "isOpening", "isPhoto", "extendMap", "waterMarkCode", "scene", "mediaList",
     "linkDataList", "linkDataVo"}};

// Two entries, either of which may be missing, that show the same.
template <typename Entry>
bool sameEntry(const std::shared_ptr<Entry> &a, const std::shared_ptr<Entry> &b)
{
    // The same record, or two nulls, is equal without a look inside; one null against a record is
    // not. The null checks must stay ahead of the dereference.
    return a == b || (a && b && a->sameContent(*b));
}

// Order matters: the same entries in another order count as different content.
template <typename Entry>
bool sameEntries(const QList<std::shared_ptr<Entry>> &a, const QList<std::shared_ptr<Entry>> &b)
{
    // The form with both end iterators also compares lengths, so lists of 2 and 3 entries differ
    // and nothing is read past the shorter one.
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), sameEntry<Entry>);
}
} // namespace

bool ECMContentMaterialListItemModel::sameContent(const ECMContentMaterialListItemModel &other) const
{
    // The comparison stops at the first difference, so the nested entries are walked only when all
    // the plain fields match.
    return ID == other.ID && title == other.title && shareContent == other.shareContent
           && mediaType == other.mediaType && relatedType == other.relatedType && dateDesc == other.dateDesc
           && collectNum == other.collectNum && shareNum == other.shareNum && isCollected == other.isCollected
           && relatedGoodsType == other.relatedGoodsType && isOpening == other.isOpening && isPhoto == other.isPhoto
           && extendMap == other.extendMap && waterMarkCode == other.waterMarkCode && scene == other.scene
           && sameEntry(linkDataVo, other.linkDataVo)
           && sameEntries(mediaList, other.mediaList) && sameEntries(linkDataList, other.linkDataList);
}

ECMContentMaterialListItemModelPtr ECMContentMaterialListItemModel::modelWithJson(const QJsonObject &json)
{
    // Read by hand as QNModelMapper::map reads the record (a page maps a hundred of them), and
    // its lists and link from the same one pass over its keys.
    const QNJsonRead::RecordValues<kMaterialKeys> v(json);
    auto item = std::make_shared<ECMContentMaterialListItemModel>();
    read(v[kMaterialKeys["cellHeight"]], item->cellHeight);
    read(v[kMaterialKeys["id"]], item->ID);
    read(v[kMaterialKeys["title"]], item->title);
    read(v[kMaterialKeys["shareContent"]], item->shareContent);
    read(v[kMaterialKeys["mediaType"]], item->mediaType);
    read(v[kMaterialKeys["relatedType"]], item->relatedType);
    read(v[kMaterialKeys["dateDesc"]], item->dateDesc);
    read(v[kMaterialKeys["collectNum"]], item->collectNum);
    read(v[kMaterialKeys["shareNum"]], item->shareNum);
    read(v[kMaterialKeys["isCollected"]], item->isCollected);
    read(v[kMaterialKeys["relatedGoodsType"]], item->relatedGoodsType);
    read(v[kMaterialKeys["isOpening"]], item->isOpening);
    read(v[kMaterialKeys["isPhoto"]], item->isPhoto);
    readMap(v[kMaterialKeys["extendMap"]], item->extendMap);
    read(v[kMaterialKeys["waterMarkCode"]], item->waterMarkCode);
    read(v[kMaterialKeys["scene"]], item->scene);
    // mapList drops elements that are not objects, so positions can shift against the server's
    // array: an object, a null and an object give two entries, the second at index 1.
    item->mediaList = ECMContentMaterialJson::mapList<ECMContentMaterialItemMediaInfoModel>(
        v[kMaterialKeys["mediaList"]], &ECMContentMaterialItemMediaInfoModel::modelWithJson);
    item->linkDataList = ECMContentMaterialJson::mapList<ECMContentMaterialItemMediaInfoModel>(
        v[kMaterialKeys["linkDataList"]], &ECMContentMaterialItemMediaInfoModel::modelWithJson);
    const QJsonValue &link = v[kMaterialKeys["linkDataVo"]];
    // Without an object here linkDataVo stays null, which isExistActivityOrGoods() reports as no
    // link.
    if (link.isObject())
        item->linkDataVo = ECMContentMaterialItemLinkDataVoModel::modelWithJson(link.toObject());
    return item;
}

#include "moc_ECMContentMaterialListItemModel.cpp"
