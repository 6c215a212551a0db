#pragma once
// The auto-track package's tap tracker: watches every mouse release on an enabled button of the
// app (one application-wide event filter) and hands the tap with its element's properties —
// "element_content" (the button's text), "element_type" (its class), "element_selector" (its
// path of names from the window), "screen_name" (its page's class) — to PZAutoTrack, which drops
// it until the package is started. GUI thread; installed once, for the life of the process.

class PZAutoTrackClicks
{
public:
    static void install();
};
