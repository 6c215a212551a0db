#pragma once
// One figure tile of data management: the figure's name and a mark. A followed tile's mark is a
// close mark that always reports; a catalogue tile's mark is an add mark, or a selected mark that
// ignores taps (the figure is followed already, its title dimmed). GUI thread.

#include "ECGuideWorkBenchDMModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGuideDataMangerCell : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideDataMangerCell(bool isEdit, const QSize &size, QWidget *parent = nullptr);

    bool isEdit() const { return m_isEdit; }
    void setInfoModel(const ECGuideWorkBenchDMItemPtr &item);
    const ECGuideWorkBenchDMItemPtr &infoModel() const { return m_infoModel; }
    void setItemBtnActionBlock(std::function<void(const ECGuideWorkBenchDMItemPtr &)> block)
    {
        m_itemBtnActionBlock = std::move(block);
    }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *actionBtn() const { return m_actionBtn; }
    double titleOpacity() const { return m_titleOpacity; }

private:
    void actionClick();

    bool m_isEdit = false;
    ECGuideWorkBenchDMItemPtr m_infoModel;
    std::function<void(const ECGuideWorkBenchDMItemPtr &)> m_itemBtnActionBlock;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_actionBtn = nullptr;
    double m_titleOpacity = 1.0;
};
