/*
 * Declares three nested value records, envelope, data and entries, whose properties expose the
 * fields to Qt's meta-object system by name.
 */
#pragma once
// A display list of styled entries in the shape of the sub-information answer (pictures,
// colours and texts per entry). Kept for answers that carry it; the filter reads its option
// lists with ECCustomerFiliterDataModel instead. Values; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECCustomerFiliterSubInfoListModel : QNBaseModel
{
    // Q_GADGET leaves the access private, so the public label after the properties is needed to
    // keep the fields reachable.
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(QString smallBackgroundImgUrl MEMBER smallBackgroundImgUrl)
    Q_PROPERTY(QString mediumBackgroundImgUrl MEMBER mediumBackgroundImgUrl)
    Q_PROPERTY(QString borderColor MEMBER borderColor)
    Q_PROPERTY(QString largeBackgroundImgUrl MEMBER largeBackgroundImgUrl)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString priority MEMBER priority)
    Q_PROPERTY(QString backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(QString textColor MEMBER textColor)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    // Text here, unlike the numeric `type` of ECCustomerFiliterListConditionModel.
    QString type;
    // Mapped from the JSON key "id" through the class info above; 0 until set.
    qint64 ID = 0;
    QString smallBackgroundImgUrl;
    QString mediumBackgroundImgUrl;
    QString borderColor;
    QString largeBackgroundImgUrl;
    QString text;
    QString priority;
    QString backgroundColor;
    QString textColor;

    // The defaulted comparison covers the base class as well as every field.
    bool operator==(const ECCustomerFiliterSubInfoListModel &) const = default;
};

struct ECCustomerFiliterSubDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECCustomerFiliterSubInfoListModel> infoList MEMBER infoList)

public:
    // Lists compare element by element, so order matters for equality.
    QList<ECCustomerFiliterSubInfoListModel> infoList;

    bool operator==(const ECCustomerFiliterSubDataModel &) const = default;
};

struct ECCustomerFiliterSubModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString errcode MEMBER errcode)
    Q_PROPERTY(ECCustomerFiliterSubDataModel data MEMBER data)
    Q_PROPERTY(QString monitorTrackId MEMBER monitorTrackId)
    Q_PROPERTY(QString errmsg MEMBER errmsg)
    Q_PROPERTY(QString globalTicket MEMBER globalTicket)

public:
    QString errcode;
    ECCustomerFiliterSubDataModel data;
    QString monitorTrackId;
    QString errmsg;
    QString globalTicket;

    bool operator==(const ECCustomerFiliterSubModel &) const = default;
};

// These let an entry and its container travel in a QVariant, the form in which property values are
// read and written; they must follow the full definitions.
Q_DECLARE_METATYPE(ECCustomerFiliterSubInfoListModel)
Q_DECLARE_METATYPE(ECCustomerFiliterSubDataModel)
