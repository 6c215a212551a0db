#pragma once
// A membership card template as offered at the counter: its id and name, the way of getting
// it and the member-data fields it asks for (grouped in cardGroupList, the form's source; flat
// in cardFieldList). Value type, any thread.

#include "ECOpenMemeberCardFieldsModel.h"
#include "ECOpenMemeberCardGroupListModel.h"
#include "ECOpenMemeberCartTypeModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECOpenMemberCardTemplateModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 membershipCardTemplateId MEMBER membershipCardTemplateId)
    Q_PROPERTY(QString cardTemplateName MEMBER cardTemplateName)
    Q_PROPERTY(ECOpenMemeberCartTypeModel offlineCardWay MEMBER offlineCardWay)
    Q_PROPERTY(QList<ECOpenMemeberCardFieldsModel> cardFieldList MEMBER cardFieldList)
    Q_PROPERTY(QList<ECOpenMemeberCardGroupListModel> cardGroupList MEMBER cardGroupList)

public:
    qint64 membershipCardTemplateId = 0;
    QString cardTemplateName;
    ECOpenMemeberCartTypeModel offlineCardWay;
    QList<ECOpenMemeberCardFieldsModel> cardFieldList;
    QList<ECOpenMemeberCardGroupListModel> cardGroupList;

    bool operator==(const ECOpenMemberCardTemplateModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemberCardTemplateModel)
