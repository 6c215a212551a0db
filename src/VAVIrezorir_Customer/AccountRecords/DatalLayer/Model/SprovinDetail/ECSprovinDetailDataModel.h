/*
 * Nests three value types: the answer's data holds one page, and the page holds its promoters.
 * ECSprovinDetailViewModel maps the whole answer into the outermost type and takes the rows, the
 * total and the invitation count from it. The types stand innermost first because each is held by
 * value and has to be complete where it is used.
 */
#pragma once
// The promoters a customer invited, with their performance, as the performance list answers
// them: one promoter (with the client's folding state `isShow`), one page and the answer's data.
// Amounts are doubles. Value types; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

struct ECSprovinDetailPageListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString photoUrl MEMBER photoUrl)
    Q_PROPERTY(double confirmAwardAmount MEMBER confirmAwardAmount)
    Q_PROPERTY(double confirmAwardPoints MEMBER confirmAwardPoints)
    Q_PROPERTY(double confirmAwardMembercard MEMBER confirmAwardMembercard)
    Q_PROPERTY(qint64 payVisitorNum MEMBER payVisitorNum)
    Q_PROPERTY(qint64 payOrderNum MEMBER payOrderNum)
    Q_PROPERTY(double reciveableAmount MEMBER reciveableAmount)
    Q_PROPERTY(double perCustomTransaction MEMBER perCustomTransaction)
    Q_PROPERTY(double rightAmount MEMBER rightAmount)
    Q_PROPERTY(qint64 rightOrderNum MEMBER rightOrderNum)
    Q_PROPERTY(qint64 visitorTransferMemberNum MEMBER visitorTransferMemberNum)
    Q_PROPERTY(qint64 bindVisitorNum MEMBER bindVisitorNum)
    Q_PROPERTY(qint64 inviteTuikeNum MEMBER inviteTuikeNum)
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QString counterIdentityId MEMBER counterIdentityId)
    Q_PROPERTY(bool isShow MEMBER isShow)

public:
    QString name;
    QString phone;
    QString photoUrl;
    double confirmAwardAmount = 0;
    double confirmAwardPoints = 0;
    double confirmAwardMembercard = 0;
    qint64 payVisitorNum = 0;
    qint64 payOrderNum = 0;
    double reciveableAmount = 0;
    double perCustomTransaction = 0;
    double rightAmount = 0;
    qint64 rightOrderNum = 0;
    qint64 visitorTransferMemberNum = 0;
    qint64 bindVisitorNum = 0;
    // Belongs to this one promoter; the figure for the whole answer is the field of the same name
    // in ECSprovinDetailDataModel.
    qint64 inviteTuikeNum = 0;
    // Kept as text, unlike the numeric wid of a ledger record, so comparing the two needs a
    // conversion.
    QString wid;
    QString counterIdentityId;
    // The section is unfolded (client state; false unless the answer says otherwise).
    bool isShow = false;

    // The folding state takes part in the comparison: two copies of one promoter, one folded and
    // one unfolded, are unequal.
    bool operator==(const ECSprovinDetailPageListModel &) const = default;
};

struct ECSprovinDetailPaginationDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECSprovinDetailPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECSprovinDetailPageListModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECSprovinDetailPaginationDataModel &) const = default;
};

struct ECSprovinDetailDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 inviteTuikeNum MEMBER inviteTuikeNum)
    Q_PROPERTY(ECSprovinDetailPaginationDataModel paginationData MEMBER paginationData)

public:
    // Sits beside the page, not inside it, so mapping the page object alone would lose it.
    qint64 inviteTuikeNum = 0;
    // Held by value, so there is no null case: a default-constructed answer has an empty list and
    // a total of 0.
    ECSprovinDetailPaginationDataModel paginationData;

    bool operator==(const ECSprovinDetailDataModel &) const = default;
};

using ECSprovinDetailPageListModelPtr = std::shared_ptr<ECSprovinDetailPageListModel>;

Q_DECLARE_METATYPE(ECSprovinDetailPageListModel)
Q_DECLARE_METATYPE(ECSprovinDetailPaginationDataModel)
Q_DECLARE_METATYPE(ECSprovinDetailDataModel)
