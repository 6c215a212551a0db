#pragma once
// One workbench entry, mapped from the business line's entry table. isHaveJurisdiction is
// worked out on the device from the permission string. Changes made through the setters are
// announced by notifier(), so the tile showing the entry redraws; GUI thread.

#include "QNBaseModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class QNBaseWorkbenchModelNotifier : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void isHaveJurisdictionChanged(bool isHaveJurisdiction);
    void badgeValueChanged(qint64 badgeValue);
};

struct QNBaseWorkbenchModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString iconName MEMBER iconName)
    Q_PROPERTY(QString titleName MEMBER titleName)
    Q_PROPERTY(QString jurisdictionCode MEMBER jurisdictionCode)
    Q_PROPERTY(QVariantMap dispenseModules MEMBER dispenseModules)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    Q_PROPERTY(QString jumpVCName MEMBER jumpVCName)
    Q_PROPERTY(QVariantMap params MEMBER params)
    Q_PROPERTY(qint64 badgeValue READ badgeValue WRITE setBadgeValue)
    Q_PROPERTY(bool isHaveJurisdiction READ isHaveJurisdiction WRITE setIsHaveJurisdiction)
    Q_PROPERTY(QString elementid MEMBER elementid)

public:
    QString iconName;
    QString titleName;
    QString jurisdictionCode; // codes joined with ";", any one suffices
    QVariantMap dispenseModules; // non-empty: opened through the mediator
    QString errorMessage;
    QString jumpVCName;
    QVariantMap params;
    QString elementid;

    qint64 badgeValue() const { return m_badgeValue; }
    void setBadgeValue(qint64 value);
    bool isHaveJurisdiction() const { return m_isHaveJurisdiction; }
    void setIsHaveJurisdiction(bool value);

    // Made on first use; shared by copies of the entry.
    QNBaseWorkbenchModelNotifier *notifier() const;

    bool operator==(const QNBaseWorkbenchModel &other) const
    {
        return iconName == other.iconName && titleName == other.titleName && jurisdictionCode == other.jurisdictionCode
               && dispenseModules == other.dispenseModules && errorMessage == other.errorMessage
               && jumpVCName == other.jumpVCName && params == other.params && elementid == other.elementid
               && m_badgeValue == other.m_badgeValue && m_isHaveJurisdiction == other.m_isHaveJurisdiction;
    }

private:
    qint64 m_badgeValue = 0;
    bool m_isHaveJurisdiction = false;
    mutable std::shared_ptr<QNBaseWorkbenchModelNotifier> m_notifier;
};
