#pragma once
// The guide workbench's help row: a rounded banner picture that carries its own text; the
// workbench opens the help guide when it is tapped and gives the row its height. GUI thread;
// owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECWorkBenchHelpCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kBannerImage = "ECGuide_WB_Help_Bg";

    Q_INVOKABLE explicit ECWorkBenchHelpCell(CellStyle style = CellStyle::Default,
                                             const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *bgImageView();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_bgImageView = nullptr;
};
