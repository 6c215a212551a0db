#pragma once
// Registers the override login with the app: its router target, the leave button's shower and
// the main-window watch. Called once before launch, by development and test builds.

class QNOverPowerToolModule
{
public:
    static void registerModule();
};
