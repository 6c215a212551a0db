#pragma once
// Registers the data management feature's page, which the guide workbench opens and the reach
// of entries by name finds. Called once by the module's registration, before launch.

namespace VAVIrezorir {
void registerGuideDataManage();
}
