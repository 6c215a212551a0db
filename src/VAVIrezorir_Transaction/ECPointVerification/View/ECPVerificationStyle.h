/*
 * Brings the colour and font helpers of ECBasicStyle and a set of compile-time constants together
 * in one namespace, so a page can take both from here. It holds no state and no logic of its own.
 * The constants are inline, so the files that include it share one definition of each and a
 * changed value reaches them when they are rebuilt.
 */
#pragma once
// Colours, fonts and metrics of the self-pickup verification pages (code entry, scan,
// verification) and of the scan-code-buy verification pages. Hex colours without the mark;
// theme colours by their colour-map id.

#include "ECBasicStyle.h"

namespace ECPVerificationStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

// Ids and hex values share the type const char *, so the compiler does not notice an id handed to
// hex() or a hex value handed to theme(). The Id suffix tells them apart.
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistSexId = "kAssist_sex";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kPageGrey = "F7F7FA";
inline constexpr const char *kFieldGround = "EAEBED";
inline constexpr const char *kNotesTitle = "61616A";
inline constexpr const char *kNotesText = "8A8A8F";

// The self-pickup verification page.
inline constexpr double kHeaderHeight = 60;
inline constexpr double kSpaceHeight = 15;
// Close to zero but still positive, so a test for a height above zero passes; converted to int it
// becomes 0.
inline constexpr double kNoSpaceHeight = 0.01;
inline constexpr double kEstimatedRow = 70;
inline constexpr int kFooterBarHeight = 60;
inline constexpr double kFooterFontSize = 18;

// The pickup code entry page.
inline constexpr int kEntrySide = 15;
inline constexpr int kEntryFieldTop = 20;
inline constexpr int kEntryFieldHeight = 50;
inline constexpr int kEntryButtonTop = 20;
inline constexpr int kEntryButtonHeight = 44;
inline constexpr int kEntryButtonGap = 15;
// Half of kEntryButtonHeight (44 / 2 = 22), which rounds the button's ends into half circles.
// Change the two together.
inline constexpr int kEntryButtonRadius = 22;
inline constexpr int kEntryScanWidth = 50;
inline constexpr double kEntryFontSize = 18;
inline constexpr double kEntryButtonFontSize = 16;

// The scan-code-buy pages.
inline constexpr int kSweepSide = 15;
inline constexpr int kSweepFieldTop = 10;
inline constexpr int kSweepFieldHeight = 40;
inline constexpr int kSweepFieldRadius = 5;
inline constexpr int kSweepFieldInsetWidth = 10;
inline constexpr int kSweepFieldInsetHeight = 25;
// Equal to kSweepFieldHeight, so a square of this side is exactly as tall as the field.
inline constexpr int kSweepFieldScanSide = 40;
inline constexpr int kSweepButtonTop = 20;
inline constexpr int kSweepButtonHeight = 40;
inline constexpr int kSweepNotesTitleTop = 20;
inline constexpr int kSweepNotesTitleHeight = 20;
inline constexpr int kSweepNotesTextTop = 5;
inline constexpr int kSweepNotesTextMaxHeight = 70;
inline constexpr double kSweepFieldFontSize = 18;
inline constexpr double kSweepPlaceholderFontSize = 15;
inline constexpr double kSweepNotesFontSize = 14;
inline constexpr int kSweepBottomBarHeight = 60;
// Not part of kSweepBottomBarHeight: 60 without it, 60 + 34 = 94 with it.
inline constexpr int kHomeIndicator = 34;
inline constexpr double kSweepBottomFontSize = 18;
inline constexpr double kSweepFootHeight = 50;
inline constexpr int kSweepFootLabelHeight = 20;
inline constexpr double kSweepFootFontSize = 15;
inline constexpr double kSweepSpaceHeight = 10;
inline constexpr double kSweepEstimatedRow = 50;
inline constexpr double kSweepKeyValueRow = 50;
} // namespace ECPVerificationStyle
