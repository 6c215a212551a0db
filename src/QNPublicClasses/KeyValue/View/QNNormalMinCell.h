#pragma once
// The compact key/value line: key and value in small grey text, the value following the key
// directly and wrapping under itself. The cell's height is top inset + value height + bottom
// inset (heightForWidth), the insets depending on the row's place in its section. Owned by
// its table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

class QLabel;
class QNRichTextLabel;

class QNNormalMinCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit QNNormalMinCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                             QWidget *parent = nullptr);

    QLabel *labTitle() const { return m_labTitle; }
    QNRichTextLabel *labContent() const { return m_labContent; }
    QWidget *viewLine() const { return m_viewLine; }
    const QNCommonCellModelPtr &model() const { return m_model; }

    // Fills the cell with the row, then sets the value's insets for its place in the section.
    void setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);
    void setBaseModel(const QNCommonCellModelPtr &model);

    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    double contentTopInset() const { return m_top; }
    double contentBottomInset() const { return m_bottom; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    using QNBaseTableViewCell::dataFill;
    virtual void dataFill(const QNCommonCellModelPtr &model);
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
    double valueWidth(int cellWidth) const;

    int m_fontSize = 0;
    QColor m_textColor;
    QLabel *m_labTitle = nullptr;
    QNRichTextLabel *m_labContent = nullptr;
    QWidget *m_viewLine = nullptr;
    QNCommonCellModelPtr m_model;
    double m_top = 9;
    double m_bottom = 0;
};
