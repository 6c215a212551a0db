#include "VAVIrezorir_DataRewardsRegistration.h"

namespace VAVIrezorir_Data {

void registerRewards() {}

} // namespace VAVIrezorir_Data
