#pragma once
// The merged workbench's organisation switching in the screens walk: the title opens
// "切换组织", its strip the node search; a search for "华东" and its hit switch back to the
// same node, so the walk goes on at the workbench it left.

class QNWalk;

namespace QNMWBOrganizationWalkSteps {
void addChangeOrganization(QNWalk &walk);
} // namespace QNMWBOrganizationWalkSteps
