#pragma once
// The start record of a mini program, as the host fills it in. A plain value.

#include <QString>
#include <QVariantMap>

struct PZPAppInfo
{
    // Id on the container's server; names the package folder and keys the version record.
    QString appId;
    // The host's signed-in user; the storage keeps one file per user.
    QString userId;
    // Free data of the host; the container reads "name" and "icon", and hands all of it to the
    // login-info call of the mini program.
    QVariantMap userInfo;
    // A path below the package folder, optionally "#" and a route, or a full web address.
    QString appPath;
    QString shareAppId;
    QString universalLink;
    // Kept for the mini program; the container does not read it.
    QString lbsApiKey;
};
