#pragma once
// Registers the guide common-apps feature's pages: the guide's apps tab, which the e-commerce tab
// bar makes by class name. Called once by the module's registration, before launch.

namespace VAVIrezorir {
void registerGuideCommonApp();
}
