#pragma once
// The top-most visible page: from the key window's root through presented pages, the selected
// tab and the navigation stacks' visible pages. Where sheets that present themselves (without an
// opener page to name) go. GUI thread; may answer null before the first window.

class QWidget;

class PZCurrentActiveVC
{
public:
    static QWidget *getCurrentVC();
};
