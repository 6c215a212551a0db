#pragma once
// One option chip of a filter group: a rounded caption, greyed when it cannot be chosen and
// outlined in the main colour when chosen. A tap anywhere on the chip emits tapped(). GUI
// thread; owned by its option cell.

#include <QWidget>

class QLabel;
class QPushButton;

class ECStatisticsFiltrateTypeItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECStatisticsFiltrateTypeItem(QWidget *parent = nullptr);

    QPushButton *itemButton() const { return m_itemButton; }
    QLabel *itemLabel() const { return m_itemLabel; }

    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool isSelect);
    bool isUse() const { return m_isUse; }
    void setIsUse(bool isUse);
    QString itemTitle() const;
    void setItemTitle(const QString &title);

Q_SIGNALS:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void restyle();

    QPushButton *m_itemButton = nullptr;
    QLabel *m_itemLabel = nullptr;
    bool m_isSelect = false;
    bool m_isUse = true;
};
