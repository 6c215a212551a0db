#pragma once
// What the open-membership flow needs of its page, which lives in the UI layer: the page
// (ECOpenMembersController) implements this next to its widgets and hands itself to
// ECOpenMembersViewModel::viewModelWithVC. The view model reaches the page only through a
// guarded pointer, so a page that closed is never touched. GUI thread.

#include <QString>
#include <QVariantMap>

#include <functional>

class ECOpenMembersPageHooks
{
public:
    virtual ~ECOpenMembersPageHooks() = default;

    // The text of the phone field.
    virtual QString phoneText() const = 0;
    // Shows `name` in the customer-name row.
    virtual void setUserName(const QString &name) = 0;
    // Makes the phone field editable, empties it and gives it the keyboard focus.
    virtual void clearPhoneInput() = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    // Starts the 59-second resend countdown of the code button.
    virtual void countDownForCodeButton() = 0;
    // The two-choice alert (QNAlertView::ask): `title` as its title, no message, the cancel
    // button (index 0) and one further button (index 1); `answered` gets the tapped index.
    virtual void showChoiceAlert(const QString &title, const QString &cancel, const QString &button,
                                 std::function<void(int index)> answered) = 0;
    // Opens a page by class name from this page, with key-path parameters.
    virtual void openPage(const QString &className, const QVariantMap &params) = 0;
    // Hands the order parameters to payment collection (the transaction router's
    // "WrapperOrderParamsModel", this page as "superController").
    virtual void handOverOrder(const QVariantMap &orderParams) = 0;
};
