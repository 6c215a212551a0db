#pragma once
// One indicator tile of the indicator pager: the indicator's name, its figure, its change rate
// and an up or down arrow on a background coloured by the selection. A tap on an unselected
// tile tells the pager first and then selects the tile; a tap on the selected one does nothing.
// GUI thread; the pager owns its tiles.

#include "ECStatisticsPassengerFlowModel.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class ECStatisticsBusinessBtn;
class QLabel;

class ECStatisticsBusinessBtnDelegate
{
public:
    virtual ~ECStatisticsBusinessBtnDelegate() = default;
    virtual void statisticsBusinessBtnView(ECStatisticsBusinessBtn *btn) { Q_UNUSED(btn) }
};

class ECStatisticsBusinessBtn : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsBusinessBtn(const QRect &frame, QWidget *parent = nullptr);

    bool isUp() const { return m_isUp; }
    void setIsUp(bool isUp);
    QWidget *bgView() const { return m_bgView; }
    QLabel *btnTitleLabel() const { return m_btnTitleLabel; }
    QLabel *btnCountLabel() const { return m_btnCountLabel; }
    QLabel *btnScalLabel() const { return m_btnScalLabel; }
    QLabel *btnImageView() const { return m_btnImageView; }
    QRect myframe() const { return m_myframe; }
    ECStatisticsBusinessBtnDelegate *delegate() const { return m_delegate; }
    void setDelegate(ECStatisticsBusinessBtnDelegate *delegate) { m_delegate = delegate; }
    ECStatisticsPassengerFlowModelPtr model() const { return m_model; }
    void setModel(const ECStatisticsPassengerFlowModelPtr &model);
    bool showSelect() const { return m_showSelect; }
    void setShowSelect(bool showSelect);

    void setBtnTitle(const QString &title);
    // The arrow for the selection and the direction.
    void loadImage();
    // The name of the arrow picture shown now.
    QString imageName() const { return m_imageName; }
    void tapAction();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRateRow();
    void fitCount();

    QWidget *m_bgView = nullptr;
    QLabel *m_btnTitleLabel = nullptr;
    QLabel *m_btnCountLabel = nullptr;
    QLabel *m_btnScalLabel = nullptr;
    QLabel *m_btnImageView = nullptr;
    QRect m_myframe;
    ECStatisticsBusinessBtnDelegate *m_delegate = nullptr;
    ECStatisticsPassengerFlowModelPtr m_model;
    QString m_imageName;
    bool m_isUp = true;
    bool m_showSelect = false;
    bool m_pressed = false;
};
