/*
 * Holds one solution as plain values whose property lines name the fields, while the class infos
 * give the server key where it differs from the member name, so a new field needs both a member
 * and a property line.
 */
#pragma once
// One entry of the older solution-group list (the element of its "products").

#include "QNBaseModel.h"

#include <QString>

struct AMSolutionInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString solutionID MEMBER solutionID)
    Q_PROPERTY(QString solutionName MEMBER solutionName)
    Q_PROPERTY(QString solutionDescription MEMBER solutionDescription)
    Q_PROPERTY(QString linkUrl MEMBER linkUrl)
    Q_PROPERTY(qint64 sortIndex MEMBER sortIndex)
    Q_PROPERTY(qint64 solutionType MEMBER solutionType)
    Q_PROPERTY(QString storeLogo MEMBER storeLogo)
    Q_PROPERTY(QString recommendImage MEMBER recommendImage)
    Q_PROPERTY(qint64 recommendSortIndex MEMBER recommendSortIndex)
    Q_PROPERTY(qint64 tag MEMBER tag)
    Q_PROPERTY(QString groupName MEMBER groupName)
    Q_CLASSINFO("qn.key.solutionID", "id")
    Q_CLASSINFO("qn.key.solutionName", "solutionName|name")
    Q_CLASSINFO("qn.key.solutionDescription", "description")

public:
    QString solutionID;
    // The class info lists two keys for this member, solutionName and name.
    QString solutionName;
    QString solutionDescription;
    QString linkUrl;
    qint64 sortIndex = 0;
    qint64 solutionType = 0;
    QString storeLogo;
    QString recommendImage;
    qint64 recommendSortIndex = 0;
    // 1, 2 and 3 are drawn differently on the solution-group page.
    qint64 tag = 0;
    QString groupName;

    // Compares the members of the row one by one, the sort indexes included, so the same solution
    // at another position is unequal.
    bool operator==(const AMSolutionInfoModel &) const = default;
};
