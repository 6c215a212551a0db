/*
 * Loads one customer's general information and turns it into the page's sections. An answer is
 * checked for its shape, mapped, and then replaces dataList as a whole, from which sections()
 * hands the sections out typed. Apart from that, a call to the customer is recorded in steps: the
 * visit count is read, the call is sent, and if its answer is lost the count is read again to
 * judge whether it was made. Requests read queryWid when they are sent, so it has to be set first;
 * the bottom buttons depend on customerListType in the same way.
 */
#include "ECMyCustomerDetailViewModel.h"

#include "ECCollectionDataViewModel.h"
#include "ECCustomerPermissionsViewModel.h"
#include "ECService.h"
#include "NSString_QNExtension.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"

#include <QJsonObject>
#include <QPointer>

namespace {
// Kept as UTF-8 bytes, so it has to go through QString::fromUtf8 where it is used; a Latin-1
// conversion would garble it.
const char *const kECDetailMalformedAnswer = "客户信息数据异常，请稍后重试";

// Copies an entry and, by calling itself, its nested entries into a tree of rows. Nested rows take
// the style and height of the outermost one, since the answer brings neither; an entry without
// nested ones ends the recursion with an empty subSet.
ECMyCustomerDetailRow ecDetailRowFrom(const ECMyCustomerDetailSubSetModel &entry, ECMyCustomerDetailCellStyle style,
                                      double rowHeight)
{
    auto row = std::make_shared<ECMyCustomerDetailRowModel>();
    row->cellStyle = quint64(style);
    row->rowHeight = rowHeight;
    row->lable = entry.lable;
    row->value = entry.value;
    row->type = entry.type;
    for (const auto &sub : entry.subSetModels())
        row->subSet.append(ecDetailRowFrom(sub, style, rowHeight));
    return row;
}

// Builds one figure of the account row. The operation is what identifies the item, because its
// position shifts: Points is at index 2 for a promoter and at index 1 for anybody else. The height
// is set on the row that holds the items, not here.
ECMyCustomerDetailRow ecDetailAccountItem(ECMyCustomerDetailAccountOperation operation, const QString &lable,
                                          const QString &value)
{
    auto item = std::make_shared<ECMyCustomerDetailRowModel>();
    item->cellStyle = quint64(ECMyCustomerDetailCellStyle::Account);
    item->lable = lable;
    item->value = value;
    item->type = QStringLiteral("1");
    item->accoutManageItemOperation = quint64(operation);
    return item;
}

// Starts a section without rows. The style is written both on the section and on its header
// record, and the two have to agree.
ECMyCustomerDetailSection ecDetailSection(ECMyCustomerDetailCellStyle style, double sectionHeight)
{
    auto section = std::make_shared<ECMyCustomerDetailCellModel>();
    section->cellStyle = quint64(style);
    section->section.cellStyle = quint64(style);
    section->section.sectionHeight = sectionHeight;
    return section;
}
} // namespace

// Runs for each view model; registering the same type under the same name again only yields the id
// it already has.
ECMyCustomerDetailViewModel::ECMyCustomerDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
    // Nested entries of the answer map into this record by its registered name.
    qRegisterMetaType<ECMyCustomerDetailSubSetModel>("ECMyCustomerDetailSubSetModel");
}

// The cast checks nothing at run time: it relies on dataList holding only
// ECMyCustomerDetailCellModel entries, as applyAnswer puts there. The test drops null entries
// only. The returned list shares its sections with dataList, so a change made to one shows in
// both.
QList<ECMyCustomerDetailSection> ECMyCustomerDetailViewModel::sections() const
{
    QList<ECMyCustomerDetailSection> list;
    for (const auto &entry : dataList()) {
        if (auto section = std::static_pointer_cast<ECMyCustomerDetailCellModel>(entry))
            list.append(section);
    }
    return list;
}

// Builds the sections in display order: info, membership, trading, account, content. Membership is
// left out when the customer has no such entries, which moves all that follows: trading is at
// index 2 with it and at index 1 without. Find a section by its cellStyle, not by a fixed index.
QList<ECMyCustomerDetailSection> ECMyCustomerDetailViewModel::sectionsFrom(const ECMyCustomerDetailDataModel &data)
{
    QList<ECMyCustomerDetailSection> sections;

    auto info = ecDetailSection(ECMyCustomerDetailCellStyle::Info, 0);
    auto infoRow = std::make_shared<ECMyCustomerDetailRowModel>();
    infoRow->cellStyle = quint64(ECMyCustomerDetailCellStyle::Info);
    infoRow->rowHeight = 80;
    infoRow->nickname = data.nickname;
    infoRow->phone = data.phone;
    infoRow->headurl = data.headUrl;
    info->rows.append(infoRow);
    sections.append(info);

    if (!data.membershipLable.isEmpty()) {
        auto membership = ecDetailSection(ECMyCustomerDetailCellStyle::Membership, 0);
        for (const auto &entry : data.membershipLable)
            membership->rows.append(ecDetailRowFrom(entry, ECMyCustomerDetailCellStyle::Membership, 50));
        sections.append(membership);
    }

    auto trading = ecDetailSection(ECMyCustomerDetailCellStyle::Trading, 40);
    trading->section.lable = QStringLiteral("成交指数");
    trading->section.value = QStringLiteral("明细");
    // An empty index reads "0%", so the title always ends in a figure and the styling below has a
    // text to look for. If that styling yields nothing, value_or keeps the same title without
    // attributes rather than leaving the header blank.
    const QString index = data.bargainIndex.isEmpty() ? QStringLiteral("0%") : data.bargainIndex;
    const QString title = QStringLiteral("成交指数  %1").arg(index);
    // The whole title in 13 points, the index (its first occurrence) larger, bold and blue.
    trading->section.attributedLable =
        NSString_QNExtension::setAttributedColor(title, QColor(0x19, 0x19, 0x19), QNString::Font{13, false}, index,
                                                 QColor(0x25, 0x89, 0xFF), QNString::Font{18, true})
            .value_or(QNString::AttributedString{title, {}});
    // All trade figures share this one row as its subSet, so the section has exactly one row, even
    // when tradeStatistics is empty.
    auto tradingRow = std::make_shared<ECMyCustomerDetailRowModel>();
    tradingRow->cellStyle = quint64(ECMyCustomerDetailCellStyle::Trading);
    tradingRow->rowHeight = ECMyCustomerDetailRowModel::kAutomaticDimension;
    for (const auto &entry : data.tradeStatistics)
        tradingRow->subSet.append(ecDetailRowFrom(entry, ECMyCustomerDetailCellStyle::Trading,
                                                  ECMyCustomerDetailRowModel::kAutomaticDimension));
    trading->rows.append(tradingRow);
    sections.append(trading);

    sections.append(assemblyAccoutManageData(data));

    // This row carries nothing but its style; its rowHeight stays at the model's default, and the
    // 50 belongs to the section's header.
    auto content = ecDetailSection(ECMyCustomerDetailCellStyle::Content, 50);
    auto contentRow = std::make_shared<ECMyCustomerDetailRowModel>();
    contentRow->cellStyle = quint64(ECMyCustomerDetailCellStyle::Content);
    content->rows.append(contentRow);
    sections.append(content);
    return sections;
}

// Puts the account figures into the subSet of a single row: balance, points and coupons, with the
// pending amount second for a promoter. A balance of 12.5 reads "12.50", while points and coupons
// go through QString::number and get no fixed decimals.
ECMyCustomerDetailSection ECMyCustomerDetailViewModel::assemblyAccoutManageData(const ECMyCustomerDetailDataModel &data)
{
    auto account = ecDetailSection(ECMyCustomerDetailCellStyle::Account, 40);
    account->section.lable = QStringLiteral("账户管理");
    auto accountRow = std::make_shared<ECMyCustomerDetailRowModel>();
    accountRow->cellStyle = quint64(ECMyCustomerDetailCellStyle::Account);
    accountRow->rowHeight = 70;
    using Op = ECMyCustomerDetailAccountOperation;
    // Amounts as C's "%.2f" in the C locale, whatever the user's locale.
    accountRow->subSet.append(
        ecDetailAccountItem(Op::Balance, QStringLiteral("储值余额"), QNString::formatTwoDecimals(data.currentBalance)));
    if (data.isTuike)
        accountRow->subSet.append(
            ecDetailAccountItem(Op::Pending, QStringLiteral("待结算金额"), QNString::formatTwoDecimals(data.cash)));
    accountRow->subSet.append(ecDetailAccountItem(Op::Points, QStringLiteral("积分"), QString::number(data.currentPoint)));
    accountRow->subSet.append(ecDetailAccountItem(Op::Coupons, QStringLiteral("优惠券"), QString::number(data.couponCount)));
    account->rows.append(accountRow);
    return account;
}

// Replaces all that the last answer left. The list is cleared first, as a reload would otherwise
// append a second set of sections. Call it only with data that passed the shape check, since
// nothing is kept to go back to.
void ECMyCustomerDetailViewModel::applyAnswer(const ECMyCustomerDetailDataModel &data)
{
    dataList().clear();
    isDisplayGuider = data.isDisplayGuider;
    isDisplayVisitRecord = data.isDisplayVisitRecord;
    source = data.source;
    // Follows every answer: a customer who stopped being a promoter loses the promoter tab and
    // the pending amount together (a flag that stuck would offer a tab the server no longer
    // answers).
    isTuike = data.isTuike;
    customerNickName = data.nickname;
    for (const auto &section : sectionsFrom(data))
        dataList().append(section);
}

// Each load takes a new ticket, and an answer whose ticket is no longer the latest is dropped.
// With two loads under way, the first one calls neither of its blocks, so a caller must not count
// on one callback per call. The same holds once the view model is gone, which the QPointer tells.
void ECMyCustomerDetailViewModel::getQueryCustomerGeneralInfoSuccessBlock(SuccessBlock successBlock,
                                                                          ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECMyCustomerDetailViewModel> self(this);
    ECService::postWithUrl(
        kGeneralInfoPath, requestVCName(), {{QStringLiteral("queryWid"), queryWid}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Absent texts stay empty and absent figures are 0, but a figure is a number and the
            // phone it dials is as written; any other answer is told and what is shown stays.
            static const QNModelShape::Needs needs{
                {},
                {QStringLiteral("currentBalance"), QStringLiteral("cash"), QStringLiteral("currentPoint"),
                 QStringLiteral("couponCount")},
                {QStringLiteral("phone")}};
            if (!QNModelShape::readable<ECMyCustomerDetailDataModel>(response.data, needs)) {
                // Told, and no "暂无数据" under it: there is a customer the page could not read.
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kECDetailMalformedAnswer));
                return;
            }
            // Applied before the success block runs, so that block already finds the new sections
            // and flags.
            self->applyAnswer(QNModelMapper::map<ECMyCustomerDetailDataModel>(response.data.toObject()));
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            // A failed request leaves dataList and the flags as they were; the caller gets the
            // answer's own message.
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock(response.message);
        });
}

// Asks for a page of one visit, as only totalCount matters. Every answer is reported, with no
// ticket to drop older ones, and a failure or an unreadable count comes as nullopt. Nothing is
// reported once the view model is gone. The block is called without a test, so it must not be
// empty.
void ECMyCustomerDetailViewModel::readVisitCount(std::function<void(std::optional<qint64> count)> done)
{
    QPointer<ECMyCustomerDetailViewModel> self(this);
    ECService::postWithLumexorUrl(
        kVisitRecordApi, requestVCName(),
        {{QStringLiteral("queryWid"), queryWid}, {QStringLiteral("pageIndex"), 1}, {QStringLiteral("pageSize"), 1}},
        false,
        [self, done](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The count decides whether a lost call was made: only a count read as a number does.
            static const QNModelShape::Needs needs{{QStringLiteral("totalCount")}, {QStringLiteral("totalCount")}, {}};
            QVariant count;
            // The checks run left to right and stop at the first that fails. A missing count must
            // not pass as 0: with one visit already on record, a count misread as 0 before the
            // call and 1 after it would make a failed call look made.
            const bool read = response.data.isObject() && QNModelShape::meets(response.data.toObject(), needs)
                && QNModelMapper::convert(response.data.toObject().value(QStringLiteral("totalCount")),
                                          QMetaType::fromType<qint64>(), count);
            done(read ? std::optional<qint64>(count.toLongLong()) : std::nullopt);
        },
        [self, done](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                done(std::nullopt);
        });
}

// The call is sent even if the count could not be read; only the judging of a lost answer suffers.
// sendCall reads queryWid anew, so it must not change in between, or the count would belong to
// another customer than the call.
void ECMyCustomerDetailViewModel::callActionWithCompletion(std::function<void(bool confirmed)> completion)
{
    // The revisit record before the call: a call whose answer is lost is judged by one more visit.
    QPointer<ECMyCustomerDetailViewModel> self(this);
    readVisitCount([self, completion](std::optional<qint64> before) {
        if (self)
            self->sendCall(before, completion);
    });
}

// Sends the call under the action's request id. The body is announced to m_callAction before the
// id is asked for, because a changed body calls for another id.
void ECMyCustomerDetailViewModel::sendCall(std::optional<qint64> visitsBefore, std::function<void(bool confirmed)> completion)
{
    const QVariantMap params{{QStringLiteral("customerWids"), QVariantList{queryWid}}};
    // Another customer's call is another action.
    m_callAction.sendsBody(params);
    QPointer<ECMyCustomerDetailViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kVisitCallApi, requestVCName(), m_callAction.requestId(), params,
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Settled before the completion is looked at, so the action ends even with nobody
            // listening, and a call started from within the completion is a new action.
            self->m_callAction.settle();
            if (!completion)
                return;
            // Begins as false, so an answer without isSuccess does not count as confirmed. Such an
            // answer still settles the action, because it did arrive.
            QVariant confirmed(false);
            QNModelMapper::convert(response.data.toObject().value(QStringLiteral("isSuccess")),
                                   QMetaType::fromType<bool>(), confirmed);
            completion(confirmed.toBool());
        },
        [self, completion, visitsBefore](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // Takes three blocks: one that finds out whether the call was made, one for a call
            // that was made, and one for a call that was not.
            ECChangeRequest::recover(
                self, response,
                [self, visitsBefore](ECChangeRequest::FoundBlock found) {
                    // Without a count from before there is nothing to compare with, so the second
                    // read is spared.
                    if (!visitsBefore) {
                        found(ECChangeRequest::Found::Unknown);
                        return;
                    }
                    self->readVisitCount([visitsBefore, found](std::optional<qint64> now) {
                        // Exactly one visit more means the call was made: from 4 before, 5 now
                        // gives Made, while 4 or any other number gives NotMade. A count that
                        // cannot be read gives Unknown.
                        found(!now                         ? ECChangeRequest::Found::Unknown
                              : *now == *visitsBefore + 1 ? ECChangeRequest::Found::Made
                                                           : ECChangeRequest::Found::NotMade);
                    });
                },
                [self, completion] {
                    // The visit record stands in for the lost answer, so the caller hears the same
                    // true as from a confirmed one.
                    self->m_callAction.settle();
                    if (completion)
                        completion(true);
                },
                // Not made: no toast, as for any failure of this record. A refusal ends the
                // action; after a lost answer the kept id makes the next call the same action.
                [self, completion](const QString &lostText) {
                    if (lostText.isEmpty())
                        self->m_callAction.settle();
                    if (completion)
                        completion(false);
                });
        },
        false);
}

// Offers the actions the permissions for customerListType allow, so build the list again when that
// type changes. With no permission granted it is empty.
QList<QNGeneralButtonsModel> ECMyCustomerDetailViewModel::bottomBtnViewDataSource() const
{
    const auto permissions = ECCustomerPermissionsViewModel::initWithCustomerListType(customerListType);
    struct Action
    {
        bool (ECCustomerPermissionsViewModel::*check)() const;
        const char *title;
        const char *operationType;
    };
    // The table's order is the order of the buttons. Titles are UTF-8 and operation types plain
    // ASCII, hence the two different conversions below.
    static const Action kActions[] = {
        {&ECCustomerPermissionsViewModel::isSendCouponsPermission, "送优惠券", "sendCoupons"},
        {&ECCustomerPermissionsViewModel::isConsumptionPermission, "消费", "consumption"},
        {&ECCustomerPermissionsViewModel::isRechargePermission, "充值", "recharge"},
        {&ECCustomerPermissionsViewModel::isModifyIntegralPermission, "修改积分", "modifyIntegral"},
        {&ECCustomerPermissionsViewModel::isTaggingPermission, "打标签", "tagging"},
        {&ECCustomerPermissionsViewModel::isSendMessagePermission, "发消息", "sendMessage"},
    };
    QList<QNGeneralButtonsModel> models;
    for (const Action &action : kActions) {
        // The inner parentheses are needed: a call binds tighter than .* does.
        if ((permissions.*action.check)())
            models.append(QNGeneralButtonsModel::model(QString::fromUtf8(action.title),
                                                       QString::fromLatin1(action.operationType),
                                                       QNGeneralButtonTypeOutlined));
    }
    return models;
}

// Has its own ticket counter, apart from m_requests, so reloading the page does not silence this
// question, nor the other way round. A superseded call gets neither block.
void ECMyCustomerDetailViewModel::customerMessageSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // A second tap while the first asks is the same question: only the latest answer counts.
    const QNLatestRequest::Ticket generation = m_messageRequests.next();
    QPointer<ECMyCustomerDetailViewModel> self(this);
    // answer unjudged: only its success is read, nothing of its data
    ECService::postWithUrl(
        kCustomerMessagePath, requestVCName(), {{QStringLiteral("customerWid"), queryWid}, {QStringLiteral("terminal"), 2}},
        [self, generation, successBlock](const PZNetworkResponseModel &) {
            if (self && generation.isLatest() && successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && generation.isLatest() && errorBlock)
                errorBlock(response.message);
        });
}

// Passes on the event with queryWid as the customer's id; no state of the view model changes.
void ECMyCustomerDetailViewModel::collectionDat() const
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QStringLiteral("customerdetail"), QStringLiteral("sendmessage"), QVariantMap{{QStringLiteral("customerid"), queryWid}});
}

#include "moc_ECMyCustomerDetailViewModel.cpp"
