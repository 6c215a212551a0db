#pragma once
// Registers the e-commerce public module's router target and its pages opened by class name
// with the class registry; called once by the launch sequence before anything asks for them.

class VAVIrezorir_PublicModule
{
public:
    static void registerModule();
};
