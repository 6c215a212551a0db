#pragma once
// One message the server addresses to the workbench: a reminder (title, text, buttons) or an
// advert (a picture that may carry a link), with the rule that limits how often it shows.
// Value type.

#include "QNAdvertRemindAlertButtonModel.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>

struct QNAdvertRemindAlertModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.alertId", "id")
    Q_PROPERTY(QString alertId MEMBER alertId)
    Q_PROPERTY(QString productId MEMBER productId)
    Q_PROPERTY(QString targetId MEMBER targetId)
    Q_PROPERTY(QString targetType MEMBER targetType)
    Q_PROPERTY(QString bizCode MEMBER bizCode)
    Q_PROPERTY(QString msgTitle MEMBER msgTitle)
    Q_PROPERTY(QString msgContent MEMBER msgContent)
    Q_PROPERTY(QString msgType MEMBER msgType)
    Q_PROPERTY(QString msgLinkUrl MEMBER msgLinkUrl)
    Q_PROPERTY(QString outerMsgId MEMBER outerMsgId)
    Q_PROPERTY(QString displayRule MEMBER displayRule)
    Q_PROPERTY(QList<QNAdvertRemindAlertButtonModel> buttons MEMBER buttons)

public:
    static constexpr const char *kMsgTypeRemind = "1";
    static constexpr const char *kMsgTypeAdvert = "2";
    static constexpr const char *kRuleDay = "1";
    static constexpr const char *kRuleWeek = "2";
    static constexpr const char *kRuleMonth = "3";

    QString alertId; // empty: never shown
    QString productId;
    QString targetId;
    QString targetType;
    QString bizCode;
    QString msgTitle;
    QString msgContent; // an advert's picture address
    QString msgType;
    QString msgLinkUrl;
    QString outerMsgId;
    QString displayRule;
    QList<QNAdvertRemindAlertButtonModel> buttons;

    static QList<QNAdvertRemindAlertModel> listFromJson(const QJsonArray &array);

    bool operator==(const QNAdvertRemindAlertModel &) const = default;
};

Q_DECLARE_METATYPE(QNAdvertRemindAlertModel)
