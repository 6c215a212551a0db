#pragma once
// One account (store or organisation) the signed-in user may enter, as the store list and the
// creation wizard receive it, and the stored record of the account chosen last, which the
// launch, the workbench and most business modules read. The class operations keep the stored
// keys in one place. Main thread (user defaults are serialised); each read builds a new record.

#include "QNBaseModel.h"
#include "QNPersistedKeys.h"

#include <QString>
#include <QVariantMap>

#include <optional>


struct AMSelAccountModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString pid MEMBER pid)
    Q_PROPERTY(QString bosId MEMBER bosId)
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QString merchantName MEMBER merchantName)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString solutionId MEMBER solutionId)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString bizSign MEMBER bizSign)
    Q_PROPERTY(QString packId MEMBER packId)
    Q_PROPERTY(QString typeDescription MEMBER typeDescription)
    Q_PROPERTY(QString startTime MEMBER startTime)
    Q_PROPERTY(QString endTime MEMBER endTime)
    Q_PROPERTY(bool isEffective MEMBER isEffective)
    Q_PROPERTY(bool selectStyle MEMBER selectStyle)
    Q_PROPERTY(QString appUsed MEMBER appUsed)
    Q_PROPERTY(QString homePageUrl MEMBER homePageUrl)
    Q_PROPERTY(QString errMsg MEMBER errMsg)

public:
    QString pid;
    QString bosId;
    QString wid;
    QString merchantName;
    QString logo;
    QString solutionId;
    qint64 type = 0;
    QString bizSign;
    QString packId;
    QString typeDescription;
    QString startTime;
    QString endTime;
    bool isEffective = false;
    bool selectStyle = false;
    QString appUsed;
    QString homePageUrl;
    QString errMsg;

    bool operator==(const AMSelAccountModel &) const = default;

    // Lenient mapping from a server object or a stored dictionary.
    static AMSelAccountModel fromRecord(const QVariantMap &record);
    // Every field under its own name (the stored form).
    QVariantMap toRecord() const;

    // Makes `account` the stored choice: drops the earlier choice and its permission codes,
    // then writes the record, the module that builds its main scene (from the business-sign
    // table; empty when the table does not know the sign), its pid and its in-force flag in
    // one batch. The session is not touched. Answers whether the choice reached the file.
    static bool saveSelectedAccount(const AMSelAccountModel &account);
    // Raw store of an already-chosen account whose module name the caller knows (the daily
    // merchant check rewrites the record this way): nothing is removed first.
    static bool saveSelectedAccount(const QVariantMap &record, const QString &staticLibraryName);
    static std::optional<QVariantMap> selectedAccount();
    // The stored choice as a record; nothing when none is stored.
    static std::optional<AMSelAccountModel> selectedAccountModel();
    // Removes the permission codes and then the stored record; nothing else.
    static void removeAccount();

    // The module target that builds the main scene for a business sign: the business-sign
    // table's entry, else, for the main application's sign, the merged workbench. Empty when
    // this application cannot open the sign.
    static QString staticLibraryNameForBizSign(const QString &bizSign);

    static QString staticLibraryName();
    static QString accountPid();
    // True while the merchant's solution is in effect (the stored isEffective).
    static bool isSolutionOverdue();
};
Q_DECLARE_METATYPE(AMSelAccountModel)
