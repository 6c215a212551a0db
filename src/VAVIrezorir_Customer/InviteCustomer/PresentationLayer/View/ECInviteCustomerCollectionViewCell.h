#pragma once
// One invitation card: the guide's avatar and name, the store and the card's QR code on a white
// card body. A press held for a second on the body asks whether to save the card, and "保存"
// writes the rendered body to the phone's album ("邀请码已保存至手机相册", or "保存失败"). One
// prompt per second for the whole process, however many press events arrive; the guard follows
// QNClock. The press delay follows PZAnimationClock. GUI thread; owned by the card pager.

#include "ECInviteCustomerDataModel.h"
#include "QNLatestRequest.h"

#include <QImage>
#include <QWidget>

class PZImageView;
class QLabel;

class ECInviteCustomerCollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kMinimumPressSeconds = 1.0;

    explicit ECInviteCustomerCollectionViewCell(QWidget *parent = nullptr);

    void dataFill(const ECInviteCustomerDataModel &model);
    const ECInviteCustomerDataModel &model() const { return m_model; }

    QWidget *bgView() const { return m_bgView; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *addressLabel() const { return m_addressLabel; }
    PZImageView *avatarImgView() const { return m_avatarImgView; }
    PZImageView *qrcodeimgView() const { return m_qrcodeimgView; }

    // A long-press event (its start or its end): the save prompt, at most once a second.
    void onLongPressAction();
    static QImage imageFromView(QWidget *view);
    static void saveImageToPhotos(const QImage &image);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECInviteCustomerDataModel m_model;
    QWidget *m_bgView = nullptr;
    PZImageView *m_avatarImgView = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_addressLabel = nullptr;
    PZImageView *m_qrcodeimgView = nullptr;
    QNLatestRequest m_pressRequests;
    bool m_pressBegan = false;
};
