#pragma once
// The content of the multi-picture goods share page: a strip of the goods' pictures in which
// one to five are ticked, the poster preview of the choice, an error area when the poster's base
// information is missing and a banner when the current tab's bottom picture is missing, each
// with a retry button. The choice lives in selectImages (in the order chosen) and in the shared
// picture models; hasRestImages tells the page that the choice changed since its last poster.
// GUI thread; owned by its page.

#include "ECGoodsMorePicsPosterBottomPicModel.h"
#include "ECGoodsMorePicsQRModel.h"

#include <QWidget>
#include <functional>
#include <optional>

class ECGoodsMorePicView;
class ECGoodsMorePicsPosterView;
class QPushButton;
class QScrollArea;

class ECGoodsMorePicsContentView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsMorePicsContentView(QWidget *parent = nullptr);
    static ECGoodsMorePicsContentView *xibView() { return new ECGoodsMorePicsContentView; }

    // 1 asks for the base information again, 2 for the bottom picture.
    std::function<void(qint64 type)> reTuryRequesrBlock;
    bool hasRestImages = true;
    QList<ECGoodsMorePicModelPtr> selectImages;

    const std::optional<ECGoodsMorePicsQRModel> &morePicsQRModel() const { return m_morePicsQRModel; }
    void setMorePicsQRModel(const std::optional<ECGoodsMorePicsQRModel> &model);
    const std::optional<ECGoodsMorePicsPosterBottomPicModel> &posterBottomPicModel() const { return m_bottomPic; }
    void setPosterBottomPicModel(const std::optional<ECGoodsMorePicsPosterBottomPicModel> &model);

    QWidget *errorsBGView() const { return m_errorsBGView; }
    QPushButton *errorRetryButton() const { return m_errorRetryButton; }
    QWidget *posterBGView() const { return m_posterBGView; }
    QWidget *singleErrowView() const { return m_singleErrowView; }
    QPushButton *bannerRetryButton() const { return m_bannerRetryButton; }
    QWidget *imagesBGView() const { return m_imagesBGView; }
    int imagesBGViewTopCon() const { return m_imagesBGViewTopCon; }
    QScrollArea *imagesScrollow() const { return m_imagesScrollow; }
    QList<ECGoodsMorePicView *> thumbnails() const { return m_thumbnails; }
    ECGoodsMorePicsPosterView *picsPosterView();

    void reTuryRequesrAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillSelectImages();
    void fillPicsPosterView();
    void addImages(const QList<ECGoodsMorePicModelPtr> &list);
    void onThumbnailChecked(ECGoodsMorePicView *view, const ECGoodsMorePicModelPtr &model);
    void layoutContent();

    std::optional<ECGoodsMorePicsQRModel> m_morePicsQRModel;
    std::optional<ECGoodsMorePicsPosterBottomPicModel> m_bottomPic;
    QWidget *m_errorsBGView = nullptr;
    QPushButton *m_errorRetryButton = nullptr;
    QWidget *m_posterBGView = nullptr;
    QWidget *m_singleErrowView = nullptr;
    QPushButton *m_bannerRetryButton = nullptr;
    QWidget *m_imagesBGView = nullptr;
    QWidget *m_picsPosterBGView = nullptr;
    QScrollArea *m_imagesScrollow = nullptr;
    QWidget *m_stripCanvas = nullptr;
    ECGoodsMorePicsPosterView *m_picsPosterView = nullptr;
    QList<ECGoodsMorePicView *> m_thumbnails;
    int m_imagesBGViewTopCon = 0;
};
