#pragma once
// The code-built key/value row of the e-commerce detail pages: the key (13 points) on the left
// in a column keyWidth + 20 wide, the value (13 points, right-aligned) from keyWidth + 25, both
// 8 from the top. A "tel" value shows in the main colour, a "copy" value offers the long-press
// copy menu; the row reacts to no tap itself. The value is measured once per row and the height
// kept in the row (textHeight, at least 19); the first/last marks are written into the row as
// well. Owned by its table; GUI thread.

#include "QNCommonCellModel.h"
#include "QNTableViewCell.h"

class QLabel;
class QNRichTextLabel;

class ECNewCommonCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kRowTop = 8;
    static constexpr int kMinValueHeight = 19;
    static constexpr int kFontPixels = 13;

    explicit ECNewCommonCell(CellStyle style = CellStyle::Default,
                             const QString &reuseIdentifier = QStringLiteral("ECNewCommonCell"), QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QNRichTextLabel *contentLabel() const { return m_contentLabel; }
    QWidget *sepLine() const { return m_sepLine; }
    const QNCommonCellModelPtr &model() const { return m_model; }

    void setModel(const QNCommonCellModelPtr &model, int currenttIndex, int maxIndex);
    bool isGray() const { return m_isGray; }
    void setIsGray(bool gray);
    bool isShowSepLine() const { return m_isShowSepLine; }
    void setIsShowSepLine(bool show);
    // The part of the value the label shows.
    QString visibleText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();

    QLabel *m_titleLabel = nullptr;
    QNRichTextLabel *m_contentLabel = nullptr;
    QWidget *m_sepLine = nullptr;
    QNCommonCellModelPtr m_model;
    bool m_isGray = false;
    bool m_isShowSepLine = false;
};
