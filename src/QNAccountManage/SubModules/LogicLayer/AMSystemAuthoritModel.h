#pragma once
// The seven device permissions the system-permission pages list, in their row order: the row
// title, the detail page's title, what the app uses the permission for and its two pictures,
// and the rule that turns a state read into "granted". Values only; any thread.

#include <QString>

class AMSystemAuthoritModel
{
public:
    enum Row : int { Bluetooth = 0, MediaLibrary = 1, Calendar = 2, Camera = 3, Location = 4, Microphone = 5, Album = 6 };
    static constexpr int kRowCount = 7;

    // Empty for an index outside the rows.
    static QString rowTitle(int index);
    static QString detailTitle(int index);
    static QString purposeText(int index);
    static QString pictureName(int index, bool allow);

    // A state read counts as granted when it is 1 or 4: the permission statuses "authorized"
    // and "limited", or the 1 a yes/no reading gives.
    static bool isGranted(int value) { return value == 1 || value == 4; }
};
