#pragma once
// The standard key/value row of the detail pages: key on the left, value (QNRichTextLabel)
// on the right, a thin separator below. Applying a row starts from the construction look and
// sets everything that depends on the row, and writes the value's measured height and the
// row's first/last marks back into the row, so the table can ask the row for its height.
// Values of "tel", "click" rows react to taps; "copy" rows offer the copy menu. Owned by its
// table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNKeyValueCellBase.h"

class QLabel;
class QNCommonCell;
class QNRichTextLabel;

// Implemented by pages that handle taps on values: textType 1 for "tel", 2 for "click".
class QNCommonCellDelegate
{
public:
    virtual ~QNCommonCellDelegate() = default;
    virtual void commonCell(QNCommonCell *cell, const QString &text, int textType) = 0;
};

class QNCommonCell : public QNKeyValueCellBase
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNCommonCell";

    explicit QNCommonCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                          QWidget *parent = nullptr);
    ~QNCommonCell() override;

    // A reused "QNCommonCell" of the table, or a new one.
    static QNCommonCell *cellFromTableView(QNTableView *tableView);
    // The height of `model` as the row at `currenttIndex` of `maxIndex` rows: the table asks
    // before any cell has applied the row, so it is measured the way a cell applies it.
    static double heightOfRow(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);

    // Applies `model`, the row at `currenttIndex` of a section of `maxIndex` rows.
    void setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);
    // Codes are matched as substrings ("copy;tel" is a tel row).
    void onTapValueGes() override;
    bool hasDisclosureIndicator() const { return m_disclosure; }
    void setDisclosureIndicator(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutSepLine();

    bool m_disclosure = false;
};
