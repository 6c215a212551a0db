#pragma once
// Registers the container's mediator target and its features; called once at launch.

class VantorModule
{
public:
    static void registerModule();
};
