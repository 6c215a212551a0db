#pragma once
// The row that opens one copy (unit) of a repeatable group in the add-data form: the group's
// icon and name, numbered from the second copy on, and "删除" for every copy but the first.
// A tap on "删除" calls deleteGroupInfoBlock with the copy's index; the form removes it. The
// form makes a fresh cell for each such row (never reused). GUI thread; owned by the table.

#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;

class ECOpenMemeberGroupHeaderCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOpenMemeberGroupHeaderCell(CellStyle style = CellStyle::Default,
                                          const QString &reuseIdentifier = QStringLiteral("ECOpenMemeberGroupHeaderCell"),
                                          QWidget *parent = nullptr);

    QString titleStr() const { return m_titleStr; }
    // Set the name first, then the index: the index numbers the title.
    void setTitleStr(const QString &titleStr);
    qint64 index() const { return m_index; }
    void setIndex(qint64 index);

    std::function<void(qint64 index)> deleteGroupInfoBlock;

    QLabel *iConView();
    QLabel *titleLabel();
    QWidget *topLine();
    QPushButton *deleteBtn();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();

    QString m_titleStr;
    qint64 m_index = 0;
    QLabel *m_iConView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_topLine = nullptr;
    QPushButton *m_deleteBtn = nullptr;
};
