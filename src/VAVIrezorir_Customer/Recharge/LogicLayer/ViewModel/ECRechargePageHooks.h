#pragma once
// What the recharge view model needs of its page, which lives in the UI layer: the page
// (ECRechargeController) implements this beside its widgets and hands itself to
// ECRechargeViewModel::viewModelWithVC. The view model reaches it only through a guarded
// pointer, so a page that closed is never touched. GUI thread.

class ECRechargePageHooks
{
public:
    virtual ~ECRechargePageHooks() = default;

    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    // Updates the bottom bar and reloads the table from the view model.
    virtual void refreshUI() = 0;
};
