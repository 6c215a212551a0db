#pragma once
// Options of the automatic tracking: which kinds of events are observed and how. A value type.

#include <QVariantList>

class PZAutoTrackConfigOptions
{
public:
    enum EventType : qint64 { AppStart = 1, AppEnd = 2, AppClick = 4, AppViewScreen = 8 };

    qint64 autoTrackEventType = 0;
    bool enableAutoTrackChildViewScreen = false;
    bool enableTrackAppCrash = false;
    bool enableLog = false;
    bool disableSDK = false;
    bool enableReferrerTitle = false;
    bool enableTrackPush = false;
    bool enableTrackPageLeave = false;
    QVariantList encryptors; // carried along; not used here
};
