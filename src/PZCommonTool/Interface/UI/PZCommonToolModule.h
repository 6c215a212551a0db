#pragma once
// Registers the developer tools with the app: each feature's pages and watchers through its
// register<Feature>(), lowest first. Called once before launch, by development and test builds.

class PZCommonToolModule
{
public:
    static void registerModule();
};
