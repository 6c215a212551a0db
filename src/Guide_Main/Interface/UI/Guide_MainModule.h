#pragma once
// Registers the guide module's mediator target, cards and pages; called once at launch.

class Guide_MainModule
{
public:
    static void registerModule();
};
