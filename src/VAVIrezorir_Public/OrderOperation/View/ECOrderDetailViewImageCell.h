#pragma once
// A key/value row whose value is a picture: the caption, a thumbnail of the picture and a tap
// on it that hands the picture's address to viewImageBlock (nothing for an empty address or
// without a block). GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <functional>

class PZImageView;
class QLabel;
class QPushButton;

class ECOrderDetailViewImageCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderDetailViewImageCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    std::function<void(const QString &url)> viewImageBlock;

    // Shows the row: key as caption, value (the picture's address) as thumbnail, the line by
    // showUnderLine.
    void dataFill(const QNCommonCellModel &model);

    QLabel *cellLabel() const { return m_cellLabel; }
    PZImageView *cellImageView() const { return m_cellImageView; }
    QWidget *sepLine() const { return m_sepLine; }
    QPushButton *imageButton() const { return m_imageButton; }
    void vieImageAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_value;
    QLabel *m_cellLabel = nullptr;
    PZImageView *m_cellImageView = nullptr;
    QPushButton *m_imageButton = nullptr;
    QWidget *m_sepLine = nullptr;
};
