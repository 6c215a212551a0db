#pragma once
// The section header of the solution choice's two tables: a solution category (foldable, with
// an arrow while folded) or an app category (plain grey). A tap anywhere runs actionBlock when
// one is set. GUI thread; owned by its table.

#include <QWidget>

#include <functional>

class QLabel;

class AMChooseSoulutionSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit AMChooseSoulutionSectionHeaderView(QWidget *parent = nullptr);

    void updateSoulutionCategory(const QString &name, bool isUnFold);
    void updateAppCategory(const QString &name);

    std::function<void()> actionBlock;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *arrowIcon() const { return m_arrowIcon; }
    QColor backgroundColor() const { return m_background; }
    // The lines the title takes at its label's width (it wraps by character).
    int titleLineCount() const;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setBackground(const QColor &color);

    QLabel *m_titleLabel = nullptr;
    QLabel *m_arrowIcon = nullptr;
    QColor m_background = Qt::white;
};
