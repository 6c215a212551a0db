#pragma once
// One clue: the customer's avatar, name and the time of day, and what the customer did. The
// behaviour text is the server's: shown through the sanitised markup label, which keeps inline
// tags only (bold, italic, underline, colour and size) and loads nothing — no picture, no link,
// no style sheet. Rows size themselves to the text. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;
class QNMarkupLabel;

class ECCustomerCluesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kEstimatedHeight = 70;

    explicit ECCustomerCluesCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    bool hiddenLine = false;
    void setHiddenLine(bool hidden);

    QLabel *headImageView() const { return m_head; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *timeLabel() const { return m_time; }
    QNMarkupLabel *detailLabel() const { return m_detail; }
    QWidget *bottomLine() const { return m_line; }
    double detailHeight() const { return m_detailHeight; }

    // The height the clue needs at this width.
    static double heightFor(const QString &behavior, int width);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_head = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_time = nullptr;
    QNMarkupLabel *m_detail = nullptr;
    QWidget *m_line = nullptr;
    double m_detailHeight = 0;
};
