#pragma once
// One remark of the remarks page: its time, its text (plain, wrapped), its pictures in a grid of
// five 60-point columns below it, and the delete button. The row's height follows its text and
// its number of picture rows; it is kept on the row record. GUI thread; owned and reused by its
// table.

#include "ECCustomerRemarksDataModel.h"
#include "QNBaseTableViewCell.h"

#include <QStringList>

#include <functional>

class PZImageView;
class QLabel;
class QPushButton;

class ECCustomerRemarksCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerRemarksCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                   QWidget *parent = nullptr);

    std::function<void(QPushButton *button, const QString &text)> onClickDeleteBtnActionBlock;
    // A tap on picture `index` (its view is where the photo browser grows from).
    std::function<void(int index, QWidget *source)> onClickPictureBlock;

    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QPushButton *deleteBtn() const { return m_deleteBtn; }
    QWidget *bgImgView() const { return m_bgImgView; }
    const QStringList &imageMArr() const { return m_imageMArr; }
    QList<PZImageView *> pictureViews() const { return m_pictures; }

    // The frame of picture i in the grid, and the grid's height for n pictures.
    static QRect pictureFrame(int index, double screenWidth);
    static double gridHeight(qsizetype count);
    // The row's height for a remark at this width.
    static double heightFor(const ECCustomerRemarksPageListModel &remark, double width);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_timeLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QPushButton *m_deleteBtn = nullptr;
    QWidget *m_bgImgView = nullptr;
    QStringList m_imageMArr;
    QList<PZImageView *> m_pictures;
};
