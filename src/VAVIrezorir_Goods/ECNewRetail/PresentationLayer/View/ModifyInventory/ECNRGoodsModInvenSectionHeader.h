#pragma once
// The section header of one SKU on the sellable-stock page: its property text and the fold
// button (selected while the section is folded); a tap on the button calls foldBtnActionClick.
// GUI thread; owned by the table.

#include "ECGoodsSkuStockInfomModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECNRGoodsModInvenSectionHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECNRGoodsModInvenSectionHeader(QWidget *parent = nullptr);

    std::function<void()> foldBtnActionClick;

    const ECGoodsSkuStockInfomModel &sectionInfo() const { return m_sectionInfo; }
    void setSectionInfo(const ECGoodsSkuStockInfomModel &sku);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *foldButton() const { return m_foldButton; }
    // The button's selected state (the section folded) and the picture it shows.
    bool isFoldButtonSelected() const { return m_sectionInfo.isFold; }
    QString foldPicture() const { return m_foldPicture; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGoodsSkuStockInfomModel m_sectionInfo;
    QWidget *m_contentView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_foldButton = nullptr;
    QString m_foldPicture;
};
