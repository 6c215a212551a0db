#pragma once
// The customer pages' shared answers about the signed-in user: who the guide is, and whether the
// user may see guide or store statistics. Computed on every read from the stored user record,
// the permission list and the e-commerce globals; nothing is cached. One instance for the
// process (it cannot be copied); main thread.

#include <QString>

class ECCustomerGlobalVariable
{
public:
    static ECCustomerGlobalVariable &sharedECCustomerGlobalVariable();

    ECCustomerGlobalVariable(const ECCustomerGlobalVariable &) = delete;
    ECCustomerGlobalVariable &operator=(const ECCustomerGlobalVariable &) = delete;

    // The stored user's "wid" while the user acts as a shopping guide, else the empty text.
    QString guideWid() const;
    // The permission list holds "zoDud#work.guiderstatistics#all".
    bool isGuiderStatistics() const;
    // The permission list holds "zoDud#work.statistics#all".
    bool isStoreStatistics() const;

private:
    ECCustomerGlobalVariable() = default;
};
