#pragma once
// Frames of the search controls, in points, unrounded: the search bar (magnifier, field, right
// icon) and the search view (left button, two right buttons, embedded bar). Pure functions.

#include <QRectF>

// The action a search bar reports. Pages receive the raw value; 0-5 are the only cases.
enum class PZSearchBarOption {
    change = 0, // the text was edited
    none = 1,   // nothing yet
    search = 2, // the search key was pressed
    clear = 3,  // the clear button was tapped
    begin = 4,  // editing began
    end = 5,    // editing ended
};

struct PZSearchBarFrames
{
    QRectF searchIcon;
    QRectF searchTextFiled;
    QRectF rightIconBtn;
};

struct PZSearchViewFrames
{
    QRectF leftBtn;
    QRectF rightBtn1;
    QRectF rightBtn2;
    QRectF searchBar;
};

class PZSearchLayout
{
public:
    static constexpr double searchViewHeight = 54;
    static constexpr double defaultBtnWidth = 18;

    // The right icon is not taken into account: it lies over the field's right end.
    static PZSearchBarFrames searchBar(const QRectF &superViewBounds, bool searchIconHidden);
    // The places do not depend on which buttons are visible.
    static PZSearchViewFrames searchView(const QRectF &superViewBounds, double btnWidth = defaultBtnWidth);
};
