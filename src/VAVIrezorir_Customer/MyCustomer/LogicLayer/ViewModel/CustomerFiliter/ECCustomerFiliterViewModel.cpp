/*
 * Supplies the customer filter's conditions and turns the user's choices into the query map sent
 * with the list request. The conditions come from a bundled JSON file, while their options and the
 * customer tags are asked from the server. Each condition carries a fieldFlag, and the
 * writeQueryParams() overloads end in one switch on it that inserts or removes the matching keys
 * of m_queryParameterDic. That map lives across calls, so a choice that is withdrawn has to have
 * its keys removed explicitly.
 */
#include "ECCustomerFiliterViewModel.h"

#include "ECCollectionDataViewModel.h"
#include "ECCustomerFiliterModel.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNLog.h"
#include "QNModelShape.h"
#include "QNPlistUtil.h"
#include "QNSVP.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QPointer>
#include <QTimer>

namespace {
const QString kCustomerFiliterLoadFailed = QStringLiteral("数据加载失败");
// The conditions file answers a second after it is read, as the server lists do.
constexpr int kCustomerFiliterFileAnswerMs = 1000;

// Compares by number, so an id stored as the text 5 matches 5. The ok test matters for id 0: text
// that is no number also converts to 0 and would otherwise count as a match.
bool customerFiliterHolds(const QVariantList &ids, qint64 id)
{
    for (const QVariant &value : ids) {
        bool ok = false;
        if (value.toLongLong(&ok) == id && ok)
            return true;
    }
    return false;
}

QVariantList customerFiliterNumbers(const QVariant &value)
{
    // A key missing from the query gives an invalid variant, which becomes an empty list here.
    return value.toList();
}
} // namespace

ECCustomerFiliterViewModel::ECCustomerFiliterViewModel(QObject *parent) : QNBaseViewModel(parent) {}

// Builds a new list, but its entries are the same shared objects as in dataList(): changing a
// condition's selection through it changes the one kept here.
ECCustomerFiliterConditions ECCustomerFiliterViewModel::conditions() const
{
    ECCustomerFiliterConditions list;
    for (const QNBaseModelPtr &row : dataList())
        list << std::static_pointer_cast<ECCustomerFiliterListConditionModel>(row);
    return list;
}

ECCustomerFiliterConditionPtr ECCustomerFiliterViewModel::conditionAt(qint64 section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECCustomerFiliterListConditionModel>(dataList().at(section));
}

// The base keeps its rows as QNBaseModelPtr, so the pointers are converted one by one and handed
// over in a single setDataList() call; the condition objects themselves are not copied.
void ECCustomerFiliterViewModel::setConditions(const ECCustomerFiliterConditions &conditions)
{
    QList<QNBaseModelPtr> rows;
    rows.reserve(conditions.size());
    for (const ECCustomerFiliterConditionPtr &condition : conditions)
        rows << condition;
    setDataList(rows);
}

void ECCustomerFiliterViewModel::queryCustomerConditionInfoSuccessBlock(ConditionsBlock successBlock, MessageBlock errorBlock)
{
    const QString path = QNPlistUtil::pathForBundleResource(QStringLiteral("ECCustomerFiliter"), QStringLiteral("json"));
    if (path.isEmpty()) {
        QNSVP::showSVPWithType(2, kCustomerFiliterLoadFailed, 2, true, nullptr);
        return;
    }
    QFile file(path);
    QByteArray bytes;
    // A file that can't be opened is only logged at this point. The empty bytes go on through the
    // parser, which reports an error, and leave an empty object to build the conditions from.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        QNLog(QStringLiteral("筛选条件文件读取失败：%1").arg(file.errorString()));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        QNLog(QStringLiteral("筛选条件文件解析失败：%1").arg(error.errorString()));
    // Every load replaces the condition records, and with them the choices kept on them.
    setConditions(ECCustomerFiliterModel::fromJson(document.object()).data.listCondition);

    // The records are in place already; just the answer to the caller waits. Since the timer reads
    // dataList() when it fires, the caller gets the conditions held at that moment, and an empty
    // list is what counts as failure.
    QPointer<ECCustomerFiliterViewModel> self(this);
    QTimer::singleShot(kCustomerFiliterFileAnswerMs, this, [self, successBlock, errorBlock] {
        if (!self)
            return;
        if (!self->dataList().isEmpty()) {
            if (successBlock)
                successBlock(self->conditions());
        } else if (errorBlock) {
            errorBlock(kCustomerFiliterLoadFailed);
        }
    });
}

namespace {
// The options of a condition, or a page of tags, under `key`: each the option the filter sends
// (its id, a number); no list is no options. Anything else is told.
bool filiterOptionsReadable(const QJsonValue &data, const char *key)
{
    static const QNModelShape::Needs option{{QStringLiteral("id")}, {QStringLiteral("id")}, {}};
    static const QNModelShape::Needs page{{}, {QStringLiteral("totalCount")}, {}};
    // For data that is no object toObject() is empty, so rows is undefined and would pass as
    // absent; the isObject() test below is what turns such data down.
    const QJsonValue rows = data.toObject().value(QLatin1String(key));
    const bool readable = data.isObject() && QNModelShape::meets(data.toObject(), page)
        && (QNJsonRead::absent(rows)
            || (QNModelShape::rowsFit(rows, ECCustomerFiliterListConditionModel::staticMetaObject)
                && QNModelShape::rowsMeet(rows, option)));
    // The toast is shown here, so the two callers just run their errorBlock without a message.
    if (!readable)
        QNSVP::showSVPWithType(2, QStringLiteral("筛选条件数据有误，请稍后重试"), 2, true, nullptr);
    return readable;
}
} // namespace

void ECCustomerFiliterViewModel::queryCustomerConditionSubInfoSuccessBlock(ConditionsBlock successBlock, std::function<void()> errorBlock)
{
    // Option loads and tag loads draw tickets from separate counters, so a tag page does not make
    // a running option load stale.
    const QNLatestRequest::Ticket generation = m_subInfoRequests.next();
    // Kept from the time of asking, since searchType may change before the answer arrives and the
    // flags below must fit the options that were requested.
    const qint64 type = searchType;
    QPointer<ECCustomerFiliterViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ConditionSubInfoPath), requestVCName(), QVariantMap{{QStringLiteral("searchType"), searchType}},
        [self, generation, type, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!filiterOptionsReadable(response.data, "infoList")) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            ECCustomerFiliterConditions options = ECCustomerFiliterDataModel::fromJson(response.data.toObject()).infoList;
            for (qsizetype i = 0; i < options.size(); ++i) {
                const ECCustomerFiliterConditionPtr &option = options.at(i);
                // The JSON id arrives in itemID, while the selection and query code in this class
                // works with itemId, so it is copied over before the options are handed out.
                option->itemId = option->itemID;
                // The flag decides which keys writeQueryParams() writes: 502 leads to the
                // membership keys, 6 to tagIdList. For another search type the option keeps the
                // flag it was read with.
                if (type == MembershipLevelsSearch)
                    option->fieldFlag = 502;
                else if (type == CustomerTagsSearch)
                    option->fieldFlag = 6;
                // The first option starts out selected; an empty list is passed on without one.
                if (i == 0)
                    option->isSelected = true;
            }
            if (successBlock)
                successBlock(options);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

void ECCustomerFiliterViewModel::loadDataForTags(bool isFirstPage, TagsBlock completeBlock, std::function<void()> errorBlock)
{
    // The page advances before asking and stays advanced when the request fails.
    m_pageIndex = isFirstPage ? 1 : m_pageIndex + 1;
    const QNLatestRequest::Ticket generation = m_tagsRequests.next();
    const QVariantMap params{{QStringLiteral("pageIndex"), m_pageIndex},
                             {QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("queryParameter"), QVariantMap()}};
    QPointer<ECCustomerFiliterViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CustomerTagApi), requestVCName(), params,
        [self, generation, isFirstPage, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            if (!filiterOptionsReadable(response.data, "pageList")) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            const ECCustomerFiliterDataModel data = ECCustomerFiliterDataModel::fromJson(response.data.toObject());
            self->m_tagsTotalCount = data.totalCount;
            for (qsizetype i = 0; i < data.pageList.size(); ++i) {
                const ECCustomerFiliterConditionPtr &tag = data.pageList.at(i);
                tag->itemId = tag->itemID;
                tag->fieldFlag = 6;
                // Only the first tag of the first page is preselected. Without the page test, the
                // leading tag of each further page would be ticked as well.
                if (isFirstPage && i == 0)
                    tag->isSelected = true;
            }
            if (completeBlock)
                completeBlock(true, data.pageList);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

void ECCustomerFiliterViewModel::writeQueryParams(const ECCustomerFiliterConditionPtr &model, const Ids &itemIDs)
{
    // A null model is allowed: the flag then reads 0 and the overload called here returns at once.
    writeQueryParams(model, itemIDs, false, model ? model->fieldFlag : 0);
}

// Writes the bounds of a number range, each on its own, so a range may be open at one end. The
// field's text decides whether a bound exists and the number beside it is what gets sent, which
// keeps a typed 0 apart from an empty field: left empty and right filled leaves only upperKey in
// the query.
void ECCustomerFiliterViewModel::writeRange(const ECCustomerFiliterConditionPtr &model, const char *lowerKey, const char *upperKey, bool clear)
{
    QVariantMap &query = m_queryParameterDic;
    const QString lower = QString::fromLatin1(lowerKey);
    const QString upper = QString::fromLatin1(upperKey);
    // A bound whose field was emptied goes with its key: a bound left from an earlier write
    // would keep narrowing the list by a number the user no longer sees.
    if (!clear && !model->leftText.isEmpty())
        query.insert(lower, model->start);
    else
        query.remove(lower);
    if (!clear && !model->rightText.isEmpty())
        query.insert(upper, model->end);
    else
        query.remove(upper);
}

// The place where a condition becomes query keys. itemIDs has three meaningful states: no value,
// an empty list and a filled list. With clear set, the helpers below remove their keys instead of
// writing them and report no tap.
void ECCustomerFiliterViewModel::writeQueryParams(const ECCustomerFiliterConditionPtr &model, const Ids &itemIDs, bool clear, quint64)
{
    if (!model)
        return;
    QVariantMap &query = m_queryParameterDic;
    // Loses the difference between no list and an empty one, so code that needs it asks itemIDs
    // itself, as idList does.
    const QVariantList ids = itemIDs.value_or(QVariantList());
    const auto dot = [this, clear](const char *elementId) {
        if (!clear)
            dotActionElementid(QString::fromLatin1(elementId));
    };
    // Leaves the key either set or gone, so a value from an earlier write never survives under a
    // key it handles.
    const auto setOrRemove = [&query, clear](const char *key, const QVariant &value, bool keep) {
        if (!clear && keep)
            query.insert(QString::fromLatin1(key), value);
        else
            query.remove(QString::fromLatin1(key));
    };
    const auto dates = [&](const char *lowerKey, const char *upperKey, const char *elementId) {
        dot(elementId);
        setOrRemove(lowerKey, model->start, true);
        setOrRemove(upperKey, model->end, true);
    };
    // An empty list is still written when the caller passed one; the key goes only without a list
    // or on clear. For flag 6, an empty list gives an empty tagIdList, and std::nullopt removes
    // it.
    const auto idList = [&](const char *key) { setOrRemove(key, ids, itemIDs.has_value()); };
    // Unlike the list, this always leaves a value unless clearing: 1 with at least one id, 0 with
    // none.
    const auto flag = [&](const char *key) { setOrRemove(key, qint64(ids.isEmpty() ? 0 : 1), true); };
    // For conditions with a single answer: the first id is sent as a plain value, not as a list.
    // value(0) on an empty list gives an invalid variant, but then keep is false and the key is
    // removed.
    const auto firstId = [&](const char *key, const char *elementId) {
        dot(elementId);
        setOrRemove(key, ids.value(0), !ids.isEmpty());
    };
    const auto range = [&](const char *lowerKey, const char *upperKey, const char *elementId) {
        dot(elementId);
        writeRange(model, lowerKey, upperKey, clear);
    };

    switch (model->fieldFlag) {
    case 1: dates("customerStartTime", "customerEndTime", "customertime"); break;
    case 2: dates("membershipStartTime", "membershipEndTime", "viptime"); break;
    case 3: dates("startConsumeTime", "endConsumeTime", "lastbuytime"); break;
    case 4:
        if (!clear) {
            // Each source that is among the ids gets its own tap record, 1 and 0 being tested
            // separately, so both can be reported in one write.
            if (customerFiliterHolds(ids, 1))
                dot("fromsmallprogram");
            if (customerFiliterHolds(ids, 0))
                dot("fromh5");
        }
        idList("channelIdList");
        break;
    // Differs from idList: an empty list removes the key here instead of being sent.
    case 5: setOrRemove("customerIdentityList", ids, !ids.isEmpty()); break;
    case 501: flag("fans"); break;
    case 502:
        // Membership itself and the level list are two keys. Ids 3 and 4 give membership 1 with
        // membershipRankList holding both; AllItemId alone gives membership 1 and no level list,
        // which asks for members without naming a level.
        setOrRemove("membership", qint64(1), true);
        // All levels ([-1]) or none named: no level list, not one left from an earlier choice.
        if (!ids.isEmpty() && !(ids.size() == 1 && customerFiliterHolds(ids, ECCustomerFiliterListConditionModel::AllItemId)))
            setOrRemove("membershipRankList", ids, true);
        else
            query.remove(QStringLiteral("membershipRankList"));
        break;
    case 503:
        flag("tuike");
        idList("tuikeRankIdList");
        break;
    case 504:
        dot("ordinarycustomer");
        flag("generalCustomer");
        break;
    case 6:
        dot("label");
        idList("tagIdList");
        break;
    case 7: range("startPoint", "endPoint", "currentpoint"); break;
    case 8: range("startBalance", "endBalance", "currentbalance"); break;
    case 9: range("startConsumeNum", "endConsumeNum", "consumptionnumber"); break;
    case 10: range("startConsumeAmount", "endConsumeAmount", "consumptionmoney"); break;
    case 11: range("startAverageOrderPrice", "endAverageOrderPrice", "averageorderprice"); break;
    case 12: range("startTotalRechargeNum", "endTotalRechargeNum", "rechargenumber"); break;
    case 13: range("startTotalRechargeAmount", "endTotalRechargeAmount", "rechargemoney"); break;
    case 1401: firstId("gender", "gender"); break;
    case 1402: firstId("age", "age"); break;
    case 1403: firstId("income", "income"); break;
    case 1404: firstId("education", "educational"); break;
    // An unknown flag has changed nothing, so it also skips the log line below.
    default: return;
    }
    QNLog(QStringLiteral("客户筛选条件：%1").arg(QString::fromUtf8(QJsonDocument::fromVariant(query).toJson(QJsonDocument::Compact))));
}

// Writes a whole condition by one of three routes, depending on where its choice is kept: on the
// condition itself, in its subInfo as one list of ids, or on each option separately.
void ECCustomerFiliterViewModel::writeQueryParams(const ECCustomerFiliterConditionPtr &model)
{
    if (!model)
        return;
    // A foldable condition passes no ids; what it has to send, such as range bounds, is read from
    // the model's own fields.
    if (model->style == ECCustomerFiliterListConditionModel::FoldableStyle) {
        writeQueryParams(model, std::nullopt);
        return;
    }
    if (model->hasSub) {
        // An unselected condition passes an empty list rather than none, so flag() writes 0 for
        // it; a selected one passes the ids of its entire subInfo.
        QVariantList ids;
        if (model->isSelected) {
            for (const ECCustomerFiliterConditionPtr &option : std::as_const(model->subInfo))
                ids << option->itemId;
        }
        writeQueryParams(model, ids);
        return;
    }
    for (const ECCustomerFiliterConditionPtr &option : std::as_const(model->subInfo)) {
        // The switch goes by the flag of the option it is given, not by that of the parent, so
        // options of condition 4 must carry the 4 themselves to reach its case.
        if (model->fieldFlag == 4)
            option->fieldFlag = 4;
        const QVariantList ids{option->itemId};
        if (option->isSelected)
            writeQueryParams(option, ids);
        else
            writeQueryParams(option, ids, true, option->fieldFlag);
    }
}

// Only the tag condition has attributes, so other flags are ignored. Storing them drops tagIdList,
// and a list of ids written before this call does not stay beside them.
void ECCustomerFiliterViewModel::writeQueryParamsAttrList(const QVariantList &list, quint64 fieldFlag)
{
    if (fieldFlag != 6)
        return;
    m_queryParameterDic.insert(QStringLiteral("tagAttrList"), list);
    m_queryParameterDic.remove(QStringLiteral("tagIdList"));
}

// Adds or removes one identity in the stored list and leaves the others alone. With 2 and 3
// stored, deselecting 3 leaves 2, and deselecting 2 as well removes the key, so no empty list is
// sent. Selecting an id already held does not add it twice.
void ECCustomerFiliterViewModel::customerIdentityList(const ECCustomerFiliterConditionPtr &option, quint64 fieldFlag)
{
    if (fieldFlag != 5 || !option)
        return;
    QVariantList list = customerFiliterNumbers(m_queryParameterDic.value(QStringLiteral("customerIdentityList")));
    const bool held = customerFiliterHolds(list, option->itemId);
    if (option->isSelected && !held) {
        list << option->itemId;
    } else if (!option->isSelected && held) {
        // Matches by the same number test as customerFiliterHolds(), so whatever was found as held
        // is also what gets erased, repeated entries included.
        list.erase(std::remove_if(list.begin(), list.end(), [id = option->itemId](const QVariant &v) {
                       bool ok = false;
                       return v.toLongLong(&ok) == id && ok;
                   }),
                   list.end());
    }
    if (list.isEmpty())
        m_queryParameterDic.remove(QStringLiteral("customerIdentityList"));
    else
        m_queryParameterDic.insert(QStringLiteral("customerIdentityList"), list);
}

void ECCustomerFiliterViewModel::clearUnSelectedWithFieldFlag(quint64 fieldFlag)
{
    switch (fieldFlag) {
    // The member option writes its keys under 502 and the promoter option under 503: a
    // deselected one takes them along, as the identity condition's own flag does.
    case 5:
    // Shared with 5 above, which falls through to these lines. The customerIdentityList key is not
    // touched here; the method of that name looks after it.
    case 502:
        m_queryParameterDic.remove(QStringLiteral("membershipRankList"));
        m_queryParameterDic.remove(QStringLiteral("membership"));
        break;
    case 503:
        m_queryParameterDic.remove(QStringLiteral("tuike"));
        m_queryParameterDic.remove(QStringLiteral("tuikeRankIdList"));
        break;
    case 1401: m_queryParameterDic.remove(QStringLiteral("gender")); break;
    case 1402: m_queryParameterDic.remove(QStringLiteral("age")); break;
    case 1403: m_queryParameterDic.remove(QStringLiteral("income")); break;
    case 1404: m_queryParameterDic.remove(QStringLiteral("education")); break;
    // The remaining flags remove nothing here; their keys are taken out through the clear argument
    // of writeQueryParams() or by an emptied range field.
    default: break;
    }
}

void ECCustomerFiliterViewModel::dotActionElementid(const QString &elementId) const
{
    // Reports the tap under this page's fixed name with no extra parameters; it leaves the query
    // untouched.
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QString::fromLatin1(TapPageName), elementId, QVariantMap());
}

#include "moc_ECCustomerFiliterViewModel.cpp"
