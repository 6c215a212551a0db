#pragma once
// One choice of a filter group, drawn as a pill: filled with the main colour when chosen, grey
// otherwise. A tap is reported through `tapped`; the choice itself keeps no pick. Owned by its
// group's cell; GUI thread.

#include <QWidget>

class QLabel;
class QPushButton;

class ECOrderFiltrateTypeItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECOrderFiltrateTypeItem(QWidget *parent = nullptr);

    QLabel *itemLabel() const { return m_itemLabel; }
    QPushButton *itemButton() const { return m_itemButton; }
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool isSelect);
    QString itemTitle() const { return m_itemTitle; }
    // Sets the text and its size: the larger font for short titles.
    void setItemTitle(const QString &itemTitle);

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_itemLabel = nullptr;
    QPushButton *m_itemButton = nullptr;
    bool m_isSelect = false;
    bool m_pressed = false;
    QString m_itemTitle;
};
