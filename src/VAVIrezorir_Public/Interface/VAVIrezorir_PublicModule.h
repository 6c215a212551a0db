#pragma once
// Registers the e-commerce public module's router target with the class registry; called once
// by the launch sequence before anything asks the mediator for it.

class VAVIrezorir_PublicModule
{
public:
    static void registerModule();
};
