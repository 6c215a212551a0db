#pragma once
// One goods group of counter billing (or one sub-group of a group) as the group list sends it,
// with the selection the goods list keeps in it and the title the group bar draws from that
// selection. Groups are shared objects: the goods list, the group bar and the group page work
// on the same ones. Main thread.

#include "QNBaseModel.h"

#include <QColor>
#include <QFont>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <memory>

// One piece of a drawn title: its text in one font and colour.
struct ECOBAttributedRun
{
    QString text;
    QFont font;
    QColor color;
};

struct ECOBGoodsClassifyModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString classifyId MEMBER classifyId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QJsonArray childrenClassify READ childrenJson WRITE setChildrenJson)
    Q_PROPERTY(qint64 goodsNum MEMBER goodsNum)
    Q_PROPERTY(qint64 parentId MEMBER parentId)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)

public:
    QString classifyId; // empty for "全部"
    QString title;
    QList<std::shared_ptr<ECOBGoodsClassifyModel>> childrenClassify;
    qint64 goodsNum = 0;
    qint64 parentId = 0;
    QString imageUrl;

    bool isSelected = false;
    // The chosen sub-group's title while this group is chosen through it.
    QString secondTitle;
    // The title as the group bar draws it; empty until built, cleared to be rebuilt.
    QList<ECOBAttributedRun> attributeString;
    double textWidth = 0;

    // Rebuilds attributeString and textWidth from the selection: grey 14 unchosen, bold black 16
    // chosen, and "title/sub-group" with a smaller second part when chosen through a sub-group.
    void manualSettingAttributeString();
    // The drawn title as rich text for a label.
    QString attributeHtml() const;

    QJsonArray childrenJson() const;
    void setChildrenJson(const QJsonArray &children);

    bool operator==(const ECOBGoodsClassifyModel &other) const
    {
        return classifyId == other.classifyId && title == other.title;
    }

    static std::shared_ptr<ECOBGoodsClassifyModel> fromJson(const QJsonObject &json);
};

using ECOBGoodsClassifyModelPtr = std::shared_ptr<ECOBGoodsClassifyModel>;
