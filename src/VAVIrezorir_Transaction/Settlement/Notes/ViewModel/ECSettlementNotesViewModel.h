#pragma once
// The notes module's one row: title, hint, the note the answer carries and its length limit
// (200 on the counter-billing page, 50 on the consume page). The row is 50 high when first
// built and afterwards as high as the typed note needs. Owned by its module; main thread.

#include "ECSettlementBaseSubViewModel.h"

class ECSettlementNotesViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    static constexpr double kInitialHeight = 50;
    static constexpr int kOpenBillMaxLength = 200;

    Q_INVOKABLE explicit ECSettlementNotesViewModel(QObject *parent = nullptr);

    // The height the note's view last asked for; rebuilt rows keep it so a new answer does not
    // squeeze a long note back into one line.
    void setNotesHeight(double height);

protected:
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override;
    void configureConsumeSettlementData(ECConsumeSettlementResponseModel *model) override;

private:
    double m_notesHeight = kInitialHeight;
};
