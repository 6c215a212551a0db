#pragma once
// Registers the e-commerce public module's router target and the pages other modules open by
// class name with the class registry; called once by the launch sequence before anything asks
// the mediator for them.

class VAVIrezorir_PublicModule
{
public:
    static void registerModule();
};
