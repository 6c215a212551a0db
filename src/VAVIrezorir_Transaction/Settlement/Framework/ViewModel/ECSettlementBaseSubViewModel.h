#pragma once
// Base of the settlement modules' view models: the module's rows, built afresh from the page's
// answer on every data reload, and the module's height (the sum of its rows' heights). A
// module overrides the configure call of the answer kind it serves. Owned by its module; main
// thread.

#include "ECCartSession.h"
#include "ECDecimal.h"
#include "ECSettlementBaseSubModel.h"
#include "ECSettlementSubData.h"
#include "QNBaseViewModel.h"

#include <QString>
#include <QVariant>

#include <memory>

class ECSettlementBaseSubViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementBaseSubViewModel(QObject *parent = nullptr);
    ~ECSettlementBaseSubViewModel() override;

    // Empties the rows, then lets the module build them from the answer by its kind; no answer
    // (or one of a kind the module does not serve) leaves it without rows.
    void setSettlementSubData(const ECSettlementSubData &data);

    // Sum of the rows' cellHeight; a module wanting a footer or safe-area strip adds to it.
    virtual double viewHeight() const;

    // The billing the page settles, handed on by its page; none on a consume settlement.
    std::shared_ptr<ECCartSession> cartSession;
    // The currency the module's rows show: the billing's, else the app's.
    QString currencySign() const { return ECCartSession::currencySignOf(cartSession.get()); }
    QString currencyName() const { return ECCartSession::currencyNameOf(cartSession.get()); }

    // The currency sign (of `session`; none: the app's) followed by the amount with exactly two
    // decimals, whatever the locale; an absent (null or invalid) amount counts as 0.00. Takes
    // numbers or numeric texts.
    static QString appendCurrencyUnitWithNumber(const QVariant &number, const ECCartSession *session = nullptr);
    static QString appendCurrencyUnitWithNumber(const ECDecimal &number, const ECCartSession *session = nullptr);

    // Appends a row (shared, so the table and the module see the same record).
    template<class Row>
    std::shared_ptr<Row> appendRow(const Row &row)
    {
        auto shared = std::make_shared<Row>(row);
        dataList().append(shared);
        return shared;
    }

protected:
    virtual void configureOpenBillSettlementData(ECOBSettlementTotalModel *model);
    virtual void configureConsumeSettlementData(ECConsumeSettlementResponseModel *model);
};
