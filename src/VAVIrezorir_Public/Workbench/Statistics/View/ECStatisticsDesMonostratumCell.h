#pragma once
// One explanation of the statistics description layer: a 12-point text in simple markup (the
// indicator's name in bold markup), 15 from the left and 10 from the top, as high as its text
// needs plus 5. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECStatisticsDesMonostratumCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECStatisticsDesMonostratumCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QStringLiteral("ECStatisticsDesMonostratumCell"),
                                            QWidget *parent = nullptr);

    // A new label as the rows use it: x 15, y 10, screen width − 60 wide, 12 points, main grey.
    static QLabel *textLabel();
    // What a label draws for a row's text: the condensed bold face has no font here, so its
    // parts are drawn bold as well. Picture tags are left out.
    static QString displayMarkup(const QString &source);
    // The height `label` needs for its text at its width.
    static int optimumHeight(const QLabel *label);

    QLabel *rtLabel() const { return m_rtLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_rtLabel = nullptr;
};
