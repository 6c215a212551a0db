#pragma once
// One key/value row of the basic information page: the key on the left and the server's value
// on the right, wrapped to as many lines as it needs. The value is the server's markup,
// rendered through the markup label's simple rules (colour, weight, line breaks): any other tag
// shows as text, so nothing a server sends can link or load anything. A "tel" value is coloured
// in the theme's main colour; a "copy" value offers the copy menu on a long press. The measured height is kept on the row record, so a row is measured
// once. GUI thread; owned and reused by its table.

#include "QNCommonCellModel.h"
#include "QNTableViewCell.h"

class QLabel;
class QNMarkupLabel;

class ECCustomerCommonCell : public QNTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerCommonCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                  QWidget *parent = nullptr);

    void setModel(const QNCommonCellModelPtr &model, qsizetype currenttIndex, qsizetype maxIndex);
    const QNCommonCellModelPtr &model() const { return m_model; }
    bool isShowSepLine() const { return m_isShowSepLine; }
    void setIsShowSepLine(bool show);
    bool isGray() const { return m_isGray; }
    void setIsGray(bool gray);
    // What the value label shows a reader.
    QString visibleText() const;
    // The markup handed to the value label (the value, coloured for "tel").
    static QString valueMarkup(const QNCommonCellModel &model);

    QLabel *titleLabel() const { return m_titleLabel; }
    QNMarkupLabel *contentLabel() const { return m_contentLabel; }
    QWidget *sepLine() const { return m_sepLine; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();

    QNCommonCellModelPtr m_model;
    QLabel *m_titleLabel = nullptr;
    QNMarkupLabel *m_contentLabel = nullptr;
    QWidget *m_sepLine = nullptr;
    bool m_isShowSepLine = false;
    bool m_isGray = false;
};
