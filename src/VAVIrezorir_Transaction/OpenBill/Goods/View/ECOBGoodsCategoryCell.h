#pragma once
// One pill of the goods group page: a group name (styles 0 unchosen, 1 chosen) or a sub-group
// (2 unchosen, 3 chosen; any other style draws as 2). A white cell whose content is a pill with
// fully rounded ends. GUI thread; owned by the page that lays it out.

#include <QWidget>

#include <functional>

class QLabel;

class ECOBGoodsCategoryCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECOBGoodsCategoryCell(QWidget *parent = nullptr);

    qint64 cellStyle() const { return m_cellStyle; }
    void setCellStyle(qint64 style);
    QString title() const;
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return m_titleLabel; }
    // The pill's fill as drawn now.
    QColor pillColor() const { return m_pillColor; }

    std::function<void()> tapped;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    qint64 m_cellStyle = 2;
    QColor m_pillColor;
};
