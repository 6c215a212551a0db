#pragma once
// What the two coupon sheets (a coupon's detail, the chosen coupons) share: presenting the sheet
// in its own navigation over the root page, taking it away again, and the white section header
// with its title and close button. Static helpers for the sheets' main thread; every widget
// made belongs to the sheet or to the table asking for the header.

#include "QNNavigationViewController.h"

#include <QPointer>
#include <QString>

#include <functional>

class QNButton;
class QNTableView;
class QWidget;

class ECCouponsSheetSupport
{
public:
    // Presents `sheet` as the root of a new navigation over the root page with the
    // cross-dissolve, once: nothing while it is up or without a root page. `beforePresent` runs
    // just before, when it will be shown.
    static void present(QWidget *sheet, QPointer<QNNavigationViewController> &navigation,
                        const std::function<void()> &beforePresent = {});
    // Fades the sheet's navigation out, then hides and deletes it; the sheet itself goes at once
    // when it was never presented.
    static void close(QWidget *sheet, QNNavigationViewController *navigation);
    // A header as wide as the table's viewport (the screen without a table) with `title` in
    // plain text (named `titleName` when one is given) and a close button named `closeName`
    // whose click runs `onClose` while `sheet` lives.
    static QWidget *header(QWidget *sheet, QNTableView *table, const QString &title, const QString &titleName,
                           const QString &closeName, std::function<void()> onClose, QNButton **closeButton = nullptr);
};
