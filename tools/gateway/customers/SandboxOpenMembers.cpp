/*
 * Takes a guide through opening a membership card: card offers, phone check, code, verification,
 * opening, card page and member data. answerFor() runs the shared checks, then picks the handler.
 * The order of the steps is kept in state: sendCode() fills m_codes, verifyCode() turns a match
 * into an m_verified entry tied to a customer number, and quickBind() needs that entry, removes it
 * and writes m_cards, which cardInfo() and bindData() then use. Fixture data is only read after
 * construction, while the changing maps are guarded by m_mutex. state() saves cards, new
 * customers, the number counter and used orders, but no codes.
 */
#include "SandboxOpenMembers.h"

#include "SandboxCustomerAccess.h"
#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"
#include "SandboxPayments.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
// A phone the platform would take: 11 digits in the mainland, 5 to 15 digits elsewhere.
bool omGatewayPhoneValid(const QString &phone, const QString &regionCode)
{
    // An empty region counts as mainland. The mainland form also wants a leading 1, so eleven
    // digits starting with 2 fail there but pass under region "852".
    const bool mainland = regionCode.isEmpty() || regionCode == QLatin1String("86") || regionCode == QLatin1String("+86");
    static const QRegularExpression mainlandForm(QStringLiteral("^1\\d{10}$"));
    static const QRegularExpression otherForm(QStringLiteral("^\\d{5,15}$"));
    return (mainland ? mainlandForm : otherForm).match(phone).hasMatch();
}

// Zero stands for a missing or unreadable number; the callers therefore test for > 0 before they
// treat a customer or order number as given.
qint64 omGatewayInteger(const QJsonValue &value)
{
    return SandboxJsonText::integer(value, 0);
}
} // namespace

SandboxOpenMembers::SandboxOpenMembers(const QString &fixturesDir, const SandboxPayments &payments)
    : m_fixturesDir(fixturesDir), m_payments(payments)
{
    const QJsonObject fixtures = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("open_members.json")));
    m_guide = fixtures.value(QStringLiteral("guide")).toObject();
    for (const QJsonValue &offer : fixtures.value(QStringLiteral("templates")).toArray())
        m_templates.append(offer.toObject());
    // Keyed by phone for verifyPhone(); if a phone is listed twice, the later entry replaces the
    // earlier.
    for (const QJsonValue &check : fixtures.value(QStringLiteral("phoneChecks")).toArray())
        m_phoneChecks.insert(check[QStringLiteral("phone")].toString(), check.toObject());
    for (const QJsonValue &wid : fixtures.value(QStringLiteral("pendingActivation")).toArray())
        m_pendingActivation.insert(omGatewayInteger(wid));
    m_fixedCode = fixtures.value(QStringLiteral("fixedCode")).toString();
    m_fixedCodeSuffix = fixtures.value(QStringLiteral("fixedCodeSuffix")).toString();

    const QJsonObject book = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("customers.json")));
    for (const QJsonValue &value : book.value(QStringLiteral("customers")).toArray()) {
        const QJsonObject customer = value.toObject();
        BookEntry entry;
        entry.wid = omGatewayInteger(customer.value(QStringLiteral("wid")));
        // The first of the three keys with a non-empty text gives the name; if none has one, the
        // name stays empty.
        for (const char *key : {"nickname", "nickName", "name"}) {
            entry.nickName = customer.value(QLatin1String(key)).toString();
            if (!entry.nickName.isEmpty())
                break;
        }
        entry.storeId = SandboxJsonText::text(customer.value(QStringLiteral("storeId")));
        entry.member = customer.value(QStringLiteral("membership")).toBool()
                       || customer.value(QStringLiteral("isMembership")).toBool();
        m_book.insert(entry.wid, entry);
        const QString phone = customer.value(QStringLiteral("phone")).toString();
        // A phone shared by several customers stays with the first one in the book, whereas m_book
        // keeps the last entry of a repeated number. Phone lookups therefore have one fixed owner.
        if (!phone.isEmpty() && !m_bookPhones.contains(phone))
            m_bookPhones.insert(phone, entry);
    }
}

bool SandboxOpenMembers::handles(const QString &routeKey) const
{
    // This list and the dispatch in answerFor() must agree: quickBind() is the fallthrough there,
    // so a route added only here would end up in it.
    for (const char *api : {QueryCardApi, VerifyPhoneApi, SendCodeApi, VerifyCodeApi, QuickBindApi, CardInfoApi, BindDataApi}) {
        if (routeKey == QLatin1String(api))
            return true;
    }
    return false;
}

SandboxAnswer SandboxOpenMembers::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request));
}

QJsonObject SandboxOpenMembers::answerFor(const RequestContext &request)
{
    QJsonObject param;
    // The check also fills param, so nothing may read the body before it.
    if (auto refusal = SandboxCustomerAccess::refuseRequest(request, &param, SandboxCustomerAccess::Param::Required))
        return *refusal;
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    if (!SandboxCustomerBook::storeHolds(m_fixturesDir, store, QLatin1String(OpenMemberRight)))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("您的账号无开通会员权限，请联系店长"));
    const QJsonValue customerValue = param.value(QStringLiteral("customerWid"));
    if (!customerValue.isUndefined() && !customerValue.isNull()) {
        // The fallback -1 tells an unreadable number from 0. Zero is let through because a
        // customer may still be unknown at this point; verifyCode() then finds or creates one by
        // phone.
        const qint64 wid = SandboxJsonText::integer(customerValue, -1);
        if (wid < 0)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("客户编号不正确"));
        bool known = false;
        {
            // Customers made by verifyCode() are not in the customer book, so they are looked up
            // here before canSee() is asked. m_newCustomers maps phone to number, which is why its
            // values are searched. The lock ends with this block, so canSee() runs without it.
            std::lock_guard lock(m_mutex);
            known = std::find(m_newCustomers.cbegin(), m_newCustomers.cend(), wid) != m_newCustomers.cend();
        }
        if (wid > 0 && !known && !SandboxCustomerBook::canSee(m_fixturesDir, request, wid))
            return SandboxJsonText::error(NotVisibleCode, QStringLiteral("无权操作该客户"));
    }

    const QString &key = request.routeKey;
    if (key == QLatin1String(QueryCardApi))
        return queryCards(request, param);
    if (key == QLatin1String(CardInfoApi))
        return cardInfo(request, param);
    if (key == QLatin1String(BindDataApi))
        return bindData(param);

    // Only the four steps that work on a phone get here. The three routes above return first
    // because their handlers read no phone, and this check would refuse them.
    const QString phone = SandboxJsonText::text(param.value(QStringLiteral("phone")));
    const QString region = SandboxJsonText::text(param.value(QStringLiteral("regionCode")));
    if (!omGatewayPhoneValid(phone, region))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("手机号格式不正确"));
    if (key == QLatin1String(VerifyPhoneApi))
        return verifyPhone(param);
    if (key == QLatin1String(SendCodeApi))
        return sendCode(param);
    if (key == QLatin1String(VerifyCodeApi))
        return verifyCode(param);
    return quickBind(request, param);
}

// Returns a copy, which cardInfo() edits without touching m_templates. The templates do not change
// after construction, so callers need no lock for this.
std::optional<QJsonObject> SandboxOpenMembers::templateOffer(qint64 templateId) const
{
    for (const QJsonObject &offer : m_templates) {
        if (omGatewayInteger(offer.value(QStringLiteral("cardTemplateInfo")).toObject().value(QStringLiteral("membershipCardTemplateId")))
            == templateId)
            return offer;
    }
    return std::nullopt;
}

// The caller must hold m_mutex: m_newCustomers is read here without locking, and taking the
// non-recursive mutex a second time would deadlock. A number found in neither place gives an empty
// name and phone.
QJsonObject SandboxOpenMembers::customerInfo(qint64 wid) const
{
    const auto known = m_book.constFind(wid);
    QString nick;
    QString phone;
    if (known != m_book.cend()) {
        nick = known->nickName;
        // The index runs from phone to customer, so finding a customer's phone means searching its
        // values.
        for (auto it = m_bookPhones.cbegin(); it != m_bookPhones.cend(); ++it) {
            if (it->wid == wid) {
                phone = it.key();
                break;
            }
        }
    } else {
        for (auto it = m_newCustomers.cbegin(); it != m_newCustomers.cend(); ++it) {
            if (it.value() == wid)
                phone = it.key();
        }
    }
    return {{"wid", wid}, {"nickName", nick}, {"mobileNo", phone}};
}

// The caller holds m_mutex, as for customerInfo(). The book comes first, then the customers made
// by verifyCode().
std::optional<SandboxOpenMembers::BookEntry> SandboxOpenMembers::phoneOwner(const QString &phone) const
{
    const auto known = m_bookPhones.constFind(phone);
    if (known != m_bookPhones.cend())
        return *known;
    const auto made = m_newCustomers.constFind(phone);
    if (made != m_newCustomers.cend()) {
        BookEntry entry;
        // Only the number is filled in, since a phone and a number are all that is kept of a new
        // customer.
        entry.wid = *made;
        return entry;
    }
    return std::nullopt;
}

QJsonObject SandboxOpenMembers::queryCards(const RequestContext &, const QJsonObject &param) const
{
    const qint64 wid = omGatewayInteger(param.value(QStringLiteral("customerWid")));
    std::lock_guard lock(m_mutex);
    QJsonArray offers;
    // Taken by value on purpose: the removal below works on the copy, and quickBind() still needs
    // "asksMemberData" in m_templates.
    for (QJsonObject offer : m_templates) {
        offer.remove(QStringLiteral("asksMemberData"));
        if (wid > 0)
            offer.insert(QStringLiteral("userInfo"), customerInfo(wid));
        offers.append(offer);
    }
    return SandboxJsonText::success(QJsonObject{{"guideFlag", true}, {"guiderInfo", m_guide}, {"cardInfoList", offers}});
}

QJsonObject SandboxOpenMembers::verifyPhone(const QJsonObject &param) const
{
    const QString phone = SandboxJsonText::text(param.value(QStringLiteral("phone")));
    const qint64 customer = omGatewayInteger(param.value(QStringLiteral("customerWid")));
    const auto fixed = m_phoneChecks.constFind(phone);
    // A phone listed in the fixtures gets its fixed answer whatever has happened since, even after
    // a card was opened for it.
    if (fixed != m_phoneChecks.cend()) {
        QJsonObject data = *fixed;
        data.remove(QStringLiteral("phone"));
        data.remove(QStringLiteral("_note"));
        return SandboxJsonText::success(data);
    }
    std::lock_guard lock(m_mutex);
    const std::optional<BookEntry> owner = phoneOwner(phone);
    // The values for a phone nobody owns. If customer 2001 owns it and is no member, a request for
    // 2002 gets status 4 and check result 2, while a request for 2001 or for no customer keeps
    // status 1 and names 2001 as the owner.
    QJsonObject data{{"status", 1}, {"checkResult", 0}, {"phoneBindWid", 0}, {"nickName", QString()}, {"otherCard", false}};
    if (owner) {
        data.insert(QStringLiteral("phoneBindWid"), owner->wid);
        data.insert(QStringLiteral("nickName"), owner->nickName);
        // Membership is tested before the mismatch, so a member's phone gives status 3 whichever
        // customer was named. A card opened here counts like the book's flag.
        if (owner->member || m_cards.contains(owner->wid))
            data.insert(QStringLiteral("status"), 3);
        else if (customer > 0 && customer != owner->wid) {
            data.insert(QStringLiteral("status"), 4);
            data.insert(QStringLiteral("checkResult"), 2);
        }
    } else if (customer > 0 && m_cards.contains(customer)) {
        // Nobody owns the phone, but the named customer already holds a card opened here, so the
        // answer names that customer.
        data.insert(QStringLiteral("status"), 3);
        data.insert(QStringLiteral("phoneBindWid"), customer);
    }
    return SandboxJsonText::success(data);
}

QJsonObject SandboxOpenMembers::sendCode(const QJsonObject &param)
{
    const QString phone = SandboxJsonText::text(param.value(QStringLiteral("phone")));
    QString code = m_fixedCode;
    // The fixed code is used only for phones with the fixture's suffix. The isEmpty() test is
    // needed because every string ends with an empty one, so without it a missing suffix would
    // give all phones the fixed code. Other codes are drawn from 0 to 999999 and padded to six
    // digits: 42 becomes "000042".
    if (m_fixedCodeSuffix.isEmpty() || !phone.endsWith(m_fixedCodeSuffix))
        code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    std::lock_guard lock(m_mutex);
    // A new code replaces the earlier one, and dropping the verification means quickBind() needs
    // this new code to be verified first. The answer does not carry the code; smsCode() reads it.
    m_codes.insert(phone, code);
    m_verified.remove(phone);
    return SandboxJsonText::success(QJsonObject{});
}

QJsonObject SandboxOpenMembers::verifyCode(const QJsonObject &param)
{
    const QString phone = SandboxJsonText::text(param.value(QStringLiteral("phone")));
    const QString code = SandboxJsonText::text(param.value(QStringLiteral("checkCode")));
    const qint64 named = omGatewayInteger(param.value(QStringLiteral("customerWid")));
    std::lock_guard lock(m_mutex);
    const auto sent = m_codes.constFind(phone);
    // A phone that was never sent a code and an empty code are refused like a wrong one. The
    // stored code stays after a match; quickBind() removes it once the card is opened.
    if (sent == m_codes.cend() || code.isEmpty() || *sent != code)
        return SandboxJsonText::error(WrongCodeCode, QStringLiteral("验证码错误"));
    qint64 wid = named;
    QString nick;
    // Without a named customer the phone decides: its owner if there is one, otherwise a new
    // number. After a reset the first unknown phone gets 1900001, and verifying that phone again
    // finds 1900001 through phoneOwner() instead of using up another number.
    if (wid <= 0) {
        if (const std::optional<BookEntry> owner = phoneOwner(phone)) {
            wid = owner->wid;
            nick = owner->nickName;
        } else {
            wid = m_nextWid++;
            m_newCustomers.insert(phone, wid);
        }
    } else if (m_book.contains(wid)) {
        nick = m_book.value(wid).nickName;
    }
    // Code and customer are kept together, so quickBind() can demand the same pair. A caller that
    // named no customer has to take the number from this answer.
    m_verified.insert(phone, Verified{code, wid});
    return SandboxJsonText::success(QJsonObject{{"customerWid", wid}, {"nickName", nick}, {"memberCardExpired", false}});
}

QJsonObject SandboxOpenMembers::quickBind(const RequestContext &request, const QJsonObject &param)
{
    const QString phone = SandboxJsonText::text(param.value(QStringLiteral("phone")));
    const QString code = SandboxJsonText::text(param.value(QStringLiteral("checkCode")));
    const qint64 wid = omGatewayInteger(param.value(QStringLiteral("customerWid")));
    const qint64 templateId = omGatewayInteger(param.value(QStringLiteral("membershipCardTemplateId")));
    const std::optional<QJsonObject> offer = templateOffer(templateId);
    if (!offer)
        return SandboxJsonText::error(NoTemplateCode, QStringLiteral("会员卡不存在"));
    const qint64 orderNo = omGatewayInteger(param.value(QStringLiteral("orderNo")));
    // The order is read before taking the lock: the payments keep their own.
    const std::optional<QJsonObject> order = orderNo > 0 ? m_payments.order(orderNo) : std::nullopt;

    std::lock_guard lock(m_mutex);
    const auto verified = m_verified.constFind(phone);
    // If verification answered customer 1900001, a call that still sends 0 is refused, as is one
    // with another code or another customer.
    if (verified == m_verified.cend() || verified->code != code || verified->wid != wid || wid <= 0)
        return SandboxJsonText::error(CodeExpiredCode, QStringLiteral("验证码已失效，请重新获取"));
    // Membership has two sources, cards opened here and the book's flag; both must be tested or a
    // book member could get a second card.
    if (m_cards.contains(wid) || (m_book.contains(wid) && m_book.value(wid).member))
        return SandboxJsonText::error(AlreadyMemberCode, QStringLiteral("该客户已开通会员"));
    const QJsonObject way = offer->value(QStringLiteral("cardTemplateInfo")).toObject().value(QStringLiteral("offlineCardWay")).toObject();
    // Type 1 is the free way: no order is needed, a number sent anyway is ignored, and the card
    // records order 0.
    const bool free = omGatewayInteger(way.value(QStringLiteral("type"))) == 1;
    if (!free) {
        // The caller's flags never open a paid card: only the order the payments kept does.
        const bool paid = order && order->value(QStringLiteral("status")).toString() == QLatin1String("paid")
                          && omGatewayInteger(order->value(QStringLiteral("sourceType"))) == 3
                          && SandboxJsonText::text(order->value(QStringLiteral("ecBizWid"))) == QString::number(wid)
                          && omGatewayInteger(order->value(QStringLiteral("memberCardTemplateId"))) == templateId
                          && !m_usedOrders.contains(orderNo);
        // An order for another customer or template, or one that has already opened a card, is
        // refused like an unpaid one. The verification stays in place, so the same code still
        // works once the order is paid.
        if (!paid)
            return SandboxJsonText::error(NotPaidCode, QStringLiteral("开卡订单未支付，不能开卡"));
        // Noted under the same lock as the test above, so two calls at once cannot open two cards
        // with one order. state() saves the set, so a used order stays used after a restore.
        m_usedOrders.insert(orderNo);
    }
    const bool asksData = offer->value(QStringLiteral("asksMemberData")).toBool();
    Card card;
    card.templateId = templateId;
    // The customer number is padded to eight digits: template 12 and customer 2001 give
    // "NO1200002001". Longer numbers are kept whole.
    card.cardCode = QStringLiteral("NO%1%2").arg(templateId).arg(wid, 8, 10, QLatin1Char('0'));
    card.operatorWid = request.sessionWid;
    card.orderNo = free ? 0 : orderNo;
    // A template that asks for member data leaves the card inactive and answers result 0;
    // bindData() activates it later. Otherwise the card is active at once and the result is 1.
    card.activated = !asksData;
    m_cards.insert(wid, card);
    // Code and verification are used up only here, after the card is stored; the refusals above
    // leave both in place.
    m_codes.remove(phone);
    m_verified.remove(phone);
    return SandboxJsonText::success(QJsonObject{{"result", asksData ? 0 : 1}, {"cardCode", card.cardCode}});
}

// Works with or without an opened card, since the template alone is enough for the page; an opened
// card adds the paid amount and the saved member data.
QJsonObject SandboxOpenMembers::cardInfo(const RequestContext &request, const QJsonObject &param) const
{
    const qint64 wid = omGatewayInteger(param.value(QStringLiteral("customerWid")));
    const qint64 templateId = omGatewayInteger(param.value(QStringLiteral("membershipCardTemplateId")));
    std::optional<QJsonObject> offer = templateOffer(templateId);
    if (!offer)
        return SandboxJsonText::error(NoTemplateCode, QStringLiteral("会员卡不存在"));
    qint64 orderNo = 0;
    QJsonArray kept;
    {
        std::lock_guard lock(m_mutex);
        const auto card = m_cards.constFind(wid);
        // A card of another template does not count: the order stays 0, the amount is 0 and the
        // template's own groups are shown.
        if (card != m_cards.cend() && card->templateId == templateId) {
            orderNo = card->orderNo;
            kept = card->cardGroupList;
        }
        // Called inside the locked block because customerInfo() relies on its caller's lock.
        QJsonObject customer = customerInfo(wid);
        const std::optional<QJsonObject> order = orderNo > 0 ? m_payments.order(orderNo) : std::nullopt;
        customer.insert(QStringLiteral("payAmount"), order ? order->value(QStringLiteral("amount")) : QJsonValue(0));
        customer.insert(QStringLiteral("payOrRecharge"), 1);
        offer->insert(QStringLiteral("userInfo"), customer);
    }
    offer->remove(QStringLiteral("asksMemberData"));
    // Saved groups replace the template's blank ones, so the page shows what was entered.
    // toObject() returns a copy, so the changed inner object has to be put back into the offer.
    if (!kept.isEmpty()) {
        QJsonObject templateInfo = offer->value(QStringLiteral("cardTemplateInfo")).toObject();
        templateInfo.insert(QStringLiteral("cardGroupList"), kept);
        offer->insert(QStringLiteral("cardTemplateInfo"), templateInfo);
    }
    offer->insert(QStringLiteral("guiderInfo"), m_guide);
    // Built from the two numbers alone, so the same card page has the same value each time:
    // template 12 and customer 2001 give "OMTRACE122001".
    offer->insert(QStringLiteral("traceId"), QStringLiteral("OMTRACE%1%2").arg(templateId).arg(wid));
    offer->insert(QStringLiteral("qrCodeInfo"),
                  QJsonObject{{"qrcodeUrl", request.gatewayAddress + QStringLiteral("/download/print_qr.png")}});
    return SandboxJsonText::success(*offer);
}

QJsonObject SandboxOpenMembers::bindData(const QJsonObject &param)
{
    const qint64 wid = omGatewayInteger(param.value(QStringLiteral("customerWid")));
    const qint64 templateId = omGatewayInteger(param.value(QStringLiteral("membershipCardTemplateId")));
    const QJsonValue groups = param.value(QStringLiteral("cardGroupList"));
    // All checks on the data run before the lock and before any change, so a refused submission
    // leaves the card as it was.
    if (!groups.isArray())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("会员资料格式不正确"));
    // Every required field of a fixed group, and of each unit of a repeatable one, needs a value.
    for (const QJsonValue &group : groups.toArray()) {
        // Plain fields and the fields of repeated units are gathered into one list, so a single
        // check below covers both. A key the group lacks reads as an empty array, so a group may
        // have either shape or both.
        QList<QJsonObject> fields;
        for (const QJsonValue &field : group[QStringLiteral("fieldList")].toArray())
            fields.append(field.toObject());
        for (const QJsonValue &unit : group[QStringLiteral("groupValue")][QStringLiteral("unitValue")].toArray()) {
            for (const QJsonValue &entry : unit[QStringLiteral("fieldInfo")].toArray()) {
                QJsonObject field = entry[QStringLiteral("cardFields")].toObject();
                // In a unit the field's description and the entered value sit side by side;
                // copying the value in gives the field the same form as a plain one. Two units
                // with the same required field are thus checked one by one.
                field.insert(QStringLiteral("value"), entry[QStringLiteral("fieldValue")]);
                fields.append(field);
            }
        }
        for (const QJsonObject &field : fields) {
            // A value of spaces only counts as empty. The first missing field ends the check, and
            // its name goes into the message.
            if (field.value(QStringLiteral("required")).toBool()
                && SandboxJsonText::text(field.value(QStringLiteral("value"))).trimmed().isEmpty())
                return SandboxJsonText::error(MissingFieldCode,
                                              QStringLiteral("请填写%1").arg(field.value(QStringLiteral("name")).toString()));
        }
    }
    std::lock_guard lock(m_mutex);
    auto card = m_cards.find(wid);
    // Customers listed in the fixtures as awaiting activation have no card in m_cards yet; it is
    // made on their first submission, provided the template exists. For anyone else a missing card
    // is refused below.
    if (card == m_cards.end() && m_pendingActivation.contains(wid) && templateOffer(templateId)) {
        Card waiting;
        waiting.templateId = templateId;
        waiting.cardCode = QStringLiteral("NO%1%2").arg(templateId).arg(wid, 8, 10, QLatin1Char('0'));
        card = m_cards.insert(wid, waiting);
    }
    // Holding a card of a different template is not enough; the data must be for the template the
    // card was opened with.
    if (card == m_cards.end() || card->templateId != templateId)
        return SandboxJsonText::error(NoCardCode, QStringLiteral("该客户未开通此会员卡"));
    // The groups are replaced as a whole, not merged, so each submission has to carry the complete
    // data.
    card->cardGroupList = groups.toArray();
    card->activated = true;
    return SandboxJsonText::success(QJsonObject{{"cardCode", card->cardCode}});
}

void SandboxOpenMembers::reset()
{
    std::lock_guard lock(m_mutex);
    m_cards.clear();
    m_newCustomers.clear();
    // The same start value is the lower bound in restoreState(); change both together.
    m_nextWid = 1900001;
    m_usedOrders.clear();
    m_codes.clear();
    m_verified.clear();
}

// Empty for a phone with no code waiting, which includes one whose card has just been opened.
QString SandboxOpenMembers::smsCode(const QString &phone) const
{
    std::lock_guard lock(m_mutex);
    return m_codes.value(phone);
}

// A copy taken under the lock, so later changes to the card do not show in it. No card for the
// customer gives nullopt, not an empty object.
std::optional<QJsonObject> SandboxOpenMembers::card(qint64 customerWid) const
{
    std::lock_guard lock(m_mutex);
    const auto card = m_cards.constFind(customerWid);
    if (card == m_cards.cend())
        return std::nullopt;
    return QJsonObject{{"membershipCardTemplateId", card->templateId}, {"cardCode", card->cardCode},
                       {"operatorWid", card->operatorWid},   {"orderNo", card->orderNo},
                       {"activated", card->activated},       {"cardGroupList", card->cardGroupList}};
}

// Codes and verifications are left out, so after a restore an opening in progress has to start
// again with sendCode(). Numbers are written as text because a reader that holds JSON numbers as
// doubles would round those beyond 2^53.
QJsonObject SandboxOpenMembers::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonArray cards;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        cards.append(QJsonObject{{"wid", QString::number(it.key())}, {"templateId", QString::number(it->templateId)},
                                 {"cardCode", it->cardCode}, {"operatorWid", it->operatorWid},
                                 {"orderNo", QString::number(it->orderNo)}, {"activated", it->activated},
                                 {"cardGroupList", it->cardGroupList}});
    QJsonObject customers;
    for (auto it = m_newCustomers.cbegin(); it != m_newCustomers.cend(); ++it)
        customers.insert(it.key(), QString::number(it.value()));
    QJsonArray orders;
    for (qint64 order : m_usedOrders)
        orders.append(QString::number(order));
    return {{"cards", cards}, {"newCustomers", customers}, {"nextWid", QString::number(m_nextWid)}, {"usedOrders", orders}};
}

void SandboxOpenMembers::restoreState(const QJsonObject &state)
{
    // reset() takes m_mutex itself, so it must run before the lock below; called under it, it
    // would deadlock. It also clears codes and verifications, which the state does not carry.
    reset();
    std::lock_guard lock(m_mutex);
    for (const QJsonValue &value : state.value(QStringLiteral("cards")).toArray()) {
        Card card;
        const qint64 wid = omGatewayInteger(value[QStringLiteral("wid")]);
        card.templateId = omGatewayInteger(value[QStringLiteral("templateId")]);
        // Entries without a positive customer and template number are skipped, since no handler
        // could match such a card.
        if (wid <= 0 || card.templateId <= 0)
            continue;
        card.cardCode = value[QStringLiteral("cardCode")].toString();
        card.operatorWid = value[QStringLiteral("operatorWid")].toString();
        card.orderNo = omGatewayInteger(value[QStringLiteral("orderNo")]);
        card.activated = value[QStringLiteral("activated")].toBool();
        card.cardGroupList = value[QStringLiteral("cardGroupList")].toArray();
        m_cards.insert(wid, card);
    }
    const QJsonObject customers = state.value(QStringLiteral("newCustomers")).toObject();
    for (auto it = customers.begin(); it != customers.end(); ++it)
        m_newCustomers.insert(it.key(), omGatewayInteger(it.value()));
    // A missing or smaller saved counter is raised to 1900001. Without that, a state lacking
    // "nextWid" would hand out 0, which quickBind() refuses as a customer number.
    m_nextWid = std::max<qint64>(1900001, omGatewayInteger(state.value(QStringLiteral("nextWid"))));
    for (const QJsonValue &order : state.value(QStringLiteral("usedOrders")).toArray())
        m_usedOrders.insert(omGatewayInteger(order));
}
