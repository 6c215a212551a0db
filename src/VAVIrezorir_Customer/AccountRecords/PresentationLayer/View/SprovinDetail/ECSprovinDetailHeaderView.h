#pragma once
// The folding header of one invited promoter: avatar, name, phone, the confirmed reward and an
// arrow (up while unfolded). A tap (press and release inside) runs `onClickTapAction`, which
// calls `onClickTapActionBlock` with the promoter's current `isShow`. Plain text. GUI thread;
// owned by its table.

#include "ECSprovinDetailDataModel.h"

#include <QWidget>

#include <functional>

class QLabel;

class ECSprovinDetailHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECSprovinDetailHeaderView(QWidget *parent = nullptr);
    static ECSprovinDetailHeaderView *xibView(QWidget *parent = nullptr);

    ECSprovinDetailPageListModelPtr model;
    std::function<void(bool isShow)> onClickTapActionBlock;

    QLabel *avatarImgView() const { return m_avatarImgView; }
    QLabel *arrowImgView() const { return m_arrowImgView; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *moneyLabel() const { return m_moneyLabel; }
    QLabel *phoneLabel() const { return m_phoneLabel; }
    // The picture name the arrow shows.
    QString arrowImageName() const { return m_arrowName; }

    void dataFill(const ECSprovinDetailPageListModelPtr &promoter);
    void onClickTapAction();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_avatarImgView = nullptr;
    QLabel *m_arrowImgView = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_moneyLabel = nullptr;
    QLabel *m_phoneLabel = nullptr;
    QString m_arrowName;
    bool m_pressed = false;
};
