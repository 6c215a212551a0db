#pragma once
// Registers the Tagging feature's pages: the customer's tag editor.
// Called once by the module's registration, before launch.

namespace VAVIrezorir_Customer {
void registerTagging();
}
