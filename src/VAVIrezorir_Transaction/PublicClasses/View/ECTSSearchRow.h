#pragma once
// The search row the module's search pages share: the key button with its arrow, the text field
// with its clear button and the search button, over a stack that takes the page's results. The
// page keeps the pointers and its own behaviour (what typing, searching and picking a key do);
// this only builds, lays out and drops the key list, which every such page does alike. GUI thread;
// the widgets belong to the page.

#include "QNFilterViewController.h"

#include <QColor>
#include <QFont>
#include <QStringList>

class QLineEdit;
class QNButton;
class QPushButton;
class QWidget;

namespace ECTSSearchRowInternal {

// Sizes in design points, from the page's own style.
struct Metrics
{
    double rowHeight = 50;
    double fieldHeight = 30;
    double inset = 10;
    double typeButtonWidth = 72;
    double typeArrowWidth = 16;
    double searchButtonWidth = 44;
    double clearButtonWidth = 25;
};

struct Widgets
{
    QWidget *row = nullptr;
    QNButton *typeBtn = nullptr;
    QNButton *typeArrowBtn = nullptr;
    QLineEdit *textField = nullptr;
    QNButton *celarBtn = nullptr;
    QPushButton *searchButton = nullptr;
    // Below the row; its grid layout stacks the result pages in one cell.
    QWidget *listBGView = nullptr;
};

// Children of `page`; the row carries `rowName`; the text field reports to `fieldFilter`.
Widgets build(QWidget *page, const QString &rowName, const QColor &titleColor, const QFont &font,
              QObject *fieldFilter);
// `rightSpace` is what the clear button takes from the field while it shows.
void layout(const Widgets &widgets, int width, int height, const Metrics &metrics, double rightSpace);
// Opens the key list just under the row, wherever the window puts the row.
QNFilterViewController *dropKeyList(QWidget *row, const QStringList &titles, qint64 selectedIndex,
                                    QNFilterViewController::SelectedBlock picked,
                                    QNFilterViewController::WillDisappearBlock dismissed);

} // namespace ECTSSearchRowInternal
