#pragma once
// Registers the transaction module with the app: its mediator target, the actions outside callers
// may reach, and the pages and cells opened by class name. Called once before launch.

class VAVIrezorir_TransactionModule
{
public:
    static void registerModule();
};
