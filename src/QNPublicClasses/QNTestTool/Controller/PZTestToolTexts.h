#pragma once

// The test-tool button's title. The build reads it too: the button is on a development build's
// first scene, and its text is drawn from the first scene's cut of its face (tools/titleface).
inline constexpr char16_t kPZTestToolTitle[] = u"呼出测试工具";
