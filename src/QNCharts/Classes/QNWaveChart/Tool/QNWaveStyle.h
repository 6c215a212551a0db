#pragma once
// Colours (hexadecimal texts read by QNWalveColorHex) and metrics of the wave chart, its
// selection and its pop-over.

namespace QNWaveStyle {

// The chart.
inline constexpr char kGridColour[] = "E1E0E6";       // ticks, baseline, y axis
inline constexpr char kLabelColour[] = "595961";
inline constexpr char kMarkerColour[] = "A8D0FF";     // the selection's vertical line
inline constexpr char kAverageEntryColour[] = "61616A";
inline constexpr char kGuideColour[] = "#D6D5DB";     // compact mode's dotted lines
inline constexpr char kGradientTopAlpha[] = "33";
inline constexpr char kGradientBottomAlpha[] = "0c";
inline constexpr double kCornerRadius = 8;
inline constexpr double kCurveWidth = 2;
inline constexpr double kFillOverhang = 2;            // the fill reaches this beyond the end points
inline constexpr double kBaselineWidth = 1;
inline constexpr double kTickWidth = 2;
inline constexpr double kLongTick = 9;                // a labelled position's tick rises this far
inline constexpr double kShortTick = 4;
inline constexpr double kTickBelow = 1;
inline constexpr double kAverageWidth = 2;
inline constexpr double kGuideWidth = 0.5;
inline constexpr double kDash = 4;                    // on and off lengths of dashed lines
inline constexpr double kLabelWidth = 35;
inline constexpr double kCompactLabelWidth = 70;
inline constexpr double kLabelHeight = 20;
inline constexpr double kLabelFontSize = 11;
inline constexpr double kYAxisWidth = 1;
inline constexpr double kRingRadius = 3;
inline constexpr double kRingWidth = 2;
inline constexpr double kMarkerWidth = 2;

// The pop-over.
inline constexpr char kPoperShadowColour[] = "76768D";
inline constexpr char kTimeTextColour[] = "8A8A8F";
inline constexpr char kFilledTextColour[] = "000000";
inline constexpr char kValueRowTextColour[] = "AFAFB6";
inline constexpr double kPoperRowHeight = 17;
inline constexpr double kPoperCornerRadius = 4;
inline constexpr double kPoperShadowOpacity = 0.2;
inline constexpr double kPoperShadowOffsetY = 6;
inline constexpr double kPoperShadowBlur = 3;
inline constexpr double kPoperGap = 8;                // between the anchor point and the card
inline constexpr double kPoperRightRoom = 6;
inline constexpr double kPoperRowTop = 5;
inline constexpr double kPoperRowSpacing = 2;
inline constexpr double kPoperInset = 5;
inline constexpr double kPoperMoneyInset = 11;
inline constexpr double kPoperRingSize = 8;
inline constexpr double kPoperRingBorder = 2;
inline constexpr double kPoperRingGap = 13;           // from the ring's left edge to the text
inline constexpr double kPoperTimeFontSize = 12;
inline constexpr double kPoperValueFontSize = 13;

} // namespace QNWaveStyle
