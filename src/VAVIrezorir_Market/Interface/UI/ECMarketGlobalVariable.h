#pragma once
// The marketing module's answers about the signed-in user: who the guide is, and whether the
// user may see guide or store statistics. Worked out afresh on every read from the stored user
// record, the permission text and the e-commerce globals; nothing is cached. One instance for
// the process (it cannot be copied); main thread.

#include <QString>

class ECMarketGlobalVariable
{
public:
    static ECMarketGlobalVariable &sharedECMarketGlobalVariable();

    ECMarketGlobalVariable(const ECMarketGlobalVariable &) = delete;
    ECMarketGlobalVariable &operator=(const ECMarketGlobalVariable &) = delete;

    // The stored user's "wid" while the user acts as a shopping guide, else the empty text.
    QString guideWid() const;
    // The permission text holds "zoDud#work.guiderstatistics#all".
    bool isGuiderStatistics() const;
    // The permission text holds "zoDud#work.statistics#all".
    bool isStoreStatistics() const;

private:
    ECMarketGlobalVariable() = default;
};
