#pragma once
// Arrangements of a button's image and title through its edge insets; the frame stays as it
// is. Every operation leaves a button without an image or without title text untouched.
// Stateless; GUI thread.

class QNButton;

class UIButton_Layout
{
public:
    // Image left of title `spacing` apart, or image above title, both centred.
    static void autoLayoutImageAndTitle(QNButton *button, double spacing, bool layoutDirectionIsHorizontal);
    // Title left of image.
    static void reversalAutoLayoutImageAndTitle(QNButton *button, double spacing);
    static void reversalAutoLayoutImageAndTitle(QNButton *button, double spacing, bool isTitleFixed);
    // Styles 0..8 (see the header of each case in the source); other numbers reset the insets.
    static void setButtonImageTitleStyle(QNButton *button, int style, double padding);
};
