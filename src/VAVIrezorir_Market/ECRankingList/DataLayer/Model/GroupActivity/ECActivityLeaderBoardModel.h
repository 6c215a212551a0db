#pragma once
// One node of the group leaderboard's board tree ("VAVIrezorir.activity.getLeaderBoardList"):
// the root, a period kind, a period (day or time window) or a board. The nodes are shared: the
// period switches mark the chosen period in place (isSelected), and every view that shows a
// node holds the same object. GUI thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

struct ECActivityLeaderBoardModel;
using ECActivityLeaderBoardModelPtr = std::shared_ptr<ECActivityLeaderBoardModel>;

struct ECActivityLeaderBoardModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(qint64 parentId MEMBER parentId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subPrefix MEMBER subPrefix)
    Q_PROPERTY(qint32 status MEMBER status)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(qint64 startTime MEMBER startTime)
    Q_PROPERTY(qint64 endTime MEMBER endTime)
    Q_PROPERTY(qint32 style MEMBER style)
    Q_CLASSINFO("qn.key.itemId", "id")

public:
    qint64 itemId = 0; // on a board: the leaderboard id of the ranks request
    qint64 parentId = 0;
    QString title;
    QString subPrefix;
    qint32 status = 0; // 1 not started, 2 running, 3 ended
    QString statusLabel;
    qint64 type = 0; // on a board: 1 by paid amount, 2 by orders
    qint64 startTime = 0;
    qint64 endTime = 0;
    qint32 style = 0;
    // The children in display order (not a mapped property: the nodes are shared).
    QList<ECActivityLeaderBoardModelPtr> subList;
    // Set by the period switches; the server never sends it.
    bool isSelected = false;

    // The node and its whole subtree from `json`; "id" fills itemId at every depth, a node
    // without "subList" (or with one that is no array) has no children.
    static ECActivityLeaderBoardModelPtr fromJson(const QJsonObject &json);
};
