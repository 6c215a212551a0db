#pragma once
// The catalogue of data management: every figure by group, three tiles to a row under the
// group's title; a tile's add mark asks to follow the figure. Draws from the view model's list,
// so a redraw shows the current marks. GUI thread; owned by the page.

#include "ECGuideWorkBenchDMModel.h"

#include <QList>
#include <QScrollArea>

#include <functional>

class ECGuideDataMangerCell;
class QLabel;

class ECGuideUserAllDataChildController : public QScrollArea
{
    Q_OBJECT
public:
    explicit ECGuideUserAllDataChildController(QWidget *parent = nullptr);

    void setDataSource(const QList<ECGuideWorkBenchDMGroup> *groups);
    void reloadData();
    void setTouchItemActionBlock(std::function<void(const ECGuideWorkBenchDMItemPtr &)> block)
    {
        m_touchItemActionBlock = std::move(block);
    }
    QList<ECGuideDataMangerCell *> tiles() const { return m_tiles; }
    QList<QLabel *> headers() const { return m_headers; }

private:
    const QList<ECGuideWorkBenchDMGroup> *m_groups = nullptr;
    QWidget *m_content = nullptr;
    QList<ECGuideDataMangerCell *> m_tiles;
    QList<QLabel *> m_headers;
    std::function<void(const ECGuideWorkBenchDMItemPtr &)> m_touchItemActionBlock;
};
