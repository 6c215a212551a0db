#pragma once
// The merchant's currency as the workbench loads it from the server (code, name, the unit shown
// after amounts and the sign shown before them). A plain value; filled by the model mapper.

#include <QObject>
#include <QString>

class QNCurrencyVariable
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString currencyName MEMBER currencyName)
    Q_PROPERTY(QString currencyUnit MEMBER currencyUnit)
    Q_PROPERTY(QString currencySign MEMBER currencySign)
public:
    QString code;
    QString currencyName;
    QString currencyUnit;
    QString currencySign;
};
