#pragma once
// Pieces the overview's section headers share: the bold title, the explanation button next to
// it and their placement. GUI thread.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace ECStatisticsDataOverviewViews {
QLabel *headerTitle(QWidget *parent, const QString &title);
// The round "?" button whose tap shows a section's explanations.
QPushButton *desButton(QWidget *parent);
// Title at the left, vertically centred, the button right after it; answers the x where the
// header's free space begins.
int layoutTitle(QWidget *header, QLabel *title, QPushButton *desButton);
} // namespace ECStatisticsDataOverviewViews
