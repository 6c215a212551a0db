#pragma once
// One row of the detail images list: the image at the full screen width. Until the record holds
// its image the address is loaded; once it arrives it is kept in the record with the row height
// its aspect ratio needs, and the view is told. Reused by the recycling table; GUI thread.

#include "ECGSCreatGoodsDetailPictureModel.h"
#include "QNBaseTableViewCell.h"
#include "QNIndexPath.h"

#include <functional>

class PZImageView;

class ECGSSelectDetailImagesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGSSelectDetailImagesCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);
    ~ECGSSelectDetailImagesCell() override;

    std::function<void(const ECGSCreatGoodsDetailPictureModelPtr &record, const QNIndexPath &indexPath)> imagesCellHasLocded;
    QNIndexPath indexPath;
    PZImageView *cellImageView() const { return m_imageView; }

    void fill(const ECGSCreatGoodsDetailPictureModelPtr &record);
    // Screen width × image height ÷ image width.
    static float restImageUseHeight(const QImage &image);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void imageArrived(const QImage &image);

    ECGSCreatGoodsDetailPictureModelPtr m_record;
    PZImageView *m_imageView = nullptr;
    quint64 m_ticket = 0;
};
