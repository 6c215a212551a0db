#pragma once
// The shopping guide credited with a counter transaction. The server spells the name and id
// either "guide…" or "guider…"; both spellings always hold the same value, whichever was read,
// and both are written back. Value type, any thread.

#include "QNBaseModel.h"

#include <QString>
#include <QVariant>

struct ECSettlementGuideInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString guideName READ guideName WRITE setGuideName)
    Q_PROPERTY(qint64 guideWid READ guideWid WRITE setGuideWid)
    Q_PROPERTY(QString jobNumber MEMBER jobNumber)
    Q_PROPERTY(QString guiderPhone MEMBER guiderPhone)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString guiderName READ guiderName WRITE setGuiderName)
    Q_PROPERTY(qint64 guiderWid READ guiderWid WRITE setGuiderWid)
    Q_PROPERTY(QVariant isOpenGuide MEMBER isOpenGuide)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QString guideDesc READ guideDesc WRITE setGuideDesc)

public:
    QString jobNumber;
    QString guiderPhone;
    QString storeName;
    qint64 storeId = 0;
    // The server's flag as sent: invalid when absent, else a boolean.
    QVariant isOpenGuide;
    bool isSelected = false;

    QString guideName() const { return m_name; }
    void setGuideName(const QString &name) { m_name = name; }
    QString guiderName() const { return m_name; }
    void setGuiderName(const QString &name) { m_name = name; }
    qint64 guideWid() const { return m_wid; }
    void setGuideWid(qint64 wid) { m_wid = wid; }
    qint64 guiderWid() const { return m_wid; }
    void setGuiderWid(qint64 wid) { m_wid = wid; }

    // "name / job number" when both are not blank, the name alone without a job number, empty
    // without a name. A written value is kept but never answered.
    QString guideDesc() const;
    void setGuideDesc(const QString &desc) { m_guideDesc = desc; }

    bool operator==(const ECSettlementGuideInfoModel &) const = default;

private:
    // One field per pair of spellings, so they cannot drift apart.
    QString m_name;
    qint64 m_wid = 0;
    QString m_guideDesc;
};
