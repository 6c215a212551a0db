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
    // Opens the customer's detail page from this page.
    virtual void openCustomerDetail(qint64 wid) = 0;
    // Opens the card activation form from this page: the card template chosen, the customer and
    // phone it is for, and how the customer came (the membership page's sourceType).
    virtual void openActivation(qint64 membershipCardTemplateId, qint64 customerWid, const QString &phone,
                                qint64 sourceType) = 0;
    // Hands the order parameters to payment collection (the transaction router's
    // "WrapperOrderParamsModel", this page as "superController").
    virtual void handOverOrder(const QVariantMap &orderParams) = 0;
};
