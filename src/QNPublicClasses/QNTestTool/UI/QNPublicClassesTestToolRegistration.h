#pragma once
// Registers the test tools' pages opened by class name (the tool list, the sub-environment
// pages). Called once before launch, by development and test builds only.

namespace QNPublicClasses {
void registerTestTool();
}
