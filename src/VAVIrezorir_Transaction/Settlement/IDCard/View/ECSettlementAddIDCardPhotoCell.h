#pragma once
// One side's photo row of the new-ID-card form: the placeholder picture and caption until a
// photo is taken, then the watermarked photo with its side's caption and a delete button. A tap
// on the placeholder opens the ID-card camera for that side; the photo goes to the page as
// {"type": "uploadImage", "image", "model"} through the view callback (the nearest page that
// takes it). Deleting forgets the photo's address only. GUI thread; owned by its table.

#include "ECSettlementAddIDCardAdaptCellModel.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

class PZImageView;
class QLabel;
class QPushButton;

class ECSettlementAddIDCardPhotoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementAddIDCardPhotoCell(CellStyle style = CellStyle::Default,
                                                        const QString &reuseIdentifier = QString(),
                                                        QWidget *parent = nullptr);

    PZImageView *scanImageView() const { return m_scanImageView; }
    QLabel *tipLabel() const { return m_tipLabel; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    const ECSettlementAddIDCardAdaptCellModelPtr &dataModel() const { return m_dataModel; }
    // The caption's distance below the picture (19 with a photo, 5 without).
    int tipLabelTop() const { return m_tipLabelTop; }

    void updateUI();
    void handleTapImageView();
    void handleClickDeleteButtonAction();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutViews();

    PZImageView *m_scanImageView = nullptr;
    QPointer<QLabel> m_tipLabel;
    QPointer<QPushButton> m_deleteButton;
    ECSettlementAddIDCardAdaptCellModelPtr m_dataModel;
    QSize m_imageSize{208, 152};
    int m_tipLabelTop = 5;
};
