#pragma once
// Registers the data module with the app: its mediator target and the pages opened by class
// name. Called once before launch.

class VAVIrezorir_DataModule
{
public:
    static void registerModule();
};
