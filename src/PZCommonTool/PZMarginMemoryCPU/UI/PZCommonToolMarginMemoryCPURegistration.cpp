/*
 * Connects the class-name broadcast to page appearances; calling it again adds nothing.
 */
#include "PZCommonToolMarginMemoryCPURegistration.h"

#include "UIViewController_ClassName.h"

namespace PZCommonTool {
void registerMarginMemoryCPU() { UIViewController_ClassName::install(); }
} // namespace PZCommonTool
