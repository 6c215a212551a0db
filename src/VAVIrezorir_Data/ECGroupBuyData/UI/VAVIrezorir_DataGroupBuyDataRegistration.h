#pragma once
// Registers the group leader's data pages: the data tab bar the router pushes by class name and
// the ledger other modules push by class name. Called once by the module's registration.

namespace VAVIrezorir_Data {
void registerGroupBuyData();
}
