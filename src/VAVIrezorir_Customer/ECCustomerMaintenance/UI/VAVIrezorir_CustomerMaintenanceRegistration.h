#pragma once
// Registers the Maintenance feature's pages: the maintenance container with its revisit and
// marketing task lists, a task's customers, the batch page, the search and the tip pop-up, all
// reached by name. Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerMaintenance();
}
