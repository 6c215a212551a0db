#pragma once
// The bottom bar of the new-retail goods manager in batch mode: a white panel with rounded top
// corners holding the select-all mark and the put-on and take-off controls (shown by tab). Every
// tap goes to operationButtonBlock with a code — 0 select-all turned on (with the last count it
// was told), 1 turned off, 2 take off, 3 put on (both with that count). Its bottom edge sits a
// given distance below its parent's bottom; the owner animates that distance to slide it in and
// out. Owned by its parent; GUI thread.

#include "ECGoodsListBottomBar.h"

#include <QString>

#include <functional>

class QPushButton;

class ECNRGoodsListBottomOperationView : public ECGoodsListBottomBar
{
    Q_OBJECT
public:
    using OperationButtonBlock = std::function<void(quint64 code, const QString &count)>;

    explicit ECNRGoodsListBottomOperationView(QWidget *parent = nullptr);
    static ECNRGoodsListBottomOperationView *xibView();

    QWidget *shadowView() const { return m_shadowView; }
    QPushButton *selectedImageView() const { return m_selectedImageView; }
    QPushButton *onSaleLabel() const { return m_onSaleLabel; }
    QPushButton *offSaleLabel() const { return m_offSaleLabel; }
    // The put-on control's distance from the right edge.
    int onSaleRightCon() const { return m_onSaleRightCon; }
    bool isSelectedAll() const { return m_isSelectedAll; }
    QString selectedGoodsCount() const { return m_selectedGoodsCount; }
    QString selectImageName() const { return m_markImage; }
    OperationButtonBlock operationButtonBlock;

    // With the home indicator's strip where there is one.
    static int barHeight();
    // The controls of tab `index`: 0 both, 1 take-off only, 2 put-on only.
    void refreshUI(quint64 index);
    // The selection told by the manager: the mark is on exactly when all of at least one row are.
    void refreshType(quint64 type, const QString &selectedGoodsCount, qint64 allCount);
    void resetSelectedAllButtonStatus();
    void setSelectAllImage(bool selected);

    void selectedAllAction();
    void onSaleAction();
    void offSaleAction();

protected:
    int slideHeight() const override { return barHeight(); }
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutControls();

    QWidget *m_shadowView = nullptr;
    QPushButton *m_selectedImageView = nullptr;
    QPushButton *m_onSaleLabel = nullptr;
    QPushButton *m_offSaleLabel = nullptr;
    int m_onSaleRightCon = 120;
    bool m_isSelectedAll = false;
    QString m_selectedGoodsCount;
    QString m_markImage;
};
