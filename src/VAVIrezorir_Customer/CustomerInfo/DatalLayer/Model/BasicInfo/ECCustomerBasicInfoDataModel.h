#pragma once
// The records of a customer's basic information as the server sends them: the key/value groups
// ("VAVIrezorir.Customer.BasicInfoKeyValue"), the delivery addresses by cursor
// ("ZODud.Customer.BasicInfoAddress") and the face records ("ZODud.guideCustomer.queryUserFigureInfo").
// A group's rows are the shared key/value row records, built once per answer and shared with the
// cells that measure them. Records hold personal data (phones, addresses, ID-card numbers): they
// are never written to a log. Main thread.

#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <memory>

// One titled group of key/value rows.
struct ECCustomerBasicGroupInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_PROPERTY(QJsonArray keyValueList READ keyValueJson WRITE setKeyValueJson)

public:
    QString groupName;
    // The rows, in the server's order; elements that are no objects are skipped.
    QList<QNCommonCellModelPtr> keyValueList;

    QJsonArray keyValueJson() const;
    void setKeyValueJson(const QJsonArray &rows);

    bool operator==(const ECCustomerBasicGroupInfoModel &) const = default;
};

// One delivery address.
struct ECCustomerBasicInfoAddressListModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString provinceCode MEMBER provinceCode)
    Q_PROPERTY(QString provinceName MEMBER provinceName)
    Q_PROPERTY(QString cityCode MEMBER cityCode)
    Q_PROPERTY(QString cityName MEMBER cityName)
    Q_PROPERTY(QString districtCode MEMBER districtCode)
    Q_PROPERTY(QString districtName MEMBER districtName)
    Q_PROPERTY(QString streetCode MEMBER streetCode)
    Q_PROPERTY(QString streetName MEMBER streetName)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString postalCode MEMBER postalCode)
    Q_PROPERTY(QString identityCard MEMBER identityCard)
    Q_PROPERTY(bool isDefault MEMBER isDefault)

public:
    qint64 ID = 0;
    qint64 wid = 0;
    QString name;
    QString phone;
    QString provinceCode;
    QString provinceName;
    QString cityCode;
    QString cityName;
    QString districtCode;
    QString districtName;
    QString streetCode;
    QString streetName;
    QString address;
    QString postalCode;
    QString identityCard;
    bool isDefault = false;

    bool operator==(const ECCustomerBasicInfoAddressListModel &) const = default;
};
using ECCustomerBasicInfoAddressRow = std::shared_ptr<ECCustomerBasicInfoAddressListModel>;

// One face record.
struct ECCustomerFaceInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(qint64 wid MEMBER wid)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString nickName MEMBER nickName)
    Q_PROPERTY(qint64 preferenceAge MEMBER preferenceAge)
    Q_PROPERTY(QString preferenceSex MEMBER preferenceSex)
    Q_PROPERTY(QString preferenceImage MEMBER preferenceImage)

public:
    QString ID;
    qint64 wid = 0;
    QString name;
    QString nickName;
    qint64 preferenceAge = 0;
    QString preferenceSex;
    QString preferenceImage;

    bool operator==(const ECCustomerFaceInfoModel &) const = default;
};

// The data of both the groups and the address answers.
struct ECCustomerBasicInfoDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCustomerBasicGroupInfoModel> groupInfoList MEMBER groupInfoList)
    Q_PROPERTY(QList<ECCustomerBasicInfoAddressListModel> addressList MEMBER addressList)

public:
    QList<ECCustomerBasicGroupInfoModel> groupInfoList;
    QList<ECCustomerBasicInfoAddressListModel> addressList;

    bool operator==(const ECCustomerBasicInfoDataModel &) const = default;
};

// The whole answer, as the server wraps it; the view model reads the data only.
struct ECCustomerBasicInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(ECCustomerBasicInfoDataModel data MEMBER data)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)

public:
    QString errcode;
    ECCustomerBasicInfoDataModel data;
    QString monitorTrackId;
    QString errmsg;
    QString globalTicket;

    bool operator==(const ECCustomerBasicInfoModel &) const = default;
};

// A key/value row as the server describes it; the groups are read as QNCommonCellModel rows.
struct ECCustomerBasicInfoKeyValueModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 style MEMBER style)
    Q_PROPERTY(bool showUnderLine MEMBER showUnderLine)
    Q_PROPERTY(double upSpacing MEMBER upSpacing)
    Q_PROPERTY(bool isTop MEMBER isTop)
    Q_PROPERTY(bool isBottom MEMBER isBottom)
    Q_PROPERTY(double textHeight MEMBER textHeight)
    Q_PROPERTY(double keyWidth MEMBER keyWidth)

public:
    QString key;
    QString value;
    QString type;
    qint64 style = 0;
    bool showUnderLine = false;
    double upSpacing = 0;
    bool isTop = false;
    bool isBottom = false;
    double textHeight = 0;
    double keyWidth = 0;

    bool operator==(const ECCustomerBasicInfoKeyValueModel &) const = default;
};
