#pragma once
// The shared layer's reader of the signed-in user's stored record ("AMUserInfoModel" in user
// defaults, written by the account module at sign-in). The workbench reads the user id and the
// record's enciphered token and sign salt (for the mini-app container's user info). Any thread.

#include <QString>
#include <QVariantMap>

#include <optional>

inline constexpr const char *AMUserInfoModelKey = "AMUserInfoModel";

struct AMUserInfoModel
{
    QString wid;      // a number or numeric text in the record, as text here
    QString token;    // enciphered as stored
    QString signSalt; // enciphered as stored

    // None when no record is stored.
    static std::optional<AMUserInfoModel> userInfo();
    static void saveUserInfoDictionary(const QVariantMap &record);
};
