/*
 * Holds one settlement account record in memory, hands out its rows for editing in place, and
 * sends the whole record back on save. Rows are addressed by group and index rather than by
 * pointer, and the row lists, the binding setters and the two completeness checks all work on that
 * same record. A load has to succeed first, and the offline row list is then built as a separate
 * step that depends on the record's settlement kind. Network answers can outlive the object, so
 * the callbacks go through a guarded pointer. A save whose answer is lost is settled by reading
 * the account again and comparing.
 */
#include "ECGuideSettlementAccountViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNAreaModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QJsonArray>
#include <QPointer>

#include <memory>

namespace {
// Filled: not empty as the house's empty test reads it ("null", "<null>", "(null)" count as
// none), and not only blanks, which would save an account field that holds nothing.
bool gsaFilled(const QString &text)
{
    // Trimming comes first so that padded text such as "  null  " is also seen as empty.
    return !QNString::isEmpty(text.trimmed());
}
} // namespace

ECGuideSettlementAccountViewModel::ECGuideSettlementAccountViewModel(QObject *parent) : QNBaseViewModel(parent) {}

bool ECGuideSettlementAccountViewModel::iSShowOnlineInfo() const
{
    return m_account.onlineStatus == 1 && showOnlineInfo;
}

// The pointer leads into the live record, so a write through it is what the next save sends. It
// must not be kept across a load, which replaces the record and its lists.
QList<ECGuideSettlementAccountInfoModel> *ECGuideSettlementAccountViewModel::rowsOf(Group group)
{
    switch (group) {
    case Group::Online:
        return &m_account.weChatOnLineInfo.keyValues;
    case Group::BankCard:
        return &m_account.bankInfo.keyValues;
    case Group::Alipay:
        return &m_account.aliPayInfo.keyValues;
    case Group::WeChatOffline:
        return &m_account.weChatOffLineInfo.keyValues;
    }
    return nullptr;
}

ECGuideSettlementAccountInfoModel *ECGuideSettlementAccountViewModel::row(const RowRef &ref)
{
    QList<ECGuideSettlementAccountInfoModel> *rows = rowsOf(ref.group);
    // A RowRef is only a position and may be older than the current record, so it is checked on
    // use: with three rows, index 3 or -1 gives nullptr. Callers have to test the result.
    return rows && ref.index >= 0 && ref.index < rows->size() ? &(*rows)[ref.index] : nullptr;
}

// Neither a load nor a change of settleType refreshes the offline rows, so this has to run after
// both. With settleType 2 and two Alipay rows the result is {Alipay, 0} and {Alipay, 1}.
void ECGuideSettlementAccountViewModel::formatDataSource()
{
    Group group;
    switch (m_account.settleType) {
    case 1:
        group = Group::BankCard;
        break;
    case 2:
        group = Group::Alipay;
        break;
    case 3:
        group = Group::WeChatOffline;
        break;
    default:
        return;
    }
    // Cleared only once the kind is known; clearing before the switch would empty the form for an
    // unknown kind.
    m_offlineRows.clear();
    for (int i = 0; i < rowsOf(group)->size(); ++i)
        m_offlineRows.append({group, i});
}

// Worked out afresh on each call, unlike the stored offline rows, so it follows onlineStatus and
// showOnlineInfo at once.
QList<ECGuideSettlementAccountViewModel::RowRef> ECGuideSettlementAccountViewModel::onlineInfoList() const
{
    QList<RowRef> rows;
    if (!iSShowOnlineInfo())
        return rows;
    for (int i = 0; i < m_account.weChatOnLineInfo.keyValues.size(); ++i)
        rows.append({Group::Online, i});
    return rows;
}

QList<ECGuideSettlementAccountViewModel::Section> ECGuideSettlementAccountViewModel::sectionInfoList() const
{
    QList<Section> sections;
    if (iSShowOnlineInfo())
        sections.append({QStringLiteral("线上分账结算(微信零钱)"), true});
    // The offline section is present in either case, so its position is 1 when the online section
    // shows and 0 when it does not.
    sections.append({QStringLiteral("线下结算收款账户"), false});
    return sections;
}

// The closing number of each entry matches the settleType codes that formatDataSource() and the
// offline check switch on: 3 wallet, 2 Alipay, 1 bank card. Changing one side alone would make a
// choice open the wrong group.
QList<ECGuidePayMethodPopModel> ECGuideSettlementAccountViewModel::payPopData() const
{
    QList<ECGuidePayMethodPopModel> options;
    if (m_account.weChatSettle == 1)
        options.append({{}, QStringLiteral("ECGuidePay_Wechat_Icon"), QStringLiteral("微信零钱"), 3});
    if (m_account.alipaySettle == 1)
        options.append({{}, QStringLiteral("ECGuidePay_AliPay_Icon"), QStringLiteral("支付宝"), 2});
    if (m_account.bankCardSettle == 1)
        options.append({{}, QStringLiteral("ECGuidePay_Bank_Icon"), QStringLiteral("银行卡"), 1});
    return options;
}

bool ECGuideSettlementAccountViewModel::checkOnlineParameterMethod() const
{
    // Not shown, nothing to fill: the split's own rows are the server's business then.
    if (!iSShowOnlineInfo())
        return true;
    const auto &rows = m_account.weChatOnLineInfo.keyValues;
    // The rows are read by position: row 1 carries the bound identity and row 2 a typed value. The
    // size test has to come first, since at(2) needs three rows; a list of two is reported as
    // incomplete.
    return rows.size() > 2 && gsaFilled(rows.at(1).weChatOnlineOpenid) && gsaFilled(rows.at(1).weChatOnlineAppid)
           && gsaFilled(rows.at(2).value);
}

bool ECGuideSettlementAccountViewModel::checkOfflineParameterMethod() const
{
    // Stops at the first unfilled row. An empty list counts as filled, because there is no row to
    // refuse it.
    const auto everyFilled = [](const QList<ECGuideSettlementAccountInfoModel> &rows) {
        return std::all_of(rows.cbegin(), rows.cend(), [](const ECGuideSettlementAccountInfoModel &row) {
            return gsaFilled(row.value);
        });
    };
    switch (m_account.settleType) {
    case 1:
        return everyFilled(m_account.bankInfo.keyValues);
    case 2:
        return everyFilled(m_account.aliPayInfo.keyValues);
    case 3: {
        // Same row positions as the online check but the offline identity fields, so a wallet
        // bound for the online split does not complete the offline account.
        const auto &rows = m_account.weChatOffLineInfo.keyValues;
        return rows.size() > 2 && gsaFilled(rows.at(1).weChatOfflineOpenid) && gsaFilled(rows.at(1).weChatOfflineAppid)
               && gsaFilled(rows.at(2).value);
    }
    default:
        return false;
    }
}

void ECGuideSettlementAccountViewModel::setBankAddress(qint64 provinceCode, const QString &provinceName, qint64 cityCode,
                                                       const QString &cityName)
{
    // Works through the stored offline rows, so formatDataSource() must have run for the current
    // kind. If that kind has no such row, nothing changes.
    for (const RowRef &ref : m_offlineRows) {
        ECGuideSettlementAccountInfoModel *each = row(ref);
        if (each && each->fieldName == QLatin1String("bankAddress")) {
            each->province = provinceCode;
            each->city = cityCode;
            // The codes are kept as numbers, while the value is the joined text, for example "浙江省"
            // and "杭州市" give "浙江省杭州市". That text is also what the offline check tests.
            each->value = provinceName + cityName;
        }
    }
}

void ECGuideSettlementAccountViewModel::setWechatAccount(const ECGuideWeChatChannelInfoModel &account, bool online)
{
    // Only source 1 gets the first name; any other number, 0 included, gets the second.
    const QString channel = account.source == 1 ? QStringLiteral("小程序") : QStringLiteral("公众号");
    if (online) {
        // Two rows are enough here because only row 1 is written, whereas the completeness check
        // needs three.
        if (!iSShowOnlineInfo() || m_account.weChatOnLineInfo.keyValues.size() < 2)
            return;
        ECGuideSettlementAccountInfoModel &bound = m_account.weChatOnLineInfo.keyValues[1];
        bound.weChatOnlineAppid = account.appid;
        bound.weChatOnlineOpenid = account.openId;
        bound.weChatOnlineNickName = account.nickName;
        bound.weChatOnlineHeaderUrl = account.headUrl;
        bound.weChatOnlineAppName = account.sourceName;
        bound.weChatOnlineChannelType = account.source;
        bound.weChatOnlineChannelName = channel;
        return;
    }
    // The kind must already be 3 when an offline identity is bound; under another kind the call
    // leaves the record untouched.
    if (m_account.settleType != 3 || m_account.weChatOffLineInfo.keyValues.size() < 2)
        return;
    ECGuideSettlementAccountInfoModel &bound = m_account.weChatOffLineInfo.keyValues[1];
    bound.weChatOfflineAppid = account.appid;
    bound.weChatOfflineOpenid = account.openId;
    bound.weChatOfflineNickName = account.nickName;
    bound.weChatOfflineHeaderUrl = account.headUrl;
    bound.weChatOfflineAppName = account.sourceName;
    bound.weChatOfflineChannelType = account.source;
    bound.weChatOfflineChannelName = channel;
}

const QNModelShape::Needs &ECGuideSettlementAccountViewModel::loadNeeds()
{
    // The form is saved back whole: one that misses its groups, its kind or its rows' titles, or
    // carries markup in its values, would overwrite the real account. A row's field name is no
    // need: the rows that show a kind or a wallet have none, and an empty one is saved back as
    // empty, as the server sent it.
    static const QNModelShape::Needs needs = [] {
        QNModelShape::Needs made;
        made.numbers = {QStringLiteral("settleType"), QStringLiteral("onlineStatus"), QStringLiteral("bankCardSettle"),
                        QStringLiteral("alipaySettle"), QStringLiteral("weChatSettle")};
        // Copied before the loop adds the row paths, so the five number fields stand in both lists
        // and the row paths never enter the number list.
        made.present = made.numbers;
        for (const char *group : {"weChatOnLineInfo", "weChatOffLineInfo", "aliPayInfo", "bankInfo"}) {
            // For "bankInfo" this gives "bankInfo.keyValues", and below it
            // "bankInfo.keyValues.key" and "bankInfo.keyValues.value". The value path is listed as
            // plain only, not as present.
            const QString rows = QString::fromLatin1(group) + QStringLiteral(".keyValues");
            made.present << rows << rows + QStringLiteral(".key");
            made.plain << rows + QStringLiteral(".key") << rows + QStringLiteral(".value");
        }
        return made;
    }();
    return needs;
}

void ECGuideSettlementAccountViewModel::requestGuiderSettleAccountSuccessBlock(std::function<void()> successBlock,
                                                                               std::function<void(const QString &)> errorBlock)
{
    QVariantMap params;
    // Without a store the key is left out altogether instead of being sent empty. rereadSaved()
    // builds its request the same way, so both read the same account.
    if (!withdrawStoreId.isEmpty())
        params.insert(QStringLiteral("withdrawStoreId"), withdrawStoreId);
    QPointer<ECGuideSettlementAccountViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kGetApi), requestVCName(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Checked before anything is assigned, so an unreadable answer leaves the earlier
            // record and the loaded flag as they were.
            if (!QNModelShape::readable<ECGuideSettlementAccountModel>(response.data, loadNeeds())) {
                QNSVP::showSVPWithType(2, malformedAnswerText(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            // Replaces the whole record, unsaved edits included, and ends the life of any row
            // pointer taken before. It precedes successBlock so that the block can already read
            // the new account.
            self->m_account = QNModelMapper::map<ECGuideSettlementAccountModel>(response.data.toObject());
            self->m_loaded = true;
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

QJsonObject ECGuideSettlementAccountViewModel::savedRecord() const
{
    return savedRecordOf(m_account);
}

// Takes the record by value, so removing the spaces leaves the form's own text alone: "6222 0212"
// is sent as "62220212" while the field keeps its grouping.
QJsonObject ECGuideSettlementAccountViewModel::savedRecordOf(ECGuideSettlementAccountModel record)
{
    // A card number is stored as its digits; the grouping is only how the field shows it.
    for (ECGuideSettlementAccountInfoModel &each : record.bankInfo.keyValues)
        if (each.fieldName == QLatin1String("bankNum"))
            each.value.remove(QLatin1Char(' '));
    return QNModelMapper::toJson(record);
}

void ECGuideSettlementAccountViewModel::requestSaveSettleAccountSuccessBlock(std::function<void()> successBlock,
                                                                             std::function<void(const QString &)> errorBlock)
{
    // A snapshot of the form as sent. The failure path captures it too, so edits made while the
    // request is under way do not disturb the later comparison.
    const QJsonObject saved = savedRecord();
    // The same form saved again after a lost answer is the same action, sent under the same id.
    m_save.sendsBody(saved);
    QPointer<ECGuideSettlementAccountViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kSaveApi, requestVCName(), m_save.requestId(), saved.toVariantMap(),
        [self, successBlock](const PZNetworkResponseModel &) {
            if (!self)
                return;
            self->m_save.settle();
            if (successBlock)
                successBlock();
        },
        [self, saved, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // A refusal is a definite answer and closes the action. A lost answer leaves it open,
            // so an unchanged form saved again keeps its id.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_save.settle();
            // A lost answer says nothing of the save: the account read again tells whether the
            // form as sent is what the server holds.
            ECChangeRequest::recover(
                self, response,
                [self, saved](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadSaved(saved, std::move(found));
                },
                [self, successBlock] {
                    self->m_save.settle();
                    if (successBlock)
                        successBlock();
                },
                [errorBlock, response](const QString &lostText) {
                    // The engine toasts a refusal the server gave; a lost answer nobody could
                    // read back is told here.
                    if (!lostText.isEmpty())
                        QNSVP::showSVPWithType(2, lostText, 2, true, nullptr);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

void ECGuideSettlementAccountViewModel::rereadSaved(const QJsonObject &saved, ECChangeRequest::FoundBlock found)
{
    QVariantMap params;
    if (!withdrawStoreId.isEmpty())
        params.insert(QStringLiteral("withdrawStoreId"), withdrawStoreId);
    QPointer<ECGuideSettlementAccountViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kGetApi), requestVCName(), params, false,
        [self, saved, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An account it cannot read proves nothing either way.
            if (!QNModelShape::readable<ECGuideSettlementAccountModel>(response.data, loadNeeds())) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const auto held = QNModelMapper::map<ECGuideSettlementAccountModel>(response.data.toObject());
            // Both sides have gone through savedRecordOf(), so spaces in a card number cannot make
            // them differ. A difference in any other field of the JSON counts as not made.
            found(savedRecordOf(held) == saved ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

void ECGuideSettlementAccountViewModel::requestBanckAddressWithprovinceCode(
    const QString &provinceCode, const QString &cityCode, std::function<void(const QString &)> successBlock,
    std::function<void()> errorBlock)
{
    // Stops only when both codes are empty, and then neither block is run.
    if (provinceCode.isEmpty() && cityCode.isEmpty())
        return;
    QPointer<ECGuideSettlementAccountViewModel> self(this);
    // Shared because the province name is written in the first answer and read in the second, when
    // this function has long returned.
    auto names = std::make_shared<QString>();
    // The second step captures this lambda by copy, since the local one is gone by the time the
    // provinces arrive.
    const auto lookup = [self](const QString &parent, std::function<void(const QList<QNAreaModel> &)> done,
                               std::function<void()> failed) {
        ECService::postWithLumexorUrl(
            QString::fromLatin1(kAreaApi), self ? self->requestVCName() : QString(),
            {{QStringLiteral("areaCode"), parent.isEmpty() ? QStringLiteral("1") : parent}},
            [done, failed](const PZNetworkResponseModel &response) {
                // The account's region is shown by these names: regions of another kind, or
                // with markup in their names, are no answer to show (no list: no region found).
                static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("areaInfoList.name")}};
                const QJsonValue areas = response.data.toObject().value(QStringLiteral("areaInfoList"));
                // A missing or null list passes and becomes an empty array below; a list that is
                // there must have rows that fit the area model.
                if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                    || (!areas.isUndefined() && !areas.isNull() && !QNModelShape::rowsFit(areas, QNAreaModel::staticMetaObject))) {
                    if (failed)
                        failed();
                    return;
                }
                done(QNModelMapper::mapList<QNAreaModel>(areas.toArray()));
            },
            [failed](const PZNetworkResponseModel &, const PZNetworkError &) {
                if (failed)
                    failed();
            });
    };
    // The walk starts from parent "1" to get the provinces, then uses the matching province's code
    // as the parent for its cities. With codes "33" and "3301" it asks for "1", then "33", and
    // joins the two names found.
    lookup(QStringLiteral("1"),
           [self, lookup, provinceCode, cityCode, names, successBlock, errorBlock](const QList<QNAreaModel> &provinces) {
               for (const QNAreaModel &province : provinces) {
                   if (province.areaCode != provinceCode)
                       continue;
                   *names = province.name;
                   lookup(province.areaCode,
                          [self, cityCode, names, successBlock](const QList<QNAreaModel> &cities) {
                              for (const QNAreaModel &city : cities) {
                                  if (city.areaCode == cityCode && self && successBlock) {
                                      successBlock(*names + city.name);
                                      return;
                                  }
                              }
                          },
                          errorBlock);
                   // Ends the search at the first matching province, so a repeated code cannot
                   // start a second city lookup.
                   return;
               }
           },
           errorBlock);
}

#include "moc_ECGuideSettlementAccountViewModel.cpp"
