#include "ECTaggingViewModel.h"

#include "ECCTagsDataModel.h"
#include "ECCTextTagsResponseModel.h"
#include "ECCustomerPublicViewModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

namespace {
QString taggingUnreadable()
{
    return QStringLiteral("标签数据异常，请稍后重试");
}

void taggingToast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, 2, true, nullptr);
}

// A boolean the way the mapper reads one ("true", 1, "1" …); anything else is false.
bool taggingBool(const QJsonValue &value)
{
    QVariant out = false;
    return QNModelMapper::convert(value, QMetaType::fromType<bool>(), out) && out.toBool();
}

QVariantList taggingNumbers(const QList<qint64> &numbers)
{
    QVariantList list;
    list.reserve(numbers.size());
    for (qint64 n : numbers)
        list.append(n);
    return list;
}

// `list` when it is missing, null or an array of objects; false for any other shape.
bool taggingIsList(const QJsonValue &list)
{
    return list.isUndefined() || list.isNull() || list.isArray();
}
} // namespace

ECTaggingViewModel::ECTaggingViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECTaggingViewModel::~ECTaggingViewModel() = default;

qint64 ECTaggingViewModel::pageIndexFor(const QList<QNBaseModelPtr> &list, bool isRefresh)
{
    return pageIndexAfter(isRefresh, list.size(), kPageSize);
}

ECCTagsPageListModelList ECTaggingViewModel::tagsOf(const QList<QNBaseModelPtr> &rows)
{
    ECCTagsPageListModelList tags;
    tags.reserve(rows.size());
    for (const QNBaseModelPtr &row : rows) {
        // Every row this service adds is a tag record; the cast is checked by what put it there.
        if (row)
            tags.append(std::static_pointer_cast<ECCTagsPageListModel>(row));
    }
    return tags;
}

QList<QNBaseModelPtr> ECTaggingViewModel::rowsOf(const ECCTagsPageListModelList &tags)
{
    QList<QNBaseModelPtr> rows;
    rows.reserve(tags.size());
    for (const ECCTagsPageListModelPtr &tag : tags)
        rows.append(tag);
    return rows;
}

QVariantMap ECTaggingViewModel::userTagInfoOf(const ECCTagsPageListModel &tag)
{
    QVariantMap entry{{QStringLiteral("tagId"), tag.tagId},
                      {QStringLiteral("tagName"), tag.tagName},
                      {QStringLiteral("tagType"), tag.type},
                      {QStringLiteral("listAttrId"), taggingNumbers(ECCTagsAttrValueModel::selectedAttrIds(tag.tagAttrValues))}};
    if (!tag.textTagContent.isEmpty())
        entry.insert(QStringLiteral("attrInfoList"),
                     QVariantList{QVariantMap{{QStringLiteral("text"), tag.textTagContent}}});
    return entry;
}

// ---- lists ----

void ECTaggingViewModel::loadDatas(bool isHeader, CompleteBlock complete, ErrorBlock error)
{
    completeBlock = std::move(complete);
    errorBlock = std::move(error);
    // Counted before the status is known: a load started meanwhile supersedes this one.
    const QNLatestRequest::Ticket generation = m_loadRequests.next();
    QPointer<ECTaggingViewModel> self(this);
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType(
        [self, generation, isHeader](qint64 status) {
            if (!self || !generation.isLatest())
                return;
            if (status == ECCustomerPublicViewModel::StatusTagSystem2)
                self->reloadUpgradeEnd(isHeader);
            else
                self->reloadNoUpgrade(isHeader);
        });
}

void ECTaggingViewModel::reloadNoUpgrade(bool isRefresh)
{
    QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("pageIndex"), pageIndexFor(dataList(), isRefresh)}};
    if (!tagName.isEmpty())
        params.insert(QStringLiteral("tagName"), tagName);
    const bool customerTags = listType == ListTypeCustomerTags;
    if (customerTags)
        params.insert(QStringLiteral("queryWid"), queryWid);
    const CompleteBlock complete = completeBlock;
    postListQuery(false, QString::fromLatin1(customerTags ? CustomerTagListPath : BusinessTagListPath), params,
                  [isRefresh, complete](ECTaggingViewModel &service, const ECCTagsDataModel &page) {
                      if (isRefresh)
                          service.dataList().clear();
                      service.dataList().append(rowsOf(page.pageList));
                      if (complete)
                          complete(service.dataList().size() < page.totalCount);
                  });
}

void ECTaggingViewModel::reloadUpgradeEnd(bool isRefresh)
{
    const bool searching = !QNString::isEmpty(tagName);
    QVariantMap query{{QStringLiteral("tagType"), QVariantList{1, 2, 3}},
                      {QStringLiteral("hideEnabled"), 1},
                      {QStringLiteral("hideConditionTag"), 1}};
    if (!tagName.isEmpty())
        query.insert(QStringLiteral("tagName"), tagName);
    const QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("pageIndex"), pageIndexFor(searching ? searchDataList : dataList(), isRefresh)},
                             {QStringLiteral("queryParameter"), query}};
    const CompleteBlock complete = completeBlock;
    postListQuery(true, QString::fromLatin1(AllTagListApi), params,
                  [isRefresh, searching, complete](ECTaggingViewModel &service, const ECCTagsDataModel &page) {
                      QList<QNBaseModelPtr> &target = searching ? service.searchDataList : service.dataList();
                      if (isRefresh)
                          target.clear();
                      target.append(rowsOf(page.pageList));
                      // The 2.0 list gives no total the page could trust: a further page may always follow.
                      if (complete)
                          complete(true);
                  });
}

void ECTaggingViewModel::postListQuery(bool tagSystem2, const QString &route, const QVariantMap &params, PageStore store)
{
    const QNLatestRequest::Ticket generation = m_loadRequests.current();
    QPointer<ECTaggingViewModel> self(this);
    const ErrorBlock error = errorBlock;
    ECService::Success success = [self, generation, error, store = std::move(store)](const QNResponse &response) {
        if (!self || !generation.isLatest())
            return;
        // A tag is its id (what a marking sends) and its name (its chip); the total a number.
        static const QNModelShape::Needs needs{{QStringLiteral("pageList.tagId"), QStringLiteral("pageList.tagName")},
                                               {QStringLiteral("totalCount"), QStringLiteral("pageList.tagId")},
                                               {}};
        const QJsonObject data = response.data.toObject();
        if (!response.data.isObject() || !taggingIsList(data.value(QStringLiteral("pageList")))
            || !QNModelShape::readable<ECCTagsDataModel>(response.data, needs)
            || !QNModelShape::rowsFit(data.value(QStringLiteral("pageList")), ECCTagsPageListModel::staticMetaObject)) {
            taggingToast(1, taggingUnreadable());
            if (error)
                error();
            return;
        }
        store(*self, ECCTagsDataModel::fromJson(data));
    };
    ECService::Fail fail = [self, generation, error](const QNResponse &, const PZNetworkError &) {
        if (!self || !generation.isLatest())
            return;
        if (error)
            error();
    };
    if (tagSystem2)
        ECService::postWithLumexorUrl(route, requestVCName(), params, std::move(success), std::move(fail));
    else
        ECService::postWithUrl(route, requestVCName(), params, std::move(success), std::move(fail));
}

// ---- a new business tag ----

void ECTaggingViewModel::onClickHeaderViewTapAction(const QString &name, NewTagBlock successBlock)
{
    tagName = name;
    if (tagName.size() > MaxNewTagNameLength) {
        taggingToast(2, QStringLiteral("新增标签字符不超过10个"));
        return;
    }
    addCustomerBusinessTagSuccessBlock(std::move(successBlock), nullptr);
}

void ECTaggingViewModel::addCustomerBusinessTagSuccessBlock(NewTagBlock successBlock, std::function<void()> error)
{
    sortIndex = 0;
    QVariantMap params{{QStringLiteral("tagName"), tagName}, {QStringLiteral("sortIndex"), sortIndex}};
    if (!intro.isEmpty())
        params.insert(QStringLiteral("intro"), intro);
    // The answer needs only the name it was asked with: it does not depend on the service.
    const QString name = tagName;
    const auto created = [name, successBlock](qint64 tagId) {
        if (!successBlock)
            return;
        if (tagId == 0) {
            successBlock(nullptr);
            return;
        }
        auto tag = std::make_shared<ECCTagsPageListModel>();
        tag->tagName = name;
        tag->isSelected = true;
        tag->tagId = tagId;
        successBlock(tag);
    };
    QPointer<ECTaggingViewModel> self(this);
    ECChangeRequest::postWithUrl(
        AddBusinessTagPath, requestVCName(), m_newTag.idFor(params), params,
        [self, created](const QNResponse &response) {
            if (self)
                self->m_newTag.answered(response);
            bool ok = false;
            const qint64 tagId =
                QNModelMapper::textOf(response.data.toObject().value(QStringLiteral("tagId"))).toLongLong(&ok);
            created(ok ? tagId : 0);
        },
        [self, name, created, error](const QNResponse &response, const PZNetworkError &) {
            if (!self) {
                if (error)
                    error();
                return;
            }
            self->m_newTag.answered(response);
            auto foundId = std::make_shared<qint64>(0);
            ECChangeRequest::recover(
                self, response,
                [self, name, foundId](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    self->rereadNewTag(name, [foundId, found](qint64 tagId) {
                        *foundId = tagId;
                        found(tagId > 0 ? ECChangeRequest::Found::Made
                                        : tagId == 0 ? ECChangeRequest::Found::NotMade : ECChangeRequest::Found::Unknown);
                    });
                },
                [self, created, foundId] {
                    self->m_newTag.settle();
                    created(*foundId);
                },
                [error](const QString &lostText) {
                    if (!lostText.isEmpty())
                        taggingToast(2, lostText);
                    if (error)
                        error();
                });
        });
}

void ECTaggingViewModel::rereadNewTag(const QString &name, std::function<void(qint64 tagId)> found)
{
    // The business tags whose name holds the new one; the new tag is the one of that very name.
    const QVariantMap params{{QStringLiteral("tagName"), name},
                             {QStringLiteral("pageIndex"), 1},
                             {QStringLiteral("pageSize"), kRereadPageSize}};
    ECService::postWithUrl(
        QString::fromLatin1(BusinessTagListPath), requestVCName(), params,
        [name, found](const QNResponse &response) {
            // Only tags that each carry their name and id can tell whether the new one is there.
            static const QNModelShape::Needs tag{{QStringLiteral("tagName"), QStringLiteral("tagId")},
                                                 {QStringLiteral("tagId")},
                                                 {}};
            const QJsonValue list = response.data.toObject().value(QStringLiteral("pageList"));
            if (!list.isArray() || !QNModelShape::rowsMeet(list, tag)) {
                found(-1);
                return;
            }
            for (const QJsonValue &row : list.toArray()) {
                const QJsonObject tag = row.toObject();
                if (tag.value(QStringLiteral("tagName")).toString() == name) {
                    const qint64 id = QNModelMapper::textOf(tag.value(QStringLiteral("tagId"))).toLongLong();
                    found(id > 0 ? id : -1);
                    return;
                }
            }
            found(0);
        },
        [found](const QNResponse &, const PZNetworkError &) { found(-1); });
}

// ---- marking ----

ECTaggingViewModel::Refusal ECTaggingViewModel::markingRefusal(bool upgraded) const
{
    if (customerWids.isEmpty())
        return {2, QStringLiteral("请选择客户")};
    const qsizetype count = upgraded ? listAddUserTagInfo.size() : tagIds.size();
    if (count > MaxTagsPerMarking)
        return {1, QStringLiteral("最多可选择 10 个标签")};
    if (count == 0)
        return {2, QStringLiteral("请选择标签")};
    if (!upgraded)
        return {};
    for (const QVariant &value : listAddUserTagInfo) {
        const QVariantMap entry = value.toMap();
        const qint64 type = entry.value(QStringLiteral("tagType")).toLongLong();
        const QString name = entry.value(QStringLiteral("tagName")).toString();
        if (type == ECCTagsPageListModel::TypeText) {
            const QVariantList texts = entry.value(QStringLiteral("attrInfoList")).toList();
            const QString text = texts.isEmpty() ? QString() : texts.first().toMap().value(QStringLiteral("text")).toString();
            if (QNString::isBlankString(text))
                return {2, QStringLiteral("请输入有效值的标签值")};
            if (text.size() > MaxTextTagLength)
                return {2, QStringLiteral("最多输入15个字")};
        } else if (type == ECCTagsPageListModel::TypeMultipleValues || type == ECCTagsPageListModel::TypeSingleValue) {
            // An attribute tag without a value would reach the customer as a bare tag, which
            // the merchant never chose: refuse the marking instead of sending it.
            if (entry.value(QStringLiteral("listAttrId")).toList().isEmpty())
                return {2, QStringLiteral("标签“%1”未选择标签值").arg(name)};
        }
    }
    return {};
}

void ECTaggingViewModel::markCustomerTaguccessBlock(MarkSuccessBlock successBlock, MarkErrorBlock error)
{
    addTagSuccessBlock = std::move(successBlock);
    addTagErrorBlock = std::move(error);
    QPointer<ECTaggingViewModel> self(this);
    const MarkSuccessBlock success = addTagSuccessBlock;
    const MarkErrorBlock failure = addTagErrorBlock;
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType(
        [self, success, failure](qint64 status) {
            if (!self)
                return;
            const bool upgraded = status == ECCustomerPublicViewModel::StatusTagSystem2;
            self->m_markUpgraded = upgraded;
            const Refusal refusal = self->markingRefusal(upgraded);
            if (!refusal.message.isEmpty()) {
                taggingToast(refusal.toastType, refusal.message);
                if (failure)
                    failure(QString());
                return;
            }
            // The blocks of this marking, whatever a later marking stores meanwhile.
            self->addTagSuccessBlock = success;
            self->addTagErrorBlock = failure;
            if (upgraded)
                self->addTagreloadUpgradeEnd();
            else
                self->addTagreloadNoUpgrade();
        });
}

void ECTaggingViewModel::addTagreloadNoUpgrade()
{
    const QVariantMap params{{QStringLiteral("customerWids"), taggingNumbers(customerWids)},
                             {QStringLiteral("tagIds"), taggingNumbers(tagIds)}};
    QPointer<ECTaggingViewModel> self(this);
    const MarkSuccessBlock success = addTagSuccessBlock;
    const MarkErrorBlock failure = addTagErrorBlock;
    const QVariantList ids = taggingNumbers(tagIds);
    ECChangeRequest::postWithUrl(
        MarkTagPath, requestVCName(), m_mark.idFor(params), params,
        [self, success](const QNResponse &response) {
            if (!self)
                return;
            self->m_mark.answered(response);
            if (success)
                success(taggingBool(response.data.toObject().value(QStringLiteral("isSuccess"))));
        },
        [self, ids, success, failure](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_mark.answered(response);
            self->recoverMarking(response, ids, success, failure);
        });
}

void ECTaggingViewModel::addTagreloadUpgradeEnd()
{
    // Text entries go first to the server, which creates their values; the others keep their order.
    QVariantList kept;
    QVariantList texts;
    for (const QVariant &value : std::as_const(listAddUserTagInfo)) {
        if (value.toMap().value(QStringLiteral("tagType")).toLongLong() == ECCTagsPageListModel::TypeText)
            texts.append(value);
        else
            kept.append(value);
    }
    listAddUserTagInfo = kept;
    if (texts.isEmpty()) {
        addTagAction();
        return;
    }
    handleDataWithTextTagInfoList(texts);
}

void ECTaggingViewModel::handleDataWithTextTagInfoList(const QVariantList &textTagInfoList)
{
    QPointer<ECTaggingViewModel> self(this);
    const MarkSuccessBlock success = addTagSuccessBlock;
    const MarkErrorBlock failure = addTagErrorBlock;
    // What the marking needs once the values exist, so the marking goes out even when the page
    // has gone meanwhile (its answer then reaches nobody).
    const QVariantList kept = listAddUserTagInfo;
    const QList<qint64> wids = customerWids;
    const QString vcName = requestVCName();
    const QVariantMap params{{QStringLiteral("tagInfoList"), textTagInfoList}};
    ECChangeRequest::postWithLumexorUrl(
        AddTagAttrApi, vcName, m_textValues.idFor(params), params,
        [self, success, failure, kept, wids, vcName](const QNResponse &response) {
            if (self)
                self->m_textValues.answered(response);
            if (!response.data.isArray()) {
                taggingToast(1, taggingUnreadable());
                if (self && failure)
                    failure(QString());
                return;
            }
            QVariantList entries = kept;
            for (const ECCTextTagsResponseModelPtr &row : ECCTextTagsResponseModel::listFromJson(response.data.toArray()))
                entries.append(row->userTagInfo());
            if (self) {
                self->listAddUserTagInfo = entries;
                self->addTagAction();
                return;
            }
            QVariantMap params{{QStringLiteral("customerWid"), taggingNumbers(wids)},
                               {QStringLiteral("listAddUserTagInfo"), entries}};
            ECChangeRequest::postWithLumexorUrl(AddUserTagApi, vcName, params, nullptr, nullptr);
        },
        [self, success, failure, kept, textTagInfoList](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            // The values' answer is lost: the marking is judged as a whole, the text tags by
            // their texts (their values' ids were in that answer).
            self->m_textValues.answered(response);
            self->recoverMarking(response, kept + textTagInfoList, success, failure);
        },
        // The values are held by no record until the marking runs: a lost answer is asked for
        // again under its id, whose answer carries them.
        true, ECChangeRequest::OnLostAnswer::AskAgain);
}

void ECTaggingViewModel::addTagAction()
{
    postUserTags(listAddUserTagInfo, addTagSuccessBlock, addTagErrorBlock);
}

void ECTaggingViewModel::postUserTags(const QVariantList &entries, MarkSuccessBlock success, MarkErrorBlock failure)
{
    // The customers go as a list under the singular key, also for one customer.
    const QVariantMap params{{QStringLiteral("customerWid"), taggingNumbers(customerWids)},
                             {QStringLiteral("listAddUserTagInfo"), entries}};
    QPointer<ECTaggingViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        AddUserTagApi, requestVCName(), m_userTags.idFor(params), params,
        [self, success](const QNResponse &response) {
            if (!self)
                return;
            self->m_userTags.answered(response);
            if (success)
                success(taggingBool(response.data));
        },
        [self, entries, success, failure](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_userTags.answered(response);
            self->recoverMarking(response, entries, success, failure);
        });
}

void ECTaggingViewModel::recoverMarking(const QNResponse &response, const QVariantList &entries,
                                        MarkSuccessBlock success, MarkErrorBlock failure)
{
    QPointer<ECTaggingViewModel> self(this);
    const bool upgraded = m_markUpgraded;
    const QList<qint64> wids = customerWids;
    ECChangeRequest::recover(
        this, response,
        [self, upgraded, wids, entries](ECChangeRequest::FoundBlock found) {
            if (self)
                self->rereadMarking(upgraded, wids, entries, std::move(found));
        },
        [self, success] {
            self->m_mark.settle();
            self->m_textValues.settle();
            self->m_userTags.settle();
            if (success)
                success(true);
        },
        [failure](const QString &lostText) {
            if (!lostText.isEmpty())
                taggingToast(2, lostText);
            if (failure)
                failure(QString());
        });
}

namespace {
// Whether the rows a customer's tags were read as hold the marking entry: on the old back end
// an entry is a tag id; on the 2.0 one a user-tag entry, held when its tag is held with every
// chosen value (by id) and every entered text.
bool taggingHolds(bool upgraded, const QJsonArray &rows, const QVariant &entry)
{
    if (!upgraded) {
        const qint64 wanted = entry.toLongLong();
        for (const QJsonValue &row : rows) {
            if (QNModelMapper::textOf(row.toObject().value(QStringLiteral("tagId"))).toLongLong() == wanted)
                return true;
        }
        return false;
    }
    const QVariantMap wanted = entry.toMap();
    const qint64 tagId = wanted.value(QStringLiteral("tagId")).toLongLong();
    bool tagHeld = false;
    QList<qint64> heldIds;
    QStringList heldTexts;
    for (const QJsonValue &value : rows) {
        const QJsonObject row = value.toObject();
        if (QNModelMapper::textOf(row.value(QStringLiteral("tagId"))).toLongLong() != tagId)
            continue;
        tagHeld = true;
        const QJsonObject attr = row.value(QStringLiteral("attrInfo")).toObject();
        heldIds << QNModelMapper::textOf(attr.value(QStringLiteral("attrId"))).toLongLong();
        heldTexts << attr.value(QStringLiteral("text")).toString();
    }
    if (!tagHeld)
        return false;
    for (const QVariant &id : wanted.value(QStringLiteral("listAttrId")).toList()) {
        if (!heldIds.contains(id.toLongLong()))
            return false;
    }
    for (const QVariant &text : wanted.value(QStringLiteral("attrInfoList")).toList()) {
        if (!heldTexts.contains(text.toMap().value(QStringLiteral("text")).toString()))
            return false;
    }
    return true;
}
} // namespace

void ECTaggingViewModel::rereadMarking(bool upgraded, QList<qint64> wids, const QVariantList &entries,
                                       ECChangeRequest::FoundBlock found)
{
    if (wids.isEmpty()) {
        found(ECChangeRequest::Found::Made);
        return;
    }
    const qint64 wid = wids.takeFirst();
    QVariantMap params{{QStringLiteral("pageIndex"), 1}, {QStringLiteral("pageSize"), kRereadPageSize}};
    params.insert(upgraded ? QStringLiteral("customerWid") : QStringLiteral("queryWid"), wid);
    QPointer<ECTaggingViewModel> self(this);
    ECService::Success read = [self, upgraded, wids, entries, found](const QNResponse &response) {
        if (!self)
            return;
        const QJsonValue rows =
            response.data.toObject().value(upgraded ? QStringLiteral("userTagInfoList") : QStringLiteral("pageList"));
        // Only tags that each carry their id can tell whether the marking is there.
        static const QNModelShape::Needs tag{{QStringLiteral("tagId")}, {QStringLiteral("tagId")}, {}};
        if (!rows.isArray() || !QNModelShape::rowsMeet(rows, tag)) {
            found(ECChangeRequest::Found::Unknown);
            return;
        }
        for (const QVariant &entry : entries) {
            if (!taggingHolds(upgraded, rows.toArray(), entry)) {
                // A marking is taken whole or refused whole: one customer without it is none.
                found(ECChangeRequest::Found::NotMade);
                return;
            }
        }
        self->rereadMarking(upgraded, wids, entries, found);
    };
    ECService::Fail failed = [found](const QNResponse &, const PZNetworkError &) { found(ECChangeRequest::Found::Unknown); };
    if (upgraded)
        ECService::postWithLumexorUrl(QString::fromLatin1(TagAttrByUserApi), requestVCName(), params, std::move(read),
                                      std::move(failed));
    else
        ECService::postWithUrl(QString::fromLatin1(CustomerTagListPath), requestVCName(), params, std::move(read),
                               std::move(failed));
}

#include "moc_ECTaggingViewModel.cpp"
