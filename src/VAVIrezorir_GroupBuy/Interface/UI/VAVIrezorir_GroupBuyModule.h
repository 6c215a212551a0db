#pragma once
// Registers the group-buy module with the app: its mediator target, the actions configuration
// may name, and each feature's pages. Called once before launch.

class VAVIrezorir_GroupBuyModule
{
public:
    static void registerModule();
};
