#pragma once
// Debug output of the app-configuration client, on the standard error stream. The outside log
// follows isDebug, the inside log isPrintInsideLog. Callers format the text themselves; the
// credentials in it (token header, sdkKey, accessToken, signSalt) are masked here.

#include <QString>

QString getMsg(bool outside, const QString &text);
void PZAppConfigDebugOutsideLog(const QString &text);
void PZAppConfigDebugInsideLog(const QString &text);
// Replaces the values of "token", "sign", "sdkKey", "sdkSecret", "accessToken" and
// "signSalt" fields in JSON text with "***".
QString PZAppConfigMaskSecrets(const QString &text);
