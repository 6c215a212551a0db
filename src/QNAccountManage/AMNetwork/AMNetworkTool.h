#pragma once
// The check code of the SMS-code request: proves to the account server that the request comes
// from this client. checkCode = lower-case hex MD5 of (salt + sortString(phone + regionCode +
// codeKey + timestamp) + salt), salt from the build settings; the server computes the same.
// Stateless; any thread.

#include <QString>

class AMNetworkTool
{
public:
    static QString handleParamsWithPhone(const QString &phone, const QString &regionCode, const QString &codeKey,
                                         const QString &timestamp);
    // The characters of the text ordered by character code, ascending.
    static QString sortString(const QString &text);
};
