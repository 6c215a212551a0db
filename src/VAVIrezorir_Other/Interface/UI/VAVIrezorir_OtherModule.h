#pragma once
// Registers the task record module with the app: its mediator target, the route action the
// workbench may call, and the pages opened by class name. Called once before launch.

class VAVIrezorir_OtherModule
{
public:
    static void registerModule();
};
