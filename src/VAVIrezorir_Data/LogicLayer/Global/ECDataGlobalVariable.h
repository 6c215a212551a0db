#pragma once
// The data module's values: the guide's user id its requests carry and the two statistics
// rights that decide which business views a user may open. Nothing is kept: every read looks at
// the stored account and permission string again, so a sign-in or store change is seen at once.
// The rights only gate the interface; the server checks them itself. One instance for the
// process; main thread.

#include <QString>

class ECDataGlobalVariable
{
public:
    static ECDataGlobalVariable &sharedECDataGlobalVariable();

    ECDataGlobalVariable(const ECDataGlobalVariable &) = delete;
    ECDataGlobalVariable &operator=(const ECDataGlobalVariable &) = delete;

    // The signed-in user's "wid" while the user acts as a guide; else "".
    QString guideWid() const;
    // The permission string holds "zoDud#work.guiderstatistics#all".
    bool isGuiderStatistics() const;
    // The permission string holds "zoDud#work.statistics#all".
    bool isStoreStatistics() const;

private:
    ECDataGlobalVariable() = default;
};
