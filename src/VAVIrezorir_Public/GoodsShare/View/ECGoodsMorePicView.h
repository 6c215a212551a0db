#pragma once
// One thumbnail of the strip: the picture, a tick in its top right corner and a red border
// while chosen. A tap flips the model's choice and reports it through checkImageBlock; a
// picture that has not arrived yet cannot be chosen ("图片下载中"). GUI thread.

#include "ECGoodsMorePicModel.h"

#include <QWidget>
#include <functional>

class ECGoodsPicViewItem;
class PZImageView;
class QPushButton;

class ECGoodsMorePicView : public QWidget
{
    Q_OBJECT
public:
    using CheckImageBlock = std::function<void(ECGoodsMorePicView *view, const ECGoodsMorePicModelPtr &model)>;

    explicit ECGoodsMorePicView(const QRect &frame, QWidget *parent = nullptr);

    ECGoodsMorePicModelPtr picModel() const { return m_picModel; }
    void setPicModel(const ECGoodsMorePicModelPtr &picModel);
    CheckImageBlock checkImageBlock;

    ECGoodsPicViewItem *imageView() const { return m_imageView; }
    PZImageView *checkView() const { return m_checkView; }
    QPushButton *button() const { return m_button; }
    // The border width drawn now (2 while chosen, else 0).
    int borderWidth() const { return m_borderWidth; }

    void setUI();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void btnAction();

    ECGoodsMorePicModelPtr m_picModel;
    ECGoodsPicViewItem *m_imageView = nullptr;
    PZImageView *m_checkView = nullptr;
    QPushButton *m_button = nullptr;
    int m_borderWidth = 0;
};
