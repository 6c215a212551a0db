/*
 * Loads a customer's identity records page by page and saves a new one, both through post(), which
 * folds the call's and the response's success into one flag. Loading keeps the server's scroll
 * token between calls, drops overtaken answers and sets selectedMode from the default flag or the
 * preset card id. Saving works on the draft from addIdentityInfoMode(): it is checked, sent, and
 * given the new card's id when the server returns one.
 */
#include "QNChooseIdentityInfoViewModel.h"

#include "QNModelShape.h"

#include "PZToastPresenter.h"

#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kIdentityBusiness = QStringLiteral("lumexor");
const QString kIdentityListApi = QStringLiteral("OSUserInfo.idCard.queryIdCardListForB");
const QString kIdentitySaveApi = QStringLiteral("OSUserInfo.idCard.saveIdCardForB");
constexpr int kIdentityPageSize = 10;

// Replaces only a null text; one that is present, even if empty, passes unchanged.
QString identityTextOrEmpty(const QString &text) { return text.isNull() ? QString(QLatin1String("")) : text; }
} // namespace

QNChooseIdentityInfoViewModel::QNChooseIdentityInfoViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QNChooseIdentityInfoModelPtr QNChooseIdentityInfoViewModel::addIdentityInfoMode()
{
    // The draft is created once, marked as not default, and then shared: whoever fills it edits
    // the same object that the save methods read.
    if (!m_addIdentityInfoMode) {
        m_addIdentityInfoMode = std::make_shared<QNChooseIdentityInfoModel>();
        m_addIdentityInfoMode->isDefault = QStringLiteral("0");
    }
    return m_addIdentityInfoMode;
}

// Returns the row itself, not a copy, so an edit through the pointer changes the listed record.
// Out of range gives null.
QNChooseIdentityInfoModelPtr QNChooseIdentityInfoViewModel::identityAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // Every row of this list is an identity record (the loader puts nothing else in it).
    return std::static_pointer_cast<QNChooseIdentityInfoModel>(dataList().at(index));
}

// An unset id leaves its key out altogether: with only productId set, the map has one entry, and
// with none set it is empty.
QVariantMap QNChooseIdentityInfoViewModel::getBasicInfo() const
{
    QVariantMap info;
    if (!productId.isEmpty())
        info.insert(QStringLiteral("productId"), productId);
    if (!productInstanceId.isEmpty())
        info.insert(QStringLiteral("productInstanceId"), productInstanceId);
    if (!productVersionId.isEmpty())
        info.insert(QStringLiteral("productVersionId"), productVersionId);
    return info;
}

// done gets true only when the call and the response both report success. The response is handed
// on in either case, so a caller can still read its message.
void QNChooseIdentityInfoViewModel::post(const QString &apiName, const QVariantMap &params,
                                         std::function<void(bool, const PZNetworkResponseModel &)> done)
{
    PZNetworkServiceManager::POST(kIdentityBusiness, QString(), requestVCName(), params,
                                  {{QStringLiteral("appApiName"), apiName}}, true, false, 0,
                                  [done = std::move(done)](bool succeed, const PZNetworkResponseModel &response) {
                                      done(succeed && response.succeed(), response);
                                  });
}

void QNChooseIdentityInfoViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A refresh sends the page size alone, which asks for the first page; only load-more adds the
    // stored token.
    QVariantMap scrollPage{{QStringLiteral("pageSize"), kIdentityPageSize}};
    if (!isHeader) {
        // Without a token the server would answer the first page again, which would repeat rows.
        if (!m_nextScrollIndex || m_nextScrollIndex->isNull()) {
            // Nothing is sent here; completing with false ends the paging.
            if (completeBlock)
                completeBlock(false);
            return;
        }
        scrollPage.insert(QStringLiteral("scrollIndex"), QVariant::fromValue(*m_nextScrollIndex));
    }
    const QVariantMap params{{QStringLiteral("scrollPage"), scrollPage},
                             {QStringLiteral("customerWid"), identityTextOrEmpty(customerWid)},
                             {QStringLiteral("basicInfo"), getBasicInfo()}};
    // Each load takes a new ticket. If load A is followed by load B before A has answered, A's
    // answer is dropped and neither of A's blocks is called.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<QNChooseIdentityInfoViewModel> self(this);
    post(kIdentityListApi, params,
         [self, generation, isHeader, completeBlock, errorBlock](bool ok, const PZNetworkResponseModel &response) {
             if (!self || !generation.isLatest())
                 return; // overtaken by a later load
             const QJsonObject data = response.data.toObject();
             // An answer without the "list" key counts as failed even when the call succeeded; the
             // rows and the token stay as they were.
             if (!ok || !response.data.isObject() || !data.contains(QStringLiteral("list"))) {
                 if (errorBlock)
                     errorBlock();
                 return;
             }
             // An identity is chosen by its card's id and goes with the order: records of other
             // kinds, or without that id, are told and the list shown stays.
             if (!QNModelShape::readableRows<QNChooseIdentityInfoModel>(response.data, QStringLiteral("list"),
                                                                       {{QStringLiteral("list.idCardId")}, {}, {}})) {
                 PZToastPresenter::makeToastWithMessage(QStringLiteral("身份信息数据有误，请稍后重试"));
                 self->noteUnreadableAnswer();
                 if (errorBlock)
                     errorBlock();
                 return;
             }
             // Cleared only once the answer has been accepted, so a failed refresh leaves the old
             // rows in place.
             if (isHeader)
                 self->dataList().clear();
             const QJsonObject pageResp = data.value(QStringLiteral("pageRespDTO")).toObject();
             // A JSON null is stored like any other token and is what later marks the end of the
             // list.
             if (pageResp.contains(QStringLiteral("nextScrollIndex")))
                 self->m_nextScrollIndex = pageResp.value(QStringLiteral("nextScrollIndex"));
             for (const QNChooseIdentityInfoModel &record :
                  QNChooseIdentityInfoModel::listFromJson(data.value(QStringLiteral("list")).toArray()))
                 self->dataList().append(std::make_shared<QNChooseIdentityInfoModel>(record));
             // Goes over all rows, including those of earlier pages, and the last match wins: with
             // the default record in row 0 and the preset id in row 3, row 3 is selected. Without
             // a match selectedMode stays as it was.
             for (qsizetype i = 0; i < self->dataList().size(); ++i) {
                 const QNChooseIdentityInfoModelPtr record = self->identityAt(i);
                 // An absent id on either side matches nothing (QString() == "" would).
                 const bool preselected = !self->idCardId.isNull() && !record->idCardId.isNull()
                                          && record->idCardId == self->idCardId;
                 if (record->isDefaultIdentity() || preselected)
                     self->selectedMode = record;
             }
             // Only a stored null says that no rows follow. If no token ever came, this gives
             // true, and the next load-more ends at once with false because it has nothing to
             // send.
             const bool more = !(self->m_nextScrollIndex && self->m_nextScrollIndex->isNull());
             if (completeBlock)
                 completeBlock(more);
         });
}

void QNChooseIdentityInfoViewModel::saveIdCardFinish(SaveFinishBlock finish)
{
    const QNChooseIdentityInfoModelPtr record = addIdentityInfoMode();
    // Borrows finish by reference, so it may be used only before the last line moves finish away.
    const auto fail = [&finish](const QString &message) {
        if (finish)
            finish(false, message);
    };
    // The checks stop at the first failure, so the user is told about one field at a time and
    // nothing is sent until all of them pass.
    if (record->idCardName.isEmpty())
        return fail(QStringLiteral("请输入收件人姓名"));
    // size() counts UTF-16 units: twenty common Chinese characters pass and twenty-one do not,
    // while a rare character outside the basic plane counts as two.
    if (record->idCardName.size() > 20)
        return fail(QStringLiteral("姓名不能超过二十个字符!"));
    if (record->idCardNumber.isEmpty())
        return fail(QStringLiteral("请输入身份证号"));
    // The two photo checks apply only while needPicture is on; otherwise the addresses may be
    // empty and are sent that way.
    if (needPicture && record->idCardFrontUrl.isEmpty())
        return fail(QStringLiteral("请上传身份证人像面"));
    if (needPicture && record->idCardBackUrl.isEmpty())
        return fail(QStringLiteral("请上传身份证国徽面"));
    saveIdCardForBWithAuthenticated(QStringLiteral("1"), std::move(finish));
}

// Makes none of the checks of saveIdCardFinish, so a direct caller has to validate the draft
// itself.
void QNChooseIdentityInfoViewModel::saveIdCardForBWithAuthenticated(const QString &authenticated, SaveFinishBlock finish)
{
    const QNChooseIdentityInfoModelPtr record = addIdentityInfoMode();
    // Written to the draft before sending, so the value stays there even if the save is refused.
    record->authenticated = authenticated;
    // Absent texts go out as empty ones instead of dropping their keys. isDefault is reduced to
    // "1" or "0": a draft holding "Y" is sent as "1".
    const QVariantMap params{
        {QStringLiteral("idCardName"), identityTextOrEmpty(record->idCardName)},
        {QStringLiteral("idCardNumber"), identityTextOrEmpty(record->idCardNumber)},
        {QStringLiteral("idCardFrontUrl"), identityTextOrEmpty(record->idCardFrontUrl)},
        {QStringLiteral("idCardBackUrl"), identityTextOrEmpty(record->idCardBackUrl)},
        {QStringLiteral("authenticated"), identityTextOrEmpty(authenticated)},
        {QStringLiteral("customerWid"), identityTextOrEmpty(customerWid)},
        {QStringLiteral("isDefault"), record->isDefaultIdentity() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("needAuthenticate"), needAuthenticate},
        {QStringLiteral("needPicture"), needPicture},
        {QStringLiteral("basicInfo"), getBasicInfo()}};
    // The record is held by the reply: the add page may have replaced it meanwhile.
    // answer unjudged: a save; only the new card's id, or the refusal's text, is read
    post(kIdentitySaveApi, params, [record, finish](bool ok, const PZNetworkResponseModel &response) {
        if (!ok || !response.data.isObject()) {
            if (finish)
                finish(false, response.message);
            return;
        }
        // A successful response can still be a refusal: without a card id nothing was accepted,
        // and the reason is read from authenticateFailMsg rather than from the response's message.
        const QJsonObject data = response.data.toObject();
        const QString cardId = identityTextOrEmpty(QNModelMapper::textOf(data.value(QStringLiteral("idCardId"))));
        if (cardId.isEmpty()) {
            if (finish)
                finish(false, identityTextOrEmpty(QNModelMapper::textOf(data.value(QStringLiteral("authenticateFailMsg")))));
            return;
        }
        // Stored before finish runs, so the caller already finds the new id in the draft when it
        // is told of the success.
        record->idCardId = cardId;
        if (finish)
            finish(true, QStringLiteral("新增身份信息成功"));
    });
}

#include "moc_QNChooseIdentityInfoViewModel.cpp"
