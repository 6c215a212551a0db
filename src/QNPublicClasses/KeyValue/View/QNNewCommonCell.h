#pragma once
// The simpler key/value row with a fixed layout (15-point key and value, key column
// keyWidth + 20 wide, value from keyWidth + 25). A row's `type` must be exactly one code
// ("tel", "click", "copy"); the row's own fonts, colours, margins and alignment are not read.
// Writes the value's measured height and the first/last marks into the row. Owned by its
// table; GUI thread.

#include "QNKeyValueCellBase.h"

class QLabel;
class QNNewCommonCell;
class QNRichTextLabel;

class QNCommonCellNewDelegate
{
public:
    virtual ~QNCommonCellNewDelegate() = default;
    virtual void commonCell(QNNewCommonCell *cell, const QString &text, int textType) = 0;
};

class QNNewCommonCell : public QNKeyValueCellBase
{
    Q_OBJECT
public:
    static constexpr int kTop = 12;
    static constexpr int kMinValueHeight = 19;

    explicit QNNewCommonCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                             QWidget *parent = nullptr);
    ~QNNewCommonCell() override;

    void setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);
    // Only whole codes count here.
    void onTapValueGes() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();

    double m_keyTop = kTop;
};
