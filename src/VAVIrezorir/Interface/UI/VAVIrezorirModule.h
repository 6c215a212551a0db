#pragma once
// Registers the e-commerce workbench module with the app: its mediator target and the pages
// opened by class name. Called once before launch.

class VAVIrezorirModule
{
public:
    static void registerModule();
};
