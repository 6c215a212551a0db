#pragma once
// Registers the account module with the app: its mediator target, the pages other code opens
// by class name, and where a finished sign-in goes. Called once by the app before launch.

class QNAccountManageModule
{
public:
    static void registerModule();
};
