#pragma once
// One group of the group category grid: a pill with the group's title, in the accent look for
// the group chosen in the navigation and plain otherwise. GUI thread; owned by its grid.

#include <QWidget>

class QLabel;

class ECMContentMaterialTitleCategoryCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECMContentMaterialTitleCategoryCell(QWidget *parent = nullptr);

    QLabel *titleLabel();
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool isCellSelected() const { return m_isCellSelected; }
    void setIsCellSelected(bool isCellSelected);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLook();

    QLabel *m_titleLabel = nullptr;
    QString m_title;
    bool m_isCellSelected = false;
};
