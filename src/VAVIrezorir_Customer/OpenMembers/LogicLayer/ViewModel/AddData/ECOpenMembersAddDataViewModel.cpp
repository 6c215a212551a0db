/*
 * Binds a membership card, loads its template as an editable form, checks the entries and submits
 * them. A successful bind stores the card, member and phone that the query and the submit send, so
 * these need a bind first or the members set by hand. The query fills cardGroupList, the working
 * copy that the table counts, row lookups, edits, checks and submit body share. The answer
 * handlers of these three requests test a QPointer and a ticket first, so a late answer reaches no
 * callback. Table positions go through placeOf for reading and writing alike.
 */
#include "ECOpenMembersAddDataViewModel.h"

#include "ECGlobalVariable.h"
#include "ECService.h"
#include "QNConfig.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNNetworkService.h"
#include "QNString.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <charconv>

namespace {
// Range of a number field that has no rule, used with both signs.
constexpr double kOmAddDataNumberBound = 99999999.99;
const QDate kOmAddDataEarliest(1900, 1, 1);

// A JSON value the answer left out or sent as null.
bool omAddDataIsNull(const QJsonValue &value)
{
    // A text that QNString counts as null is treated as missing too, so it does not replace a card
    // code already held.
    return value.isNull() || value.isUndefined() || QNString::isNullString(value.toVariant());
}

QString omAddDataFixed(double value, int decimals)
{
    char buffer[64];
    // to_chars ignores the locale and writes no terminating zero, so the length comes from
    // result.ptr. 12.5 with two decimals gives "12.50".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString omAddDataYMD(const QDate &date)
{
    // Month and day are padded to two digits, so month 3 becomes "03"; the year is not padded.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// The local calendar day of a time in milliseconds since 1970.
QDate omAddDataLocalDay(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

bool omAddDataBlank(const QString &value)
{
    // Spaces alone count as blank, so they do not satisfy a required field.
    return QNString::isEmpty(value) || value.trimmed().isEmpty();
}
} // namespace

ECOpenMembersAddDataViewModel::ECOpenMembersAddDataViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECOpenMembersAddDataViewModel::setQuickBindCardDictionary(const QVariantMap &params)
{
    quickBindCardDictionary = params;
    // The bind request is built from this typed form and not from the dictionary, so the two have
    // to be replaced together.
    quickBindCardParams = ECOMQucikBindCardRequestModel::fromParams(params);
}

// Binds the card and tells success whether the member's data is still to be asked for. A failed
// answer is not reported at once: the bind may have been made all the same, so it is looked up
// first and failure is called only when that does not confirm it.
void ECOpenMembersAddDataViewModel::requestQuickBindCardWithSuccessBlock(std::function<void(bool needsData)> success,
                                                                         std::function<void(const QString &)> failure)
{
    const QNLatestRequest::Ticket generation = m_bindRequests.next();
    QPointer<ECOpenMembersAddDataViewModel> self(this);
    const QVariantMap body = QNModelMapper::toJson(quickBindCardParams).toVariantMap();
    ECChangeRequest::postWithLumexorUrl(
        kQuickBindApi, requestVCName(), m_bind.idFor(body), body,
        [self, generation, success, failure](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Told before the ticket is tested, so m_bind hears of a superseded answer as well.
            self->m_bind.answered(response);
            if (!generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue result = data.value(QStringLiteral("result"));
            // A null result fails while an absent one goes on. The test comes before anything is
            // stored, so a refused answer leaves the card code and the member as they were.
            if (result.isNull() || (result.isString() && QNString::isNullString(result.toString()))) {
                if (failure)
                    failure(QStringLiteral("接口出参：result 类型错误"));
                return;
            }
            if (!omAddDataIsNull(data.value(QStringLiteral("cardCode"))))
                self->cardCode = QNModelMapper::textOf(data.value(QStringLiteral("cardCode")));
            self->membershipCardTemplateId = self->quickBindCardParams.membershipCardTemplateId;
            self->customerWid = self->quickBindCardParams.customerWid;
            self->phone = self->quickBindCardParams.phone;
            // An absent result counts as 0: the card asks for the member's data.
            const qint64 code = result.isUndefined() ? 0 : QNModelMapper::textOf(result).toLongLong();
            // Only 1 means no data is needed. The number 1 and the text "1" both give false; 0, 2
            // or a text that is no number, which reads as 0, give true.
            if (success)
                success(code != 1);
        },
        [self, generation, success, failure](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_bind.answered(response);
            if (!generation.isLatest())
                return;
            // recover is handed a lookup that finds out whether the card was bound, the steps to
            // take when it was, and a way to report the failure.
            ECChangeRequest::recover(
                self, response,
                [self](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadBind(std::move(found));
                },
                [self, success] {
                    self->m_bind.settle();
                    // These have to be set before the query below, which builds its body from
                    // them.
                    self->membershipCardTemplateId = self->quickBindCardParams.membershipCardTemplateId;
                    self->customerWid = self->quickBindCardParams.customerWid;
                    self->phone = self->quickBindCardParams.phone;
                    // The lost answer told whether the card asks for the member's data; its
                    // card info tells it too. Unread, the card is bound all the same: the result.
                    QPointer<ECOpenMembersAddDataViewModel> guard(self);
                    self->requestQueryCardInfoWithSuccessBlock(
                        [guard, success] {
                            // A template with at least one group stands for result 0, one without
                            // groups for result 1.
                            if (guard && success)
                                success(!guard->cardGroupList.isEmpty());
                        },
                        [guard, success](const QString &) {
                            if (guard && success)
                                success(false);
                        });
                },
                [response, failure](const QString &lostText) {
                    // With no text about the lost answer, the message of the failed response
                    // itself is shown.
                    if (failure)
                        failure(lostText.isEmpty() ? response.message : lostText);
                });
        },
        false);
}

// Finds out whether a bind with an unclear answer was made, by asking for the phone's status. It
// reports Made or NotMade only from a readable answer; a failed request or an unreadable one gives
// Unknown.
void ECOpenMembersAddDataViewModel::rereadBind(ECChangeRequest::FoundBlock found)
{
    QVariantMap params{{QStringLiteral("phone"), quickBindCardParams.phone},
                       {QStringLiteral("membershipCardTemplateId"), quickBindCardParams.membershipCardTemplateId}};
    if (!quickBindCardParams.regionCode.isEmpty())
        params.insert(QStringLiteral("regionCode"), quickBindCardParams.regionCode);
    if (quickBindCardParams.customerWid != 0)
        params.insert(QStringLiteral("customerWid"), quickBindCardParams.customerWid);
    // Copied now, so the answer is compared with the member this lookup was sent for even if the
    // parameters change meanwhile. The handlers use no member of this object and can still report
    // after it is gone.
    const qint64 wid = quickBindCardParams.customerWid;
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kVerifyPhoneApi), requestVCName(), params, false,
        [wid, found](const PZNetworkResponseModel &response) {
            // Made or not is read off the phone's status and the member it is bound to: a status
            // that is no number says neither.
            static const QNModelShape::Needs needs{{QStringLiteral("status")},
                                                   {QStringLiteral("status"), QStringLiteral("phoneBindWid")},
                                                   {}};
            const QJsonObject data = response.data.toObject();
            if (!response.data.isObject() || !QNModelShape::meets(data, needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const qint64 status = QNModelMapper::textOf(data.value(QStringLiteral("status"))).toLongLong();
            const qint64 bound = QNModelMapper::textOf(data.value(QStringLiteral("phoneBindWid"))).toLongLong();
            // Without a member number, any phone that belongs to a member counts as bound. With 7,
            // a phone bound to 7 is Made and one bound to 8 is NotMade.
            found(status == kPhoneOfAMember && (wid == 0 || bound == wid) ? ECChangeRequest::Found::Made
                                                                          : ECChangeRequest::Found::NotMade);
        },
        [found](const PZNetworkResponseModel &, const PZNetworkError &) { found(ECChangeRequest::Found::Unknown); });
}

// Loads the card and its template and replaces the form with it. Edits held in cardGroupList are
// lost on success, while a failed or unreadable answer leaves the form as it is.
void ECOpenMembersAddDataViewModel::requestQueryCardInfoWithSuccessBlock(std::function<void()> success,
                                                                         std::function<void(const QString &)> failure)
{
    if (isActivation() && !payInfo) {
        // An activation may come without a payment result, yet the result rows require a succeeded
        // one and the answer puts its code URL and trade number there. It is set before the
        // request and stays even if that fails.
        ECSettlementPayResultModel paid;
        paid.payResultStatus = ECSettlementPayResultModel::Succeeded;
        payInfo = paid;
    }
    QVariantMap body;
    // A member number of 0 means none is known and is left out here; the submit sends the number
    // in either case.
    if (customerWid != 0)
        body.insert(QStringLiteral("customerWid"), customerWid);
    body.insert(QStringLiteral("membershipCardTemplateId"), membershipCardTemplateId);
    body.insert(QStringLiteral("qrCodeFlag"), 1);
    const QNLatestRequest::Ticket generation = m_queryRequests.next();
    QPointer<ECOpenMembersAddDataViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kQueryCardInfoApi), requestVCName(), body, false,
        [self, generation, success, failure](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The form is built of the template and its values are sent back as they are: no
            // template, figures that are no numbers or texts with markup would make a form that
            // saves a garbled or empty record over the member's. A group without fields or a
            // name without text is shown as such.
            static const QNModelShape::Needs needs{
                {QStringLiteral("cardTemplateInfo")},
                {QStringLiteral("payAmount"), QStringLiteral("cardTemplateInfo.cardGroupList.type"),
                 QStringLiteral("cardTemplateInfo.cardGroupList.fieldList.type")},
                {QStringLiteral("cardTemplateInfo.cardGroupList.groupName"),
                 QStringLiteral("cardTemplateInfo.cardGroupList.fieldList.name"),
                 QStringLiteral("cardTemplateInfo.cardGroupList.fieldList.value"),
                 QStringLiteral("cardTemplateInfo.cardGroupList.groupValue.unitValue.fieldInfo.fieldValue")}};
            if (!QNModelShape::readable<ECOpenMemberSingleCardModel>(response.data, needs)) {
                if (failure)
                    failure(QStringLiteral("会员卡信息格式错误"));
                return;
            }
            ECOpenMemberSingleCardModel card = QNModelMapper::map<ECOpenMemberSingleCardModel>(response.data.toObject());
            if (self->payInfo) {
                self->payInfo->qrCodeUrl = card.qrcodeUrl;
                self->payInfo->tradeId = card.traceId;
            }
            // The groups are copied before the card is moved, since afterwards the local card no
            // longer holds them reliably. Later edits change cardGroupList alone, and the list
            // inside cardInfoModel keeps the loaded values.
            self->cardGroupList = card.cardTemplateInfo.cardGroupList;
            self->cardInfoModel = std::move(card);
            if (success)
                success();
        },
        [self, generation, failure](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (failure)
                failure(response.message);
        });
}

// Sends the whole form as it stands. It does not check the fields itself, so
// detailCheckForCustomFields has to be called beforehand. completion gets only success or failure,
// without the server's message.
void ECOpenMembersAddDataViewModel::requestSubmitDataToBindCardWithCompletionBlock(std::function<void(bool)> completion)
{
    QVariantMap body;
    body.insert(QStringLiteral("customerWid"), customerWid);
    body.insert(QStringLiteral("membershipCardTemplateId"), membershipCardTemplateId);
    body.insert(QStringLiteral("guiderInfo"),
                cardInfoModel ? QNModelMapper::toJson(cardInfoModel->guiderInfo).toVariantMap() : QVariantMap());
    body.insert(QStringLiteral("cardGroupList"), QNModelMapper::toJsonArray(cardGroupList).toVariantList());
    const QNLatestRequest::Ticket generation = m_submitRequests.next();
    QPointer<ECOpenMembersAddDataViewModel> self(this);
    // A lost answer is asked again under the bind's id: the card is bound once and told so.
    ECChangeRequest::postWithLumexorUrl(
        kBindCardApi, requestVCName(), body,
        [self, generation, completion](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonValue code = response.data.toObject().value(QStringLiteral("cardCode"));
            // An answer without a card code still counts as success and keeps the code stored
            // earlier.
            if (!omAddDataIsNull(code))
                self->cardCode = QNModelMapper::textOf(code);
            if (completion)
                completion(true);
        },
        [self, generation, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completion)
                completion(false);
        },
        ECChangeRequest::OnLostAnswer::AskAgain);
}

// Checks one field, first for presence and then for format. The message is written only on failure
// and may be null when the caller needs just the verdict.
bool ECOpenMembersAddDataViewModel::detailCheckFieldInfo(const ECOpenMemeberCardFieldsModel &field, QString *message)
{
    auto fail = [&](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    // A blank optional field passes here without a format check, so an empty mail is accepted
    // while a half-typed one is not. A blank required field named 姓名 gives "姓名为必填项".
    if (omAddDataBlank(field.value))
        return field.required ? fail(QStringLiteral("%1为必填项").arg(field.name)) : true;
    bool ok = true;
    switch (field.verifyType) {
    case ECOpenMemeberCardFieldsModel::VerifyMobile:
        ok = QNString::validateMobileNumber(field.value);
        break;
    case ECOpenMemeberCardFieldsModel::VerifyIdCard:
        ok = ECGlobalVariable::verifyIDCard(field.value);
        break;
    case ECOpenMemeberCardFieldsModel::VerifyMail:
        ok = QNString::validateEmail(field.value);
        break;
    default:
        break;
    }
    return ok ? true : fail(field.name + QStringLiteral("格式不正确"));
}

// Walks the groups in display order and stops at the first field that fails, so the message names
// that field alone.
bool ECOpenMembersAddDataViewModel::detailCheckForCustomFields(QString *message) const
{
    for (const ECOpenMemeberCardGroupListModel &group : cardGroupList) {
        if (group.isRepeatable()) {
            for (const ECOpenMemeberGroupUnitValueModel &unit : group.groupValue.unitValue) {
                for (const ECOpenMemeberGroupUnitValueFieldInfoModel &entry : unit.fieldInfo) {
                    // The check reads the value in cardFields and not the entry's fieldValue, so
                    // code that writes a unit's value has to set both, as reloadCellInfo and
                    // addUnit do.
                    if (!detailCheckFieldInfo(entry.cardFields, message))
                        return false;
                }
            }
        } else {
            for (const ECOpenMemeberCardFieldsModel &field : group.fieldList) {
                if (!detailCheckFieldInfo(field, message))
                    return false;
            }
        }
    }
    return true;
}

void ECOpenMembersAddDataViewModel::requesetUploadImage(const QImage &image,
                                                        std::function<void(const QString &)> successBlock,
                                                        std::function<void(const QString &)> errorBlock)
{
    // A tenth of each side is what the member card needs and keeps the upload small.
    const QImage scaled = image.scaled(qMax(1, image.width() / 10), qMax(1, image.height() / 10), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
    const qint64 accessKey = QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong();
    // Uploads carry no ticket: several may run at once and each reports its own result while this
    // object lives.
    QPointer<ECOpenMembersAddDataViewModel> self(this);
    QNNetworkService::uploadFileWithFilePath(
        QString(), scaled, accessKey, 1, {},
        [self, successBlock](const QString &url, const QVariant &) {
            if (self && successBlock)
                successBlock(url);
        },
        [self, errorBlock](const QString &message) {
            if (self && errorBlock)
                errorBlock(message);
        });
}

QNCommonCellModel ECOpenMembersAddDataViewModel::phoneRow() const
{
    QNCommonCellModel row;
    row.setKey(QStringLiteral("手机号"));
    // The number stored with the loaded card comes first; the phone used for the bind fills in
    // when there is no card, no user info or an empty number.
    const QString mobile = cardInfoModel && cardInfoModel->userInfo() ? cardInfoModel->userInfo()->mobileNo : QString();
    row.value = QNString::isEmpty(mobile) ? phone : mobile;
    row.isFold = true;
    // style carries the member number along with the row.
    row.style = customerWid;
    return row;
}

std::optional<QNCommonCellModel> ECOpenMembersAddDataViewModel::amountRow() const
{
    // Written as a negated test so that NaN gives no row either, just like 0 and negative amounts.
    if (!cardInfoModel || !(cardInfoModel->payAmount > 0))
        return std::nullopt;
    QNCommonCellModel row;
    const qint64 kind = cardInfoModel->payOrRecharge;
    row.setKey(kind == 1 ? QStringLiteral("消费金额") : kind == 2 ? QStringLiteral("充值金额") : QStringLiteral("金额"));
    row.value = QStringLiteral("%1 %2").arg(store.currencySign,
                                            omAddDataFixed(cardInfoModel->payAmount, 2));
    return row;
}

// The rows of section 0. numberOfRowsInSection counts this list, so a row added here appears in
// the count as well.
QList<QNCommonCellModel> ECOpenMembersAddDataViewModel::keyValueList() const
{
    QList<QNCommonCellModel> rows{phoneRow()};
    if (const auto amount = amountRow())
        rows << *amount;
    return rows;
}

QList<QNCommonCellModel> ECOpenMembersAddDataViewModel::wrapperResultControllerKeyValueList() const
{
    // Without a succeeded payment there are no result rows at all, not even the phone. With one,
    // the card number, amount and guide follow the phone, each left out when it has no value.
    if (!payInfo || payInfo->payResultStatus != ECSettlementPayResultModel::Succeeded)
        return {};
    QList<QNCommonCellModel> rows{phoneRow()};
    if (!QNString::isEmpty(cardCode)) {
        QNCommonCellModel code;
        code.setKey(QStringLiteral("会员卡号"));
        code.value = cardCode;
        rows << code;
    }
    if (const auto amount = amountRow())
        rows << *amount;
    if (cardInfoModel && !QNString::isEmpty(cardInfoModel->guiderInfo.guideName())) {
        QNCommonCellModel guide;
        guide.setKey(QStringLiteral("开卡导购"));
        guide.value = cardInfoModel->guiderInfo.guideName();
        rows << guide;
    }
    return rows;
}

QList<QNGeneralButtonsModel> ECOpenMembersAddDataViewModel::fetchBottomButtonDataSource()
{
    return {QNGeneralButtonsModel::model(QStringLiteral("暂不补充"), QStringLiteral("uncommit_data"), QNGeneralButtonTypeNormal),
            QNGeneralButtonsModel::model(QStringLiteral("提交资料"), QStringLiteral("commit_data"), QNGeneralButtonTypeFilled)};
}

int ECOpenMembersAddDataViewModel::numberOfSections() const
{
    // Section 0 holds the phone and the amount and section n holds group n - 1, so three groups
    // make four sections. Before a card is loaded there are none.
    return cardInfoModel ? int(cardGroupList.size()) + 1 : 0;
}

// Takes the index in cardGroupList, which is one less than the table section. An index outside the
// list counts as no units.
qsizetype ECOpenMembersAddDataViewModel::unitCount(int group) const
{
    if (group < 0 || group >= cardGroupList.size())
        return 0;
    return cardGroupList.at(group).groupValue.unitValue.size();
}

int ECOpenMembersAddDataViewModel::numberOfRowsInSection(int section) const
{
    // A section equal to the number of groups is still valid, because section 0 stands before
    // them.
    if (!cardInfoModel || section < 0 || section > cardGroupList.size())
        return 0;
    if (section == 0)
        return int(keyValueList().size());
    const ECOpenMemeberCardGroupListModel &group = cardGroupList.at(section - 1);
    if (!group.isRepeatable())
        return int(group.fieldList.size());
    const auto &units = group.groupValue.unitValue;
    if (units.isEmpty())
        return 0;
    // Every unit takes a header row plus as many rows as the first unit has fields: two units of
    // three fields make 2 * (3 + 1) = 8 rows.
    const qsizetype k = units.first().fieldInfo.size();
    return int(units.size() * (k + 1));
}

// Translates a table position into the group, unit and entry behind it. A position outside the
// table gives a default RowPlace, which fieldRecord turns into no record.
ECOpenMembersAddDataViewModel::RowPlace ECOpenMembersAddDataViewModel::placeOf(const QNIndexPath &indexPath) const
{
    RowPlace place;
    if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(indexPath.section))
        return place;
    if (indexPath.section == 0) {
        place.kind = RowKind::Info;
        place.entry = indexPath.row;
        return place;
    }
    place.group = indexPath.section - 1;
    const ECOpenMemeberCardGroupListModel &group = cardGroupList.at(place.group);
    if (!group.isRepeatable()) {
        place.kind = RowKind::Field;
        place.entry = indexPath.row;
        return place;
    }
    // first() is valid here because a group without units has no rows and was turned away above.
    // This count has to match the one in numberOfRowsInSection, or rows would land in the wrong
    // unit.
    const qsizetype k = group.groupValue.unitValue.first().fieldInfo.size();
    // With three fields per unit, row 6 gives unit 6 / 4 = 1 and position 6 % 4 = 2, which is
    // entry 1 of the second unit; row 4 is that unit's header.
    place.unit = int(indexPath.row / (k + 1));
    const int position = int(indexPath.row % (k + 1));
    if (position == 0) {
        place.kind = RowKind::UnitHeader;
        return place;
    }
    // Units may (wrongly) differ in size; a row past a unit's own fields shows nothing.
    if (position - 1 >= group.groupValue.unitValue.at(place.unit).fieldInfo.size())
        return RowPlace{};
    place.kind = RowKind::Field;
    place.entry = position - 1;
    return place;
}

// Gives the stored record behind a row so that it can be changed in place, or null for a header,
// an info row or a place that no longer exists. The pointer leads into cardGroupList and must not
// be kept across a change of that list.
ECOpenMemeberCardFieldsModel *ECOpenMembersAddDataViewModel::fieldRecord(const RowPlace &place)
{
    if (place.kind != RowKind::Field || place.group < 0 || place.group >= cardGroupList.size())
        return nullptr;
    ECOpenMemeberCardGroupListModel &group = cardGroupList[place.group];
    if (!group.isRepeatable())
        return place.entry < group.fieldList.size() ? &group.fieldList[place.entry] : nullptr;
    auto &units = group.groupValue.unitValue;
    if (place.unit < 0 || place.unit >= units.size() || place.entry >= units[place.unit].fieldInfo.size())
        return nullptr;
    return &units[place.unit].fieldInfo[place.entry].cardFields;
}

std::optional<ECOpenMemeberCardFieldsModel> ECOpenMembersAddDataViewModel::fieldAt(const QNIndexPath &indexPath) const
{
    const RowPlace place = placeOf(indexPath);
    // The cast lets reading and writing share one lookup; the record is only copied from here.
    auto *self = const_cast<ECOpenMembersAddDataViewModel *>(this);
    const ECOpenMemeberCardFieldsModel *record = self->fieldRecord(place);
    if (!record)
        return std::nullopt;
    ECOpenMemeberCardFieldsModel field = *record;
    // For a unit the entry's own fieldValue is what the row shows, whatever value its field
    // definition carries.
    if (cardGroupList.at(place.group).isRepeatable())
        field.value = cardGroupList.at(place.group).groupValue.unitValue.at(place.unit).fieldInfo.at(place.entry).fieldValue;
    return field;
}

void ECOpenMembersAddDataViewModel::storeMeasure(const QNIndexPath &indexPath, double cellTitleWidth, double cellHeight)
{
    // A row without a field record is ignored. The measures stay with the field until
    // reloadCellInfo or a new query replaces them.
    if (ECOpenMemeberCardFieldsModel *record = fieldRecord(placeOf(indexPath))) {
        record->cellTitleWidth = cellTitleWidth;
        record->cellHeight = cellHeight;
    }
}

bool ECOpenMembersAddDataViewModel::reloadCellInfo(const QNIndexPath &indexPath, const ECOpenMemeberCardFieldsModel &field,
                                                   const QString &value)
{
    const RowPlace place = placeOf(indexPath);
    ECOpenMemeberCardFieldsModel *record = fieldRecord(place);
    // The row is found again by what it shows: a changed table drops the value.
    if (!record || record->ID != field.ID || record->name != field.name || record->key() != field.key())
        return false;
    // In a repeatable group the value is held twice: here for the check, and below in the entry's
    // fieldValue, which fieldAt shows.
    record->value = value;
    // The height follows the new value.
    record->cellHeight = -1;
    if (cardGroupList.at(place.group).isRepeatable())
        cardGroupList[place.group].groupValue.unitValue[place.unit].fieldInfo[place.entry].fieldValue = value;
    return true;
}

bool ECOpenMembersAddDataViewModel::canAddUnit(int group) const
{
    if (group < 0 || group >= cardGroupList.size() || !cardGroupList.at(group).isRepeatable())
        return false;
    const qsizetype units = unitCount(group);
    // At least one unit is needed because addUnit copies the last one. With a limit of 3, two
    // units allow another and three do not; a limit of 0 allows none, and a negative one turns
    // into a huge unsigned number and so does not restrict.
    return units >= 1 && quint64(units) < quint64(cardGroupList.at(group).maxLimitGroup);
}

bool ECOpenMembersAddDataViewModel::addUnit(int group)
{
    if (!canAddUnit(group))
        return false;
    auto &units = cardGroupList[group].groupValue.unitValue;
    // The last unit supplies the field definitions. The copy is independent, so clearing it below
    // leaves the original's values alone.
    ECOpenMemeberGroupUnitValueModel unit = units.last().copy();
    for (ECOpenMemeberGroupUnitValueFieldInfoModel &entry : unit.fieldInfo) {
        entry.fieldValue.clear();
        // An invalid id marks a value that is not stored yet; keeping the copied one would tie the
        // new entry to the old unit's value.
        entry.fieldId = QVariant();
        entry.cardFields.value.clear();
        // A new unit can be filled in even when the copied one was locked, and its height of -1
        // drops the measure taken for the old value.
        entry.cardFields.canModify = true;
        entry.cardFields.cellHeight = -1;
    }
    units.append(unit);
    return true;
}

bool ECOpenMembersAddDataViewModel::removeUnit(int group, qint64 index)
{
    // The first unit cannot be removed, which leaves addUnit something to copy. A group outside
    // the list has a unit count of 0, so this test refuses it too.
    if (index <= 0 || index >= unitCount(group))
        return false;
    cardGroupList[group].groupValue.unitValue.removeAt(index);
    return true;
}

// Rewrites a dashed date for display: "1990-05" becomes "1990年05月". A text without a dash comes
// back unchanged, and parts after the third are dropped.
QString ECOpenMembersAddDataViewModel::datePreset(const QString &value)
{
    if (QNString::isEmpty(value))
        return QString();
    if (!value.contains(QLatin1Char('-')))
        return value;
    const QStringList parts = value.split(QLatin1Char('-'));
    const QString marks[] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日")};
    QString preset;
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        preset += parts.at(i) + marks[i];
    return preset;
}

// An empty result means the date is accepted, which also holds for fields of another kind. Both
// ends of the range are included, and an invalid date gets the range message.
QString ECOpenMembersAddDataViewModel::dateOutOfRangeMessage(const ECOpenMemeberCardFieldsModel &field,
                                                             const QDate &chosen, const QDate &today)
{
    if (field.optionType() != QLatin1String("date"))
        return QString();
    QDate earliest = kOmAddDataEarliest;
    QDate latest = today;
    // Each end is replaced on its own: a rule with only a start time still ends today, while an
    // end time set later than today allows future dates.
    if (const auto &rule = field.fieldRule()) {
        if (rule->startTime != 0)
            earliest = omAddDataLocalDay(rule->startTime);
        if (rule->endTime != 0)
            latest = omAddDataLocalDay(rule->endTime);
    }
    if (chosen.isValid() && chosen >= earliest && chosen <= latest)
        return QString();
    return QStringLiteral("请输入%1~%2范围的日期").arg(omAddDataYMD(earliest), omAddDataYMD(latest));
}

QString ECOpenMembersAddDataViewModel::numberOutOfRangeMessage(const ECOpenMemeberCardFieldsModel &field,
                                                               const QString &text)
{
    if (field.optionType() != QLatin1String("number"))
        return QString();
    double lower = -kOmAddDataNumberBound;
    double upper = kOmAddDataNumberBound;
    if (const auto &rule = field.fieldRule()) {
        // A rule replaces both bounds, zeros included: with a rule of 0 to 100, -1 is refused,
        // while without a rule it passes.
        lower = rule->minNumber;
        upper = rule->maxNumber;
    }
    const double value = text.trimmed().toDouble(); // not a number reads as 0
    if (value >= lower && value <= upper)
        return QString();
    // Bounds are written with six decimals, so 0 to 100 reads "0.000000~100.000000".
    return QStringLiteral("请输入%1~%2范围的数字").arg(omAddDataFixed(lower, 6), omAddDataFixed(upper, 6));
}

#include "moc_ECOpenMembersAddDataViewModel.cpp"
