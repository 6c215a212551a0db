#pragma once
// Names under which the app persists things, spelled once. A key written by one file and read by
// another must match to the letter, and stored data outlives releases, so these never change.
// Keys only one class reads and writes stay beside that class.

// User defaults (QNUserDefaults).
inline constexpr const char *AMUserInfoModelKey = "AMUserInfoModel";      // the signed-in user's plain fields
inline constexpr const char *AMUserPhoneKey = "QNUserPhone";              // the last phone number signed in with
inline constexpr const char *AMSelAccountModelKey = "AMSelAccountModel";  // the account chosen last
inline constexpr const char *AMAccountPid = "AMAccountPid";
inline constexpr const char *AMJurisdictionKeys = "AMJurisdictionKeys";   // permission codes, enciphered
inline constexpr const char *AMSolutionOverdue = "AMSolutionOverdue";
inline constexpr const char *AMSolutionDateKey = "AMSolutionDate";        // last merchant check; outlives logouts
inline constexpr const char *AMAreaDictKey = "AMAreaDict";                // the phone zone chosen
inline constexpr const char *QNStaticLibraryName = "QNStaticLibraryName"; // the product module's tab bar target
inline constexpr const char *KFUserInfoModelKey = "KFUserInfoModel";      // the customer-service account
inline constexpr const char *MRVStoreIdKey = "MRVStoreId";
inline constexpr const char *MRVStoreNameKey = "MRVStoreName";
inline constexpr const char *ECStoreIdKey = "ECStoreId";
inline constexpr const char *ECStoreSceneTypeKey = "EC_StoreSceneTypeKey";
inline constexpr const char *QNStoreIdKey = "QNStoreId";
inline constexpr const char *QNStoreNameKey = "QNStoreName";
inline constexpr const char *PZEnvironmentConfigurationKey = "PZEnvironmentConfiguration";
inline constexpr const char *PZSubEnvChangeUseDataListKey = "kPZSubEnvChangeUseDataList";
inline constexpr const char *PZSubEnvChangeNorDataListKey = "kPZSubEnvChangeNorDataList";
inline constexpr const char *QNOverPowerSwitchKey = "QN_overPower_switch_ON";
inline constexpr const char *QNOverPowerStatusKey = "QN_overPower_status_ing";
inline constexpr const char *QNLdapUserNameKey = "QNLdapUserName";
inline constexpr const char *QNMWBAlertCacheKey = "qn_pzb_alert_cache_key"; // pop-ups already shown
inline constexpr const char *ECGroupBuyActiveKeyPrefix = "ECGroupBuyActiveKey_"; // + activity id: its calendar event

// The session record (QNNetworkGlobal); its three credentials go to secure storage instead.
inline constexpr const char *QNNetworkGlobalWidKey = "QNNETWORKGLOBAL_WID";
inline constexpr const char *QNNetworkGlobalTokenKey = "QNNETWORKGLOBAL_TOKEN";
inline constexpr const char *QNNetworkGlobalSignSaltKey = "QNNETWORKGLOBAL_SIGNSALT";
inline constexpr const char *QNNetworkGlobalRefreshTokenKey = "QNNETWORKGLOBAL_REFRESHTOKEN";
inline constexpr const char *QNNetworkGlobalExpiresInKey = "QNNETWORKGLOBAL_EXPIRESIN";
inline constexpr const char *QNNetworkGlobalTimestampKey = "QNNETWORKGLOBAL_TIMESTAMP";
inline constexpr const char *QNNetworkGlobalPidKey = "QNNETWORKGLOBAL_PID";
inline constexpr const char *QNNetworkGlobalBosIdKey = "QNNETWORKGLOBAL_BOSID";
inline constexpr const char *QNNetworkGlobalShopNameKey = "QNNETWORKGLOBAL_SHOPNAME";
inline constexpr const char *QNNetworkGlobalShopLogoKey = "QNNETWORKGLOBAL_SHOPLOGO";
inline constexpr const char *QNNetworkGlobalSolutionIdKey = "QNNETWORKGLOBAL_SOLUTIONID";
inline constexpr const char *QNNetworkGlobalVidKey = "QNNETWORKGLOBAL_VID";
inline constexpr const char *QNNetworkGlobalVidNameKey = "QNNETWORKGLOBAL_VID_NAME";
inline constexpr const char *QNNetworkGlobalVidTypeKey = "QNNETWORKGLOBAL_VID_TYPE";
inline constexpr const char *QNNetworkGlobalVidPathKey = "QNNETWORKGLOBAL_VID_PATH";
inline constexpr const char *QNNetworkGlobalVidTypeNameKey = "QNNETWORKGLOBAL_VID_TYPE_NAME";
inline constexpr const char *QNNetworkGlobalMerchantIdKey = "QNNETWORKGLOBAL_MERCHANTID";
inline constexpr const char *QNNetworkGlobalMerchantLogoKey = "QNNETWORKGLOBAL_MERCHANTLOGO";

// Secure storage (platform::SecureStorage) only.
inline constexpr const char *AMUserTokenKey = "QNTokenKey";
inline constexpr const char *AMUserInfoSecretsKey = "AMUserInfoModel.secrets"; // the record's enciphered secrets
inline constexpr const char *QNVantorLoginInfoKey = "kVantorLoginInfoDic";     // the container sign-in cache

// The mini-program container.
inline constexpr const char *PZPVantorSdkInfoKey = "PZPVantorSdkInfo"; // secure storage: credentials, token, salt
inline constexpr const char *PZPAppEnvKey = "PZPAppEnv";               // environment the packages on disk are for
// The mini-app SDK: the environment of its last publish check (user defaults) and its package
// record per app key (secure storage; an older user-defaults copy under the bare app key is
// moved in once and then deleted).
inline constexpr const char *PZMiniAppEnvKey = "PZMiniAppEnv";
inline constexpr const char *PZMiniAppRecordPrefix = "PZMiniAppRecord/";
// The app-log viewer's pinned hosts, the most recently pinned first (user defaults).
inline constexpr const char *PZAppLogDomainTopListNameKey = "kPZAppLogDomainTopListNameKey";
