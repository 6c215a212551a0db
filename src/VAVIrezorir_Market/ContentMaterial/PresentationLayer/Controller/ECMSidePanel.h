#pragma once
// What the material home's right-hand panels (the group category grid and the screening page)
// do alike: a barless scroll area holding a grid of three cells a row, the grid above a bottom
// bar below the status bar, the size they take before their drawer places them, and opening and
// closing in that drawer. Stateless; GUI thread.

#include <QString>

class ECModalPresentationFilterController;
class PZCollectionView;
class QNBaseViewController;
class QScrollArea;
class QWidget;
class UICollectionViewFlowLayout;

namespace ECMSidePanelInternal {
// A frameless scroll area of `panel` without scroll bars on the panel ground, holding `grid` at
// the grid's own size (the grid is sized to its content, the area scrolls it).
QScrollArea *makeGridScrollArea(QWidget *panel, PZCollectionView *grid, const QString &objectName);
// The panel's size inside its drawer until the drawer places it.
void resizeToResting(QWidget *panel);
// The bottom bar along the panel's foot and the scroll area from below the status bar down to it.
void layOutPanel(QWidget *panel, QWidget *bottomBar, QScrollArea *scrollArea);
// Three cells a row at `width` (a third as high as wide) with the grid's gaps; the section
// insets stay the caller's.
void setThreeAcross(UICollectionViewFlowLayout *layout, double width);
// The grid laid out again at `width` and as high as its content.
void reloadToContent(PZCollectionView *grid, int width);

// Puts `page` into a new drawer and shows it. Nothing to present from (no window yet): the
// drawer goes and the page with it.
void presentInDrawer(QNBaseViewController *page);
// The drawer `page` sits in, or null before it is presented.
ECModalPresentationFilterController *drawerOf(const QWidget *page);
// Closes the drawer `page` sits in, if any.
void dismissDrawer(const QWidget *page);
} // namespace ECMSidePanelInternal
