#pragma once
// One media-type option of the screening page: a pill with the option's name, in the accent
// look while the record is ticked and plain otherwise. GUI thread; owned by its collection.

#include "ECMContentMaterialMediaListItemModel.h"

#include <QWidget>

class QLabel;

class ECMFilterCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECMFilterCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECMContentMaterialMediaListItemModelPtr cellModel() const { return m_cellModel; }
    void setCellModel(const ECMContentMaterialMediaListItemModelPtr &cellModel);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLook();

    QLabel *m_titleLabel = nullptr;
    ECMContentMaterialMediaListItemModelPtr m_cellModel;
};
