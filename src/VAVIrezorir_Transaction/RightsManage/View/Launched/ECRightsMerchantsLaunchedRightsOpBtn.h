#pragma once
// An option for one after-sale type: a mark and the type's text. A tap on an unselected option
// selects it and reports it; a tap on the selected one does nothing. GUI thread; a child of its
// holder.

#include "ECRightsMLRightsItemRightsTypeModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECRightsMerchantsLaunchedRightsOpBtn : public QWidget
{
    Q_OBJECT
public:
    using RightsOpBtnBlock = std::function<void(ECRightsMerchantsLaunchedRightsOpBtn *option,
                                                const ECRightsMLRightsItemRightsTypeModel &type)>;

    explicit ECRightsMerchantsLaunchedRightsOpBtn(QWidget *parent = nullptr);

    QLabel *imageView() const { return m_imageView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *btn() const { return m_btn; }

    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool select);
    const ECRightsMLRightsItemRightsTypeModel &rightsTypeModel() const { return m_rightsTypeModel; }
    void setRightsTypeModel(const ECRightsMLRightsItemRightsTypeModel &type);
    void setRightsOpBtnBlock(RightsOpBtnBlock block) { m_block = std::move(block); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void tapped();

    QLabel *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_btn = nullptr;
    bool m_isSelect = false;
    ECRightsMLRightsItemRightsTypeModel m_rightsTypeModel;
    RightsOpBtnBlock m_block;
};
