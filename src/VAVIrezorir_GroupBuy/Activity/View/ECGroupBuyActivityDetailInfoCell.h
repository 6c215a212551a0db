#pragma once
// The information section of an activity's detail: the server's key/value rows in groups (10
// points above each group, 5 below), a foldable row (style 100) showing its text on one line
// until its arrow unfolds it, and a row with an explanation (style 1) whose value shrinks to fit
// and whose info button asks the page to show the explanation beside it. The arrow's tap goes to
// the page with the row's group and position; the page flips the row and lays the section out
// again. Every text is plain. Owned by its table; GUI thread.

#include "ECGroupBuyActivityDetailModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

#include <functional>

class QLabel;
class QPushButton;

class ECGroupBuyActivityDetailInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    using Groups = QList<QList<ECGroupBurActivityDetailCellModel>>;
    static constexpr int kFoldableStyle = 100;
    static constexpr int kDescriptionStyle = 1;

    explicit ECGroupBuyActivityDetailInfoCell(CellStyle style = CellStyle::Default, const QString &reuse = QString(),
                                              QWidget *parent = nullptr);

    void setKeyValues(const Groups &groups);
    // The section's height for these rows on a screen this wide.
    static double heightFor(const Groups &groups, int width);
    // The arrow of a foldable row: its group and position.
    std::function<void(int group, int row)> foldBlock;
    // The info button of a style-1 row: the page shows the explanation next to it.
    std::function<void(QWidget *button)> desBlock;

    // The rows' value labels and the arrows of the foldable rows, in order.
    QList<QLabel *> valueLabels() const { return m_values; }
    QList<QPushButton *> arrowButtons() const { return m_arrows; }
    QList<QPushButton *> desButtons() const { return m_desButtons; }
    // The separators under the style-1 rows and under the foldable rows, each shown only when
    // its row asks for one, in order.
    QList<QWidget *> desLines() const { return m_lines; }
    QList<QWidget *> foldLines() const { return m_foldLines; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void place();

    Groups m_groups;
    QList<QLabel *> m_keys;
    QList<QLabel *> m_values;
    QList<QPushButton *> m_arrows;
    QList<QPushButton *> m_desButtons;
    QList<QWidget *> m_lines;
    QList<QWidget *> m_foldLines;
};
