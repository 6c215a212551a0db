#pragma once
// One option of a level of a multi-level custom field: its name, and at the right the check
// mark of the option chosen in the level, the arrow into the next level, or nothing (an unmarked
// option of the deepest level). Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;

class ECCustomFieldPageListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    enum class Mark { None, Arrow, Check };

    Q_INVOKABLE explicit ECCustomFieldPageListCell(CellStyle style = CellStyle::Default,
                                                   const QString &reuseIdentifier = QString(),
                                                   QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    PZImageView *rightIcon() const { return m_rightIcon; }
    Mark mark() const { return m_mark; }
    void setMark(Mark mark);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_titleLabel = nullptr;
    PZImageView *m_rightIcon = nullptr;
    Mark m_mark = Mark::None;
};
