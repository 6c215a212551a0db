#pragma once
// One entry of the workbench's more menu: title, icon name, whether a separator follows, and
// the name of the action the page runs for it. Value type.

#include "QNBaseModel.h"

#include <QString>

inline constexpr const char *QNMWBHeaderPopEdit = "QNMWBHeaderPopEdit";
inline constexpr const char *QNMWBHeaderPopMessage = "QNMWBHeaderPopMessage";

struct QNMWBHeaderPopModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool isShowLine MEMBER isShowLine)
    Q_PROPERTY(QString typeString MEMBER typeString)

public:
    QString title;
    QString icon;
    bool isShowLine = false;
    QString typeString;

    static QNMWBHeaderPopModel model(const QString &title, const QString &icon, bool isShowLine,
                                     const QString &typeString)
    {
        QNMWBHeaderPopModel m;
        m.title = title;
        m.icon = icon;
        m.isShowLine = isShowLine;
        m.typeString = typeString;
        return m;
    }

    bool operator==(const QNMWBHeaderPopModel &) const = default;
};

Q_DECLARE_METATYPE(QNMWBHeaderPopModel)
