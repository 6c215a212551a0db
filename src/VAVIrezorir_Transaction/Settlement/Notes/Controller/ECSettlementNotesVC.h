#pragma once
// The settlement's notes module: one notes view in place of the module's table, filled from the
// first row at the first layout only, so what the cashier typed stays across later answers. It
// reports the note upward as the edit "notes" when the note changes height and when editing
// ends. Created by the settlement page by class name; GUI thread.

#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementNotesViewModel.h"

#include <QVariantMap>

class ECSettlementNotesCell;

class ECSettlementNotesVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementNotesVC(QWidget *parent = nullptr);

    ECSettlementBaseSubViewModel *viewModel() override;
    ECSettlementNotesCell *notesView() const { return m_notesView; }
    bool isFirst() const { return m_isFirst; }

    // The notes view's callbacks.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    void viewDidLoad() override;
    void addSubTableview() override {}
    void resizeEvent(QResizeEvent *event) override;

private:
    void viewDidLayoutSubviews();

    ECSettlementNotesCell *m_notesView = nullptr;
    bool m_isFirst = true;
};
