#pragma once
// The scrolling bar of a combination suit's group titles: one item per title, the selected one
// in the accent colour with a line under it. Selecting a title (a tap, or manualSelectItem())
// scrolls it to the centre and reports (index, title) once; selecting the selected title again
// reports nothing. The frame given at creation is final. GUI thread; a child of its page.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

struct ECActivitySuitTitleModel : QNBaseModel
{
    QString title;
    QString attributeTitle; // the title as drawn, in the system font of 15
    double width = 0;       // measured once, on one line, plus 1
};

class ECActivitySuitScrollItem : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivitySuitScrollItem(QWidget *parent = nullptr);
    void configTitle(const QString &attributeTitle, bool isSelected);
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *indicationLine() const { return m_indicationLine; }
    bool isSelected() const { return m_selected; }

    std::function<void()> tapBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QWidget *m_indicationLine = nullptr;
    bool m_selected = false;
};

class ECActivitySuitScrollTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivitySuitScrollTitleView(const QRect &frame, QWidget *parent = nullptr);

    QStringList titleArray() const { return m_titleArray; }
    // Rebuilds the items; the selected index stays as it was.
    void setTitleArray(const QStringList &titles);
    const QList<ECActivitySuitTitleModel> &modelArray() const { return m_modelArray; }
    std::optional<qint64> selectedIndexPath() const { return m_selectedIndexPath; }
    // An index outside the titles is ignored.
    void manualSelectItem(qint64 index);

    std::function<void(qint64 index, const QString &title)> didClickItemBlock;

    QScrollArea *collectionView() const { return m_collectionView; }
    QList<ECActivitySuitScrollItem *> items() const { return m_items; }

private:
    void selectItem(qint64 index);
    void reloadData();

    QStringList m_titleArray;
    QList<ECActivitySuitTitleModel> m_modelArray;
    std::optional<qint64> m_selectedIndexPath;
    QScrollArea *m_collectionView = nullptr;
    QWidget *m_strip = nullptr;
    QList<ECActivitySuitScrollItem *> m_items;
};
