#pragma once
// The shared layer's side of the chosen store: the stored values the workbench reads and the
// account module writes when a store is chosen or the account goes away. The account module
// (a business module) owns the record's meaning; this class only keeps the keys in one place.
// Any thread (user defaults are serialised).

#include <QString>
#include <QVariantMap>

#include <optional>

inline constexpr const char *AMJurisdictionKeys = "AMJurisdictionKeys";
inline constexpr const char *AMSolutionOverdue = "AMSolutionOverdue";
inline constexpr const char *QNStaticLibraryName = "QNStaticLibraryName";
inline constexpr const char *AMAccountPid = "AMAccountPid";
inline constexpr const char *AMSelAccountModelKey = "AMSelAccountModel";

class AMSelAccountModel
{
public:
    // Stores the record, the business line's module name (QNStaticLibraryName), the record's
    // "pid" as text (AMAccountPid) and its "isEffective" as the "AMSolutionOverdue" flag.
    static void saveSelectedAccount(const QVariantMap &record, const QString &staticLibraryName);
    static std::optional<QVariantMap> selectedAccount();
    // Removes the permission string and the stored record (account change and logout).
    static void removeAccount();

    static QString staticLibraryName();
    static QString accountPid();
    // True while the merchant's solution is in effect (the stored isEffective).
    static bool isSolutionOverdue();
};
