#pragma once
// The bar at the bottom of the price and stock change page: the control that unfolds (state 0)
// or folds (state 1) every SKU section, and the confirm button, which ignores taps until the
// first edit and then stays enabled. GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGoodsStockUpdateBottomVIew : public QWidget
{
    Q_OBJECT
public:
    explicit ECGoodsStockUpdateBottomVIew(QWidget *parent = nullptr);

    quint64 bottomButtonType() const { return m_bottomButtonType; }
    // true shows "全部展开" (state 0), false "全部折叠" (state 1).
    void setBottomButtonType(bool allFolded);
    void updateConfirmButtonStatus();

    std::function<void()> confirmBlock;
    std::function<void(bool fold)> allOperationBlock;

    QPushButton *foldButton() const { return m_foldButton; }
    QLabel *foldImageView() const { return m_foldImageView; }
    QLabel *foldTitleLabel() const { return m_foldTitleLabel; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QString foldPicture() const { return m_foldPicture; }

    void allOperationAction();
    void confirmAction();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    quint64 m_bottomButtonType = 0;
    QPushButton *m_foldButton = nullptr;
    QLabel *m_foldImageView = nullptr;
    QLabel *m_foldTitleLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QString m_foldPicture;
};
