#pragma once
// One tag shown before a title by the tag label view: its text and the hex colours of its text
// and border (empty means black). Filled from the server's tag dictionaries ("textColor",
// "borderColor", "text") through the model mapper.

#include "QNBaseModel.h"

#include <QString>

struct QNLabelModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.tagText", "text")
    Q_PROPERTY(QString textColor MEMBER textColor)
    Q_PROPERTY(QString borderColor MEMBER borderColor)
    Q_PROPERTY(QString tagText MEMBER tagText)

public:
    QString textColor;
    QString borderColor;
    QString tagText;

    bool operator==(const QNLabelModel &) const = default;
};
