#pragma once
// The server cart of a billing session as every cart answer carries it whole: its valid lines in
// activity groups, its invalid lines, the piece count and total, the cart key and trade track id
// the next requests send back, the buyer the server holds, its message and the gift activities.
// Built with ECOpenBillShoppingCartResponseModel::fromJson(), which maps through the model mapper
// and then derives the computed fields of every line (tags, price switch, gift activity).
// A new tree per answer; values; main thread.

#include "ECGoodsBizTag.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECStoreContext.h"
#include "QNBaseModel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

class ECOpenBillShoppingCartLineMemo;

struct ECOpenBillShoppingCartActivityRuleModel : QNBaseModel
{
    Q_GADGET
    // Written back inside a line: what its record did not hold stays out (see QNModelMapper).
    Q_CLASSINFO("qn.held", "heldFields")
    Q_PROPERTY(quint64 heldFields MEMBER heldFields)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 subActivityType MEMBER subActivityType)
    Q_PROPERTY(qint64 ruleId MEMBER ruleId)
    Q_PROPERTY(QString ruleContent MEMBER ruleContent)
    Q_PROPERTY(bool isEnjoyDiscount MEMBER isEnjoyDiscount)
    Q_PROPERTY(qint64 activityGroupBuyNum MEMBER activityGroupBuyNum)
    Q_PROPERTY(QString activityGroupKey MEMBER activityGroupKey)

public:
    // Activity types and suit kinds the cart tells apart.
    static constexpr qint64 SuitType = 13;
    static constexpr qint64 GiftType = 32;
    static constexpr qint64 WholeSetSuit = 1301;
    static constexpr qint64 FlexibleSuit = 1302;

    qint64 activityId = 0;
    qint64 activityType = 0;
    qint64 subActivityType = 0;
    qint64 ruleId = 0;
    QString ruleContent;
    bool isEnjoyDiscount = false;
    qint64 activityGroupBuyNum = 0;
    QString activityGroupKey;
    quint64 heldFields = 0;

    bool operator==(const ECOpenBillShoppingCartActivityRuleModel &) const = default;
};

struct ECOpenBillShoppingCartGoodsActivityChooseInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.held", "heldFields")
    Q_PROPERTY(quint64 heldFields MEMBER heldFields)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(bool status MEMBER status)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(qint64 type READ getType WRITE setType)
    Q_PROPERTY(bool isMemeberPrice READ memberPrice)

public:
    qint64 activityType = 0;
    double price = 0;
    bool status = false; // the option in force
    QString text;
    bool isMemeberPrice = false;
    quint64 heldFields = 0;
    // Not from the answer: the billing's sign the option is shown with.
    QString currencySign = ECStoreContext().currencySign;

    bool memberPrice() const { return isMemeberPrice; }
    qint64 getType() const { return type; }
    // 1 is the member price.
    void setType(qint64 value)
    {
        type = value;
        isMemeberPrice = value == 1;
    }

    bool operator==(const ECOpenBillShoppingCartGoodsActivityChooseInfoModel &) const = default;

private:
    qint64 type = 0;
};

struct ECOpenBillShoppingCartusedActivityModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.held", "heldFields")
    Q_PROPERTY(quint64 heldFields MEMBER heldFields)
    Q_PROPERTY(QString activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 useStatus MEMBER useStatus)
    Q_PROPERTY(qint64 activityCategory MEMBER activityCategory)

public:
    QString activityId; // text here, whatever form the server sends
    qint64 activityType = 0;
    qint64 useStatus = 0;
    qint64 activityCategory = 0;
    quint64 heldFields = 0;

    bool operator==(const ECOpenBillShoppingCartusedActivityModel &) const = default;
};

// A cart line. The computed readers (baseActivityId() ... storeId()) ignore any value the answer
// carried under their names. Written back whole by toJson() when the cart is settled, without the
// fields its record did not hold (a text, decimal, list or record, and the member-discount flag,
// which the server sends as a number it may leave out).
struct ECOpenBillShoppingCartSingleGoodsModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.held", "heldFields")
    Q_CLASSINFO("qn.mayBeAbsent", "usedMemberDiscount")
    Q_PROPERTY(quint64 heldFields MEMBER heldFields)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 groupId MEMBER groupId)
    Q_PROPERTY(qint64 groupType MEMBER groupType)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(qint64 stockNum MEMBER stockNum)
    Q_PROPERTY(qint64 buyNum MEMBER buyNum)
    Q_PROPERTY(QString salePrice MEMBER salePrice)
    Q_PROPERTY(double goodsTotalAmount MEMBER goodsTotalAmount)
    Q_PROPERTY(QString skuAttrInfo MEMBER skuAttrInfo)
    Q_PROPERTY(QString skuImage MEMBER skuImage)
    Q_PROPERTY(qint64 skuId MEMBER skuId)
    Q_PROPERTY(ECOpenBillShoppingCartActivityRuleModel giftTagInfo MEMBER giftTagInfo)
    Q_PROPERTY(qint64 usedMemberDiscount MEMBER usedMemberDiscount)
    Q_PROPERTY(QList<ECOpenBillShoppingCartGoodsActivityChooseInfoModel> activityChooseInfo MEMBER activityChooseInfo)
    Q_PROPERTY(QList<ECOpenBillShoppingCartusedActivityModel> usedActivityList MEMBER usedActivityList)
    Q_PROPERTY(bool isValid MEMBER isValid)
    Q_PROPERTY(QString invalidReason MEMBER invalidReason)
    Q_PROPERTY(QString skuKey MEMBER skuKey)
    Q_PROPERTY(bool enableSwitchPrice MEMBER enableSwitchPrice)

public:
    qint64 activityId = 0;
    qint64 activityType = 0;
    qint64 groupId = 0;
    qint64 groupType = 0;
    QString itemId;
    QString title;
    qint64 goodsId = 0;
    qint64 stockNum = 0;
    qint64 buyNum = 0;
    QString salePrice;
    double goodsTotalAmount = 0;
    QString skuAttrInfo;
    QString skuImage;
    qint64 skuId = 0;
    QJsonValue tagInfo; // undefined when absent
    ECOpenBillShoppingCartActivityRuleModel giftTagInfo;
    bool hasGiftTagInfo = false;
    qint64 usedMemberDiscount = 0;
    QList<ECOpenBillShoppingCartGoodsActivityChooseInfoModel> activityChooseInfo;
    QList<ECOpenBillShoppingCartusedActivityModel> usedActivityList;
    bool isValid = false;
    QString invalidReason;
    QString skuKey;

    // Computed.
    std::optional<QList<ECOpenBillShoppingCartusedActivityModel>> activities;
    QList<ECTagTitleLabelModel> tagList;
    QList<ECTagTitleLabelModel> goodsBizTagList;
    QList<ECTagTitleLabelModel> activityTagList;
    bool enableSwitchPrice = false;
    // Whether the line's record had the kinds and figures a line is shown and changed by (its
    // id, numbers as numbers, texts without markup); checked as it is mapped.
    bool readable = true;
    quint64 heldFields = 0; // the fields its record held, for the mapper

    qint64 baseActivityId() const { return groupId; }
    qint64 baseActivityType() const { return groupType; }
    qint64 advancedActivityId() const { return activityId; }
    qint64 advancedActivityType() const { return activityType; }
    qint64 useMembershipDiscount() const { return usedMemberDiscount; }
    // The signed-in account and the current store, read from the user defaults at each call.
    static qint64 pid();
    static qint64 storeId();

    // Sets the raw tags and rebuilds the three tag lists; an absent value changes nothing.
    void setTagInfo(const QJsonValue &value);
    // Stores the options; any option makes the price switchable (never switched back off here).
    void setActivityChooseInfo(const QList<ECOpenBillShoppingCartGoodsActivityChooseInfoModel> &options);
    // Keeps the applied gift activity alone when the line counts toward a gift activity.
    void didFinishMapping();

    static ECOpenBillShoppingCartSingleGoodsModel fromJson(const QJsonObject &json);
    // `texts`, when given with one range per element, are the elements' bytes in the answer's body.
    // `readable`, when given, is cleared when an element is no record or a line is not readable.
    static QList<ECOpenBillShoppingCartSingleGoodsModel> listFromJson(const QJsonArray &array,
                                                                      ECOpenBillShoppingCartLineMemo *memo = nullptr,
                                                                      const QList<QByteArrayView> *texts = nullptr,
                                                                      bool *readable = nullptr);
    // Every field under its own name, computed ones as their readers give them; absent ones left out.
    QJsonObject toJson() const;

    bool operator==(const ECOpenBillShoppingCartSingleGoodsModel &) const = default;
};

// The mapped lines of the last cart answer: a line the next answer sends again with the same
// JSON (every field, same values) keeps its record instead of being mapped again, since a record
// is a function of its line's JSON alone. With the answer's body at hand (beginAnswer), a line is
// found by its own bytes in the body: the same bytes are the same JSON, and comparing bytes costs
// far less than comparing parsed objects. Without it, lines are found by goods, SKU and item, then
// compared whole. Either way a line whose price alone changed is mapped again. The lines of the
// answer in hand replace those of the one before when the answer is done.
class ECOpenBillShoppingCartLineMemo
{
public:
    // The byte ranges of every line of an answer's lists as the body holds them, one per element
    // of each array (a non-object element has an empty range).
    struct BodyLines
    {
        using Texts = QList<QByteArrayView>;
        // Per element of "activityGroupList": its "goodsList" (absent when it has none).
        QList<std::optional<Texts>> groupGoods;
        std::optional<Texts> invalidGoods;
        // Per element of "giftActivityGroupList": its "giftGoodsList".
        QList<std::optional<Texts>> giftGoods;
    };
    // The answer about to be mapped came as `body` (its "data" is the cart). A body that cannot
    // be read plainly (cipher text, keys written with escapes or given twice) leaves lines to be
    // found by their JSON.
    void beginAnswer(const QByteArray &body);
    // The line ranges of the answer begun, when its body was read.
    const BodyLines *bodyLines() const { return m_bodyLines ? &*m_bodyLines : nullptr; }

    ECOpenBillShoppingCartSingleGoodsModel map(const QJsonObject &json);
    // `text` is the line's own bytes in the body of the answer begun.
    ECOpenBillShoppingCartSingleGoodsModel map(const QJsonObject &json, QByteArrayView text);

    struct Entry
    {
        QJsonObject json;
        ECOpenBillShoppingCartSingleGoodsModel line;
    };
    struct LineId
    {
        qint64 goodsId = 0;
        qint64 skuId = 0;
        QString itemId;
        bool operator==(const LineId &) const = default;
        friend size_t qHash(const LineId &id, size_t seed) { return qHashMulti(seed, id.goodsId, id.skuId, id.itemId); }
    };
    struct TextEntry
    {
        QByteArrayView text;
        ECOpenBillShoppingCartSingleGoodsModel line;
    };
    // One answer's lines: by their JSON, and by their bytes in its body (which it keeps), in the
    // body's order.
    struct Table
    {
        QMultiHash<LineId, Entry> byJson;
        QList<TextEntry> byText;
        QByteArray body;
        void clear()
        {
            byJson.clear();
            byText.clear();
            body.clear();
        }
    };
    // The answer is mapped: its lines become the ones the next answer is matched against. Returns
    // the table of the answer before, for the caller to free when it likes.
    Table endAnswer();
    void clear();
    // Lines of the answers so far that were mapped (not found again).
    int mappedCount() const { return m_mappedCount; }

private:
    Table m_previous;
    Table m_current;
    std::optional<BodyLines> m_bodyLines;
    // An edit mostly sends the lines again in the same order: the line after the last one found
    // is tried first; the index of the answer before is built only when that misses.
    qsizetype m_nextPrevious = 0;
    QHash<QByteArrayView, qsizetype> m_previousIndex;
    bool m_previousIndexed = false;
    int m_mappedCount = 0;
};

struct ECOpenBillShoppingCartActivityGroupModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 enjoyDiscountStatus MEMBER enjoyDiscountStatus)
    Q_PROPERTY(qint64 sendGiftStatus MEMBER sendGiftStatus)
    Q_PROPERTY(ECOpenBillShoppingCartActivityRuleModel activityRule MEMBER activityRule)
    Q_PROPERTY(qint64 activityGroupBuyNum MEMBER activityGroupBuyNum)
    Q_PROPERTY(QString activityGroupKey MEMBER activityGroupKey)

public:
    QList<ECOpenBillShoppingCartSingleGoodsModel> goodsList;
    qint64 enjoyDiscountStatus = 0;
    qint64 sendGiftStatus = 0;
    ECOpenBillShoppingCartActivityRuleModel activityRule;
    qint64 activityGroupBuyNum = 0;
    QString activityGroupKey;
    bool readable = true; // the group's record and every line of it (see the line's)

    // `texts`: the bytes of the goods list's lines in the answer's body (see the memo).
    static ECOpenBillShoppingCartActivityGroupModel fromJson(const QJsonObject &json,
                                                             ECOpenBillShoppingCartLineMemo *memo = nullptr,
                                                             const ECOpenBillShoppingCartLineMemo::BodyLines::Texts *texts = nullptr);
    bool operator==(const ECOpenBillShoppingCartActivityGroupModel &) const = default;
};

struct ECOpenBillShoppingCartGiftActivityGroupModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECOpenBillShoppingCartActivityRuleModel activityRule MEMBER activityRule)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(qint64 enjoyDiscountStatus MEMBER enjoyDiscountStatus)
    Q_PROPERTY(qint64 sendGiftStatus MEMBER sendGiftStatus)

public:
    ECOpenBillShoppingCartActivityRuleModel activityRule;
    bool hasActivityRule = false;
    QString createTime;
    qint64 enjoyDiscountStatus = 0;
    qint64 sendGiftStatus = 0;
    QList<ECOpenBillShoppingCartSingleGoodsModel> giftGoodsList;
    bool readable = true; // the group's record and every gift line of it

    bool meetConditions() const { return enjoyDiscountStatus == 2; }

    static ECOpenBillShoppingCartGiftActivityGroupModel fromJson(const QJsonObject &json,
                                                                 ECOpenBillShoppingCartLineMemo *memo = nullptr,
                                                                 const ECOpenBillShoppingCartLineMemo::BodyLines::Texts *texts = nullptr);
    bool operator==(const ECOpenBillShoppingCartGiftActivityGroupModel &) const = default;
};

struct ECOpenBillShoppingCartResponseModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool hasInvalid MEMBER hasInvalid)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)
    Q_PROPERTY(qint64 totalGoodsNum MEMBER totalGoodsNum)
    Q_PROPERTY(QString cartKey MEMBER cartKey)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(ECSettlementSelectCustomerModel buyerInfo MEMBER buyerInfo)
    Q_PROPERTY(QString businessInfo MEMBER businessInfo)

public:
    QList<ECOpenBillShoppingCartActivityGroupModel> activityGroupList;
    QList<ECOpenBillShoppingCartSingleGoodsModel> invalidGoodsList;
    bool hasInvalid = false; // the count of invalidGoodsList decides, not this flag
    double totalAmount = 0;
    qint64 totalGoodsNum = 0;
    QString cartKey;
    QString tradeTrackId;
    ECSettlementSelectCustomerModel buyerInfo;
    QString businessInfo;
    QList<ECOpenBillShoppingCartGiftActivityGroupModel> giftActivityGroupList;
    // Whether the answer could be read as a cart at all: its record, its lists and every group
    // and line of them of the kinds they are read by, with its totals. Found in the same pass
    // that maps it; a cart that is not readable is no cart to show.
    bool readable = true;

    // With a memo, lines found unchanged in the memo's last answer keep their records; the result
    // equals a mapping without one.
    static ECOpenBillShoppingCartResponseModel fromJson(const QJsonObject &json,
                                                        ECOpenBillShoppingCartLineMemo *memo = nullptr);
    bool operator==(const ECOpenBillShoppingCartResponseModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenBillShoppingCartActivityRuleModel)
Q_DECLARE_METATYPE(ECOpenBillShoppingCartGoodsActivityChooseInfoModel)
Q_DECLARE_METATYPE(ECOpenBillShoppingCartusedActivityModel)
Q_DECLARE_METATYPE(ECOpenBillShoppingCartSingleGoodsModel)
Q_DECLARE_METATYPE(ECOpenBillShoppingCartActivityGroupModel)
Q_DECLARE_METATYPE(ECOpenBillShoppingCartGiftActivityGroupModel)
Q_DECLARE_METATYPE(ECOpenBillShoppingCartResponseModel)
