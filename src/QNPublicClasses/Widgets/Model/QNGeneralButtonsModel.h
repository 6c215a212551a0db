#pragma once
// One button of the operation button bar: its titles, the caller's operation code and its look.
// A value type mapped leniently from server answers (several keys per field, first present one
// wins). Any thread.

#include "QNBaseModel.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// Looks of a bar button.
inline constexpr qint64 QNGeneralButtonTypeNormal = 0;
inline constexpr qint64 QNGeneralButtonTypeFilled = 1;
inline constexpr qint64 QNGeneralButtonTypePale = 2;
inline constexpr qint64 QNGeneralButtonTypeOutlined = 3;

struct QNGeneralButtonsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString selectedTitle MEMBER selectedTitle)
    Q_PROPERTY(QString operationType MEMBER operationType)
    Q_PROPERTY(qint64 generalButtonType MEMBER generalButtonType)
    Q_PROPERTY(qint64 appearanceStyle MEMBER appearanceStyle)
    Q_CLASSINFO("qn.key.generalButtonType", "generalButtonType|buttonStyle")
    Q_CLASSINFO("qn.key.title", "title|optName|buttonText")
    Q_CLASSINFO("qn.key.operationType", "operationType|operate|buttonType")

public:
    QString title;
    QString selectedTitle;
    QString operationType;
    // None: the system font of 15 points.
    std::optional<QFont> font;
    qint64 generalButtonType = QNGeneralButtonTypeNormal;
    // Used by the custom look (any type other than 0 to 3).
    QColor titleColor;
    QColor boderColor;
    QColor backgroundColor;
    // 1: the filled look is the blue gradient instead of the plain brand colour.
    qint64 appearanceStyle = 0;

    static QNGeneralButtonsModel model(const QString &title, const QString &operationType,
                                       qint64 generalButtonType = QNGeneralButtonTypeNormal)
    {
        QNGeneralButtonsModel m;
        m.title = title;
        m.operationType = operationType;
        m.generalButtonType = generalButtonType;
        return m;
    }

    bool operator==(const QNGeneralButtonsModel &) const = default;
};
Q_DECLARE_METATYPE(QNGeneralButtonsModel)
