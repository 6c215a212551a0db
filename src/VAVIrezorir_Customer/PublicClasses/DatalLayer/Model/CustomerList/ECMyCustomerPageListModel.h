#pragma once
// The customer list records as the server sends them ("ec/guideCustomer/queryCustomerList"): one
// customer row, the page around the rows, the sort options that come with every page and the
// answer's data. The row is also the one record in which customer pages hand chosen customers to
// each other; a row built by hand for a hand-off needs only `wid`, `nickname` and
// `selectBtnStatus` 2. Rows are shared: every page that holds chosen customers holds the same
// row objects (ECMyCustomerRow), so a change of the selection state is seen by all. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// One operation offered for a customer.
struct ECMyCustomerUserOperationListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString uiType MEMBER uiType)
    Q_PROPERTY(QString parameter MEMBER parameter)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 operationType MEMBER operationType)

public:
    QString uiType;
    QString parameter;
    QString url;
    QString name;
    qint64 operationType = 0;

    bool operator==(const ECMyCustomerUserOperationListModel &) const = default;
};

// One tag of a row.
struct ECMyCustomerTagListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 tagType MEMBER tagType)
    Q_PROPERTY(qint64 sort MEMBER sort)

public:
    qint64 tagType = 0;
    qint64 sort = 0;

    bool operator==(const ECMyCustomerTagListModel &) const = default;
};

// One customer row. Money fields and codes are kept as sent: no page here interprets them.
struct ECMyCustomerPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString mid MEMBER mid)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString discountRate MEMBER discountRate)
    Q_PROPERTY(qint64 appChannel MEMBER appChannel)
    Q_PROPERTY(QString jointRate MEMBER jointRate)
    Q_PROPERTY(QString dealRate MEMBER dealRate)
    Q_PROPERTY(qint64 balance MEMBER balance)
    Q_PROPERTY(qint64 consumeAmount MEMBER consumeAmount)
    Q_PROPERTY(qint64 point MEMBER point)
    Q_PROPERTY(QString appChannelName MEMBER appChannelName)
    Q_PROPERTY(qint64 cardType MEMBER cardType)
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(bool tuike MEMBER tuike)
    Q_PROPERTY(QList<ECMyCustomerUserOperationListModel> userOperationList MEMBER userOperationList)
    Q_PROPERTY(QString consumptivePower MEMBER consumptivePower)
    Q_PROPERTY(bool membership MEMBER membership)
    Q_PROPERTY(QList<ECMyCustomerTagListModel> customerTagList MEMBER customerTagList)
    Q_PROPERTY(qint64 nextTimePurchase MEMBER nextTimePurchase)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(bool isMembership MEMBER isMembership)
    Q_PROPERTY(QString lastConsumeTime MEMBER lastConsumeTime)
    Q_PROPERTY(qint64 averageOrderPrice MEMBER averageOrderPrice)
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 consumeCount MEMBER consumeCount)
    Q_PROPERTY(bool subscribe MEMBER subscribe)
    Q_PROPERTY(QString userTagList MEMBER userTagList)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString cardRankId MEMBER cardRankId)
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(qint64 rePurchasNum MEMBER rePurchasNum)

public:
    // Selection state on the device (`selectBtnStatus`), never sent by the server.
    static constexpr quint64 SelectNone = 0;     // a normal row without a check box
    static constexpr quint64 SelectOffered = 1;  // a check box offered and empty
    static constexpr quint64 SelectChosen = 2;

    qint64 status = 0;
    QString mid;
    QString nickname;
    QString discountRate;
    qint64 appChannel = 0;
    QString jointRate;
    QString dealRate;
    qint64 balance = 0;
    qint64 consumeAmount = 0;
    qint64 point = 0;
    QString appChannelName;
    qint64 cardType = 0;
    QString headUrl;
    bool tuike = false;
    QList<ECMyCustomerUserOperationListModel> userOperationList;
    QString consumptivePower;
    bool membership = false;
    QList<ECMyCustomerTagListModel> customerTagList;
    qint64 nextTimePurchase = 0;
    QString phone;
    bool isMembership = false;
    // Digits, seconds or milliseconds; may be empty.
    QString lastConsumeTime;
    qint64 averageOrderPrice = 0;
    qint64 pid = 0;
    qint64 consumeCount = 0;
    bool subscribe = false;
    QString userTagList;
    qint64 wid = 0;
    QString cardRankId;
    QString guiderName;
    // A separate key from `nickname`, filled by the answers that use it.
    QString nickName;
    qint64 rePurchasNum = 0;
    // Not a server field: set only on the device.
    quint64 selectBtnStatus = SelectNone;

    bool operator==(const ECMyCustomerPageListModel &) const = default;

    // A row for a hand-off between pages: only the id, the name and the chosen state.
    static std::shared_ptr<ECMyCustomerPageListModel> handOff(qint64 wid, const QString &nickname);
};

// A customer row as pages share it: the same object, never a copy.
using ECMyCustomerRow = std::shared_ptr<ECMyCustomerPageListModel>;
using ECMyCustomerRows = QList<ECMyCustomerRow>;

// One sort option, sent with every page under `sortFild`; sent back as `orderBy` with `field`
// set to `code`.
struct ECMyCustomerSortFildModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString sort MEMBER sort)
    Q_PROPERTY(QString field MEMBER field)

public:
    QString name;
    QString code;
    QString sort;
    QString field;

    bool operator==(const ECMyCustomerSortFildModel &) const = default;
};

// One page of customers.
struct ECMyCustomerUserListInfoResultListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECMyCustomerPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECMyCustomerPageListModel> pageList;
    qint64 pageSize = 0;
    // All rows that match the query.
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECMyCustomerUserListInfoResultListModel &) const = default;
};

// The `data` object of the list answer.
struct ECMyCustomerDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 memberShipCount MEMBER memberShipCount)
    Q_PROPERTY(QList<ECMyCustomerSortFildModel> sortFild MEMBER sortFild)
    Q_PROPERTY(ECMyCustomerUserListInfoResultListModel userListInfoResultList MEMBER userListInfoResultList)

public:
    qint64 memberShipCount = 0;
    QList<ECMyCustomerSortFildModel> sortFild;
    ECMyCustomerUserListInfoResultListModel userListInfoResultList;

    bool operator==(const ECMyCustomerDataModel &) const = default;
};

// The whole answer typed for this list; the list service maps only its `data`.
struct ECMyCustomerModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(ECMyCustomerDataModel data MEMBER data)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)

public:
    QString errcode;
    ECMyCustomerDataModel data;
    QString monitorTrackId;
    QString errmsg;
    QString globalTicket;
};

Q_DECLARE_METATYPE(ECMyCustomerUserOperationListModel)
Q_DECLARE_METATYPE(ECMyCustomerTagListModel)
Q_DECLARE_METATYPE(ECMyCustomerPageListModel)
Q_DECLARE_METATYPE(ECMyCustomerSortFildModel)
Q_DECLARE_METATYPE(ECMyCustomerUserListInfoResultListModel)
Q_DECLARE_METATYPE(ECMyCustomerDataModel)
