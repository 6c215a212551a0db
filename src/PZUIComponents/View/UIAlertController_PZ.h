#pragma once
// Where alerts and sheets go: the window pages are shown in, and the page on screen below a
// given page. Stateless class-level helpers; GUI thread.
//
// The page walk is the utility kit's (navigation stacks, tab bars, presentedViewController());
// this adds what the kit does not see: dialogs a page opened (the system alert), stacks
// presented over a page's window (they name it as presentingViewController()), and the
// library's own sheet, which answers the page it was presented from.

class QWidget;

class UIAlertController_PZ
{
public:
    // The key window; else the first ordinary top-level window, shown or not; else one empty
    // window made for the purpose (kept for the process). Never null.
    static QWidget *window();
    // The root page of `window` (its rootViewController(), else the window itself); null for
    // a null window.
    static QWidget *rootViewControllerOf(QWidget *window);
    // The top-most page reachable from `vc`; `vc` itself when nothing lies above it.
    static QWidget *getCurrentVCFromVc(QWidget *vc);
    // What `vc` shows above itself: a presented page, an open dialog or a stack presented over
    // its window; null when none.
    static QWidget *presentedViewControllerOf(QWidget *vc);
};
