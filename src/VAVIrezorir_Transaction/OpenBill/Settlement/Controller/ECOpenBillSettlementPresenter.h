#pragma once
// The settlement view model's hands on the screen: its messages become two-second toasts and its
// members-only question an alert whose confirmation (with the right to open members) opens the
// member page over the settlement page. Attached by the page when it creates its view model;
// holds the page weakly. GUI thread.

class ECOpenBillSettlementViewModel;
class QWidget;

class ECOpenBillSettlementPresenter
{
public:
    static void attach(ECOpenBillSettlementViewModel *model, QWidget *page);
};
