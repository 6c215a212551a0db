#pragma once
// Registers the customer module with the app: its mediator target and the pages opened by class
// name. Called once before launch.

class VAVIrezorir_CustomerModule
{
public:
    static void registerModule();
};
