#pragma once
// Registers the merged workbench with the app: its mediator target, the outside action
// routes may call, and the pages other code opens by class name. Called once before launch.

class QNMergeWorkBenchModule
{
public:
    static void registerModule();
};
