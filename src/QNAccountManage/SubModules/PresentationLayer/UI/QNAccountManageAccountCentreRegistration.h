#pragma once
// The account centre's pages, registered under their class names (the tab bar's my page, the
// rows that open pages by name, the account target's push actions).

namespace QNAccountManage {
void registerAccountCentre();
}
