#pragma once
// What the workbench hands the pages it opens from its title and its menu, which higher
// features of the module build: the organisation switching and the editor. Their features
// install the openers when the module registers. Widgets-free values; GUI thread.

#include "CTMediator.h"

// "切换组织": called with the chosen node's name after a switch.
struct QNMWBChangeOrganizationArgs
{
    static constexpr const char *kPageName = "QNMWBChangeOrganizationController";
    CTMediatorBlock changeOrganizationBlock;
};

// "自定义工作台": called once the edited layout is saved.
struct QNMWBEditArgs
{
    static constexpr const char *kPageName = "QNMWBEditController";
    CTMediatorBlock saveFinishedBlock;
};
