#pragma once
// The business and activity tags the server attaches to goods and order lines, and the light
// tag record goods cells build from them. Filled by the model mapper; colours are hex texts
// as the server sends them (read leniently: a text that is no colour means "none").

#include "QNBaseModel.h"

#include <QString>

struct ECGoodsBizTag : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 ID MEMBER ID)
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString textColor MEMBER textColor)
    Q_PROPERTY(QString borderColor MEMBER borderColor)
    Q_PROPERTY(QString backgroundColor MEMBER backgroundColor)
    Q_PROPERTY(QString smallBackgroundImgUrl MEMBER smallBackgroundImgUrl)
    Q_PROPERTY(QString mediumBackgroundImgUrl MEMBER mediumBackgroundImgUrl)
    Q_PROPERTY(QString largeBackgroundImgUrl MEMBER largeBackgroundImgUrl)
    Q_PROPERTY(qint64 priority MEMBER priority)
    Q_CLASSINFO("qn.key.ID", "id")

public:
    qint64 ID = 0;
    qint64 bizType = 0;
    qint64 type = 0;
    QString text;
    QString textColor;
    QString borderColor;
    QString backgroundColor;
    QString smallBackgroundImgUrl;
    QString mediumBackgroundImgUrl;
    QString largeBackgroundImgUrl;
    qint64 priority = 0;

    bool operator==(const ECGoodsBizTag &) const = default;
};

struct ECTagTitleLabelModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString tagText MEMBER tagText)
    Q_PROPERTY(QString textColor MEMBER textColor)
    Q_PROPERTY(QString borderColor MEMBER borderColor)

public:
    QString tagText;
    QString textColor;
    QString borderColor;

    static ECTagTitleLabelModel fromBizTag(const ECGoodsBizTag &tag) { return {{}, tag.text, tag.textColor, tag.borderColor}; }
    bool operator==(const ECTagTitleLabelModel &) const = default;
};
