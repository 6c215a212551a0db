#pragma once
// Registers the plug-in feature's page, which the workbench entry table names. Called once by the
// module's registration, before launch.

namespace VAVIrezorir {
void registerPlugIn();
}
