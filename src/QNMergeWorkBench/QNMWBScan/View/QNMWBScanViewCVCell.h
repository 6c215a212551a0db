#pragma once
// One title of the scan type strip: a transparent item with the type's title centred in the
// type's font and colour. A tap reports `tapped`. GUI thread; owned by its strip.

#include "QNMWBScanTypeModel.h"

#include <QWidget>

class QLabel;

class QNMWBScanViewCVCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBScanViewCVCell";
    explicit QNMWBScanViewCVCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    void setUpModel(const QNMWBScanTypeModel &model);

Q_SIGNALS:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
};
