#pragma once
// Registers the goods module with the app: its mediator target and the pages opened by class
// name. Called once before launch.

class VAVIrezorir_GoodsModule
{
public:
    static void registerModule();
};
