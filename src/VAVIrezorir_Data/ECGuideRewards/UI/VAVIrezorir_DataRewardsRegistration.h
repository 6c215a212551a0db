#pragma once
// Registers the Rewards feature's pages and blocks: what the reward pages reach by name. Called
// once by the module's registration, before launch.

namespace VAVIrezorir_Data {
void registerRewards();
}
