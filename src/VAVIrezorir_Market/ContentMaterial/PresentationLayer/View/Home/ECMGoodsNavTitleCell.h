#pragma once
// One group of the group navigation: its styled title (bold and dark for the chosen group,
// small and grey otherwise) centred in the cell. GUI thread; owned by the navigation.

#include "ECMGroupClassifyModel.h"

#include <QWidget>

class QLabel;

class ECMGoodsNavTitleCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECMGoodsNavTitleCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECMGroupClassifyModelPtr model() const { return m_model; }
    // Shows the record's attributeString as it stands.
    void setModel(const ECMGroupClassifyModelPtr &model);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    ECMGroupClassifyModelPtr m_model;
};
