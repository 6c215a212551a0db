#pragma once
// The transaction module's answers about the signed-in user: five permission answers read from
// the stored permission codes, and the shopping guide's user id. Nothing is kept: every answer
// reads the stored values afresh, so a sign-in or a permission change shows at once. The answers
// only gate the interface; the gateway checks every operation itself. One instance for the
// process (made once, also when first asked from several threads); read on the GUI thread.

#include <QString>

class ECTransactionGlobalVariable
{
public:
    static ECTransactionGlobalVariable &sharedECTransactionGlobalVariable();

    ECTransactionGlobalVariable(const ECTransactionGlobalVariable &) = delete;
    ECTransactionGlobalVariable &operator=(const ECTransactionGlobalVariable &) = delete;

    // Yes unless the permission text holds the code: the order filter is offered.
    bool hasOrderfillter() const;
    // Yes unless the permission text holds the code: agreeing to a return needs a return address.
    bool rightagreescheckaddress() const;
    // Yes unless the permission text holds the code: the offline-transfer operation stays offered.
    bool hasRightOfflinetransfer() const;
    // Yes when the permission text holds the code.
    bool isGuiderStatistics() const;
    bool isStoreStatistics() const;

    // The stored user's "wid" while the user works as a shopping guide, else "" (a guide without
    // a stored record gets a null text).
    QString guideWid() const;

private:
    ECTransactionGlobalVariable() = default;
};
