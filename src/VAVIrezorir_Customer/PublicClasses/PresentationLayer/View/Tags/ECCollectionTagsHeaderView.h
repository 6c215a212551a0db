#pragma once
// The tag cloud's section header: one title line, "标签库" (the library) or "搜索结果" (search
// results), in the title colour. Recycled by the cloud's table; GUI thread.

#include <QWidget>

class QLabel;

class ECCollectionTagsHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCollectionTagsHeaderView(QWidget *parent = nullptr);

    QLabel *headerTitleLabel() const { return m_headerTitleLabel; }
    // An empty title reads "标签库".
    void setHeaderTitle(const QString &title);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_headerTitleLabel = nullptr;
};
