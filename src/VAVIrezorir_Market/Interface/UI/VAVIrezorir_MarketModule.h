#pragma once
// Registers the marketing module with the app: its mediator target and the pages opened by class
// name. Called once before launch.

class VAVIrezorir_MarketModule
{
public:
    static void registerModule();
};
