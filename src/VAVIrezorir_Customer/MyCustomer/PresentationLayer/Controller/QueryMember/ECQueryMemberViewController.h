#pragma once
// The member query scanner "查询会员" of the customer search page: the customer scan page with
// the list type of its opener, which decides how the scanned customer is looked up (type 2, the
// store's customers: search type 3; else 1). The opener handles the found customer through
// setOnScanSuccessActionBlock; "手动查找" returns to the search page. GUI thread.

#include "ECSelectScanViewController.h"
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECQueryMemberViewController : public ECSelectScanViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 customerListType READ customerListType WRITE setCustomerListType)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> customerListType;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECQueryMemberViewController(QWidget *parent = nullptr);

    qint64 customerListType() const { return m_customerListType; }
    void setCustomerListType(qint64 customerListType);

    void bottomViewClick() override;

protected:
    void viewDidLoad() override;

private:
    qint64 m_customerListType = 0;
};
