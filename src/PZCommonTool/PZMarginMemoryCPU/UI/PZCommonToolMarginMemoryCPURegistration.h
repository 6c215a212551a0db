#pragma once
// The page-class broadcast's appearance hook, installed once before launch.

namespace PZCommonTool {
void registerMarginMemoryCPU();
}
