#pragma once
// The figures the performance overlay shows: resident memory in megabytes, CPU use in percent
// of one core (all cores busy on two cores read 200), the system and app versions. CPU use is
// this process's ticks against the machine's since the reading before (since start at the
// first); when the machine's ticks did not move there is nothing to divide and it reads 0.
// Readings come from the process stats (/proc). GUI thread; the kept reading is locked.

#include <QString>
#include <optional>

class PZMarginTool
{
public:
    // The overlay's frames: the compact tab at the top right, the expanded bar centred at the
    // same height, and a dragged window's top edge kept between topY and the screen's bottom.
    struct Frame
    {
        double x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Frame &o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    };
    static Frame compactFrame(double screenWidth, double y);
    static Frame expandedFrame(double screenWidth, double y);
    static double draggedY(double fingerY, double topY, double screenHeight, double windowHeight);
    // 44 under a notch (a bottom safe area), else 20.
    static double topY(bool bottomSafeArea) { return bottomSafeArea ? 44 : 20; }

    // Megabytes; the largest signed 64-bit integer, as a double, when memory cannot be read.
    static double memoryUsed();
    // Percent; -1 when the ticks cannot be read.
    static float cpuUsage();
    // The busy share of the machine, 0 to 1; nothing when unreadable.
    static std::optional<double> busyShare();
    static unsigned cpuCount();
    static QString systemVersion();
    static QString appVersion();
    // Forgets the kept reading (tests).
    static void resetForTesting();
};
