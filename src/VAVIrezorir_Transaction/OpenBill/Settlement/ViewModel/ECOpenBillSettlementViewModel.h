#pragma once
// What the counter settlement page shows of an order confirmation: the amount to collect and
// the goods lines as the server priced them. The opener sets `responseModel` before the page
// loads. Main thread; owned by its page.

#include "ECOBSettlementTotalModel.h"
#include "QNBaseViewModel.h"

#include <QStringList>

class ECOpenBillSettlementViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(ECOBSettlementTotalModel responseModel READ responseModel WRITE setResponseModel)

public:
    const ECOBSettlementTotalModel &responseModel() const { return m_responseModel; }
    void setResponseModel(const ECOBSettlementTotalModel &model) { m_responseModel = model; }

    // "¥12.50" from the answer's "totalAmount", two decimals whatever the locale.
    QString totalText() const;
    // One text per goods line: title, "x<pieces>", its amount; "（失效）" for a line not buyable.
    QStringList lineTexts() const;

private:
    ECOBSettlementTotalModel m_responseModel;
};
