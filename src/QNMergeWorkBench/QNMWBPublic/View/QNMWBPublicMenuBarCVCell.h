#pragma once
// One chip of the chip bar: a centred title on a rounded grey chip, blue when selected. A tap
// on it reports `tapped`. GUI thread; owned by its bar.

#include <QWidget>

class QLabel;

class QNMWBPublicMenuBarCVCell : public QWidget
{
    Q_OBJECT
public:
    explicit QNMWBPublicMenuBarCVCell(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    bool isSelected() const { return m_selected; }
    virtual void setUpTitle(const QString &title, bool isSelected);

Q_SIGNALS:
    void tapped();

protected:
    virtual void setUp();
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    bool m_selected = false;
};
