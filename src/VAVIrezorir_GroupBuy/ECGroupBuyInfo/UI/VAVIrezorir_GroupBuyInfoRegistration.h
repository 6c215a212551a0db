#pragma once

namespace VAVIrezorir_GroupBuy {
// The community information pages.
void registerInfo();
} // namespace VAVIrezorir_GroupBuy
