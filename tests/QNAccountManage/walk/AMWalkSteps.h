#pragma once
// The account pages' part of the screens walk: the consent prompt passed wherever it comes up,
// a first-time merchant's sign-up (welcome, registration with a new number and its password
// page, the creation wizard's first two steps), sign-in by password and by SMS code with the
// store list (and the wizard from its create button), and signing out and in again as another
// fixture account.

#include <QString>

class QNWalk;

namespace AMWalkSteps {
// The sandbox's fixture password of every account.
inline const QString kPassword = QStringLiteral("Passw0rd!");

// Passes the consent prompt whenever it is over a page.
void addConsentPrompt(QNWalk &walk);
// Welcome page to the wizard's first step again; then the app is started again.
void addFirstTimeMerchant(QNWalk &walk);
// The first scene and the welcome page of a fresh install, then its login button.
void addWelcomeToLogin(QNWalk &walk);
// The login page (password and SMS tabs), signing in as `phone`, the store list with the wizard
// from its create button, then the first account this build can open.
void addSignIn(QNWalk &walk, const QString &phone);
// Signs out, signs in as `phone` and chooses the first store of its list, or with `merchantName`
// the account of that name.
void addSignInAgain(QNWalk &walk, const QString &phone, const QString &storeListName,
                    const QString &merchantName = QString());
// From the login page on screen: signs in as `phone` and chooses as addSignInAgain does.
void addSignInFromLogin(QNWalk &walk, const QString &phone, const QString &storeListName,
                        const QString &merchantName = QString());
} // namespace AMWalkSteps
