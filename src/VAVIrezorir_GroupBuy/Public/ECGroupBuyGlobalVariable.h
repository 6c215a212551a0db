#pragma once
// The group-buy module's answers about the signed-in user: who the guide is, and whether the
// user may see guide or store statistics. Worked out afresh on every read from the stored user
// record and the permission text; nothing is cached. One instance for the process (it cannot be
// copied); main thread.

#include <QString>

class ECGroupBuyGlobalVariable
{
public:
    static ECGroupBuyGlobalVariable &sharedECGroupBuyGlobalVariable();

    ECGroupBuyGlobalVariable(const ECGroupBuyGlobalVariable &) = delete;
    ECGroupBuyGlobalVariable &operator=(const ECGroupBuyGlobalVariable &) = delete;

    // The stored user's "wid" while the user acts as a shopping guide, else the empty text.
    QString guideWid() const;
    // The permission text holds the right "zoDud#work.guiderstatistics#all".
    bool isGuiderStatistics() const;
    // The permission text holds the right "zoDud#work.statistics#all".
    bool isStoreStatistics() const;

    // Whether the permission text `rights` (codes separated by ";" or ",") holds `code` as a
    // whole code: a longer code that merely begins with it ("…#all#view") is another right.
    static bool holdsRight(const QString &rights, const QString &code);

private:
    ECGroupBuyGlobalVariable() = default;
};
