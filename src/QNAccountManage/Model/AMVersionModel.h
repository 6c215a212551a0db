#pragma once
// The stored version record the about page reads. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <optional>

inline constexpr const char *AMVersionModelKey = "AMVersionModel";

// Version information kept under "AMVersionModel"; the about page opens `scoreUrl` when it is
// not blank.
struct AMVersionModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.description_am", "description")
    Q_PROPERTY(qint64 hasNew MEMBER hasNew)
    Q_PROPERTY(qint64 isForceUp MEMBER isForceUp)
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QString description_am MEMBER description_am)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(bool canScore MEMBER canScore)
    Q_PROPERTY(QString scoreUrl MEMBER scoreUrl)
    Q_PROPERTY(double appAuthChange MEMBER appAuthChange)
    Q_PROPERTY(double timestamp MEMBER timestamp)

public:
    qint64 hasNew = 0;
    qint64 isForceUp = 0;
    QString version;
    QString description_am;
    QString url;
    QString phone;
    bool canScore = false;
    QString scoreUrl;
    double appAuthChange = 0;
    double timestamp = 0;

    bool operator==(const AMVersionModel &) const = default;

    // None when nothing is stored.
    static std::optional<AMVersionModel> versionModel();
    // Replaces the stored record.
    static void saveVersion(const AMVersionModel &model);
    static void removeVersion();
};
