#pragma once
// The solution row of the solution choice's left table: a title shortened to a display width
// and a brand-coloured bar that marks the chosen solution. Filled by the page; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QString>

class QLabel;

class AMChooseSoulutionTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit AMChooseSoulutionTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    void updateTitle(const QString &title, bool isSelected);

    // The title cut to a display width: Chinese characters count 2, anything else 1; no mark
    // is added. Titles shorter than half the width are returned as they are.
    static QString title(const QString &title, qint64 length);
    // Whether a one-character string is a CJK unified ideograph (U+4E00..U+9FA5).
    static bool isValidateChineseStr(const QString &string);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *lineView() const { return m_lineView; }
    bool isSelectedRow() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QWidget *m_lineView = nullptr;
    bool m_selected = false;
};
