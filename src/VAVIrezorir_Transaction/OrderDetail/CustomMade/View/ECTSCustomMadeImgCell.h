#pragma once
// A custom-made form's picture row: the field's name and a button showing the buyer's picture;
// a tap on the picture reports the row. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <functional>

class QLabel;
class QPushButton;

class ECTSCustomMadeImgCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 82;

    explicit ECTSCustomMadeImgCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QPushButton *cellImagebtn() const { return m_cellImagebtn; }
    QWidget *cellSepLine() const { return m_cellSepLine; }
    qint64 index = 0;
    std::function<void(const QNCommonCellModel &row, ECTSCustomMadeImgCell *cell, qint64 index)> btnAction;

    void fill(const QNCommonCellModel &row);
    void action();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cellTitleLabel = nullptr;
    QPushButton *m_cellImagebtn = nullptr;
    QLabel *m_picture = nullptr;
    QWidget *m_cellSepLine = nullptr;
    QNCommonCellModel m_row;
};
