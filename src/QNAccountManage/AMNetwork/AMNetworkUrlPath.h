/*
 * Names the account requests as static functions without shared state, so a caller needs no
 * instance and no order of calls. The return type splits them: registering, changing the password,
 * the phone or the user info, and closing the account give a QNChangeRoute, while the others,
 * createMerchant included, give a plain QString.
 */
#pragma once

#include "QNChangeRequest.h"
// The account server's request paths, one class operation per path. The gateway operation
// getDefaultNode is an API name, not a path. Stateless; any thread.

#include <QString>

class AMNetworkUrlPath
{
public:
    static QString getKeyPair();
    static QString login();
    static QString logout();
    // Typed as QNChangeRoute, not QString: changing this return type changes what the calling code
    // has to hold and pass on.
    static QNChangeRoute registerAccount();
    static QString getCodeKey();
    static QString getPhoneCode();
    static QNChangeRoute modifyPassword();
    static QString loginByPhoneCode();
    static QNChangeRoute oneClickRegisterAndLogin();
    static QNChangeRoute accountLogout();
    static QString queryDropAccountReason();
    static QString getOneClickConfig();
    static QNChangeRoute updateUserInfo();
    static QString getAllZones();
    static QString verifyPassword();
    static QNChangeRoute modifyPhone();
    static QString checkDropAccount();
    static QString verifyCode();
    static QString ipTransferBySwitch();
    static QString checkAccountHealth();
    static QString getSecretVersion();
    static QString addFeedback();
    static QString queryMerchantList();
    static QString getDefaultNode();
    static QString checkMerchantStatus();
    static QString checkBosStatus();
    static QString querySolutionList();
    static QString createMerchant();
    static QString queryAllCountry();
    static QString queryAllArea();
    static QString queryIndustryList();
    static QString querySolutionsByIndustry();
    // Stands beside querySolutionsByIndustry, not in place of it; a caller picks the variant by
    // name, as with the other V2 pairs.
    static QString querySolutionsByIndustryV2();
    static QString queryAppsBySolution();
    static QString newCloudProbationSolution();
    static QString newCloudProbationSolutionV2();
    static QString newOpsProbationSolution();
    static QString newOpsProbationSolutionV2();
    static QString getNewOpsStatus();
    static QString getSwitchStatus();
    static QString getSwitchStatusV2();
    static QString querySecretVerList();
    static QString getNewestVersion();
    static QString getMainVersion();
    static QString refreshSecurity();
};
