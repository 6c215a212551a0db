#pragma once
// One field of the manual route page: its key, the value being edited, the description shown
// in parentheses and whether the field must be filled. Value type held by shared pointer in
// the page's rows, so the cell edits the row the page reads. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct QNMWBImitateEntranceModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(bool isNeedChecked MEMBER isNeedChecked)

public:
    QString key;
    QString value;
    QString desc;
    bool isNeedChecked = false;

    static std::shared_ptr<QNMWBImitateEntranceModel> imitateEntranceModelWithKey(const QString &key,
                                                                                 const QString &value,
                                                                                 const QString &desc,
                                                                                 bool isNeedChecked);

    bool operator==(const QNMWBImitateEntranceModel &) const = default;
};

using QNMWBImitateEntranceModelPtr = std::shared_ptr<QNMWBImitateEntranceModel>;
