#pragma once
// A horizontal strip of image thumbnails (73 × 85 points each) with an add button behind them
// while there is room (fewer than `maxCount` images). Taps on a thumbnail, its delete mark and
// the add button are reported to the owner, which changes its list and sets `selectImages`
// again; the strip keeps no data of its own beyond what it shows. GUI thread; owned by its page.

#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QScrollArea;
class ECGSSelectImagesItem;

class ECGSSelectImages : public QWidget
{
    Q_OBJECT
public:
    explicit ECGSSelectImages(QWidget *parent = nullptr);

    QStringList selectImages() const { return m_selectImages; }
    void setSelectImages(const QStringList &images);
    qint64 maxCount = 6;

    std::function<void()> addButtonAction;
    std::function<void(qint64 index)> selectImagesSelectAction;
    std::function<void(qint64 index)> selectImagesDeleateAction;

    QPushButton *addButton() const { return m_addButton; }
    double addButtonWidthCon() const { return m_addWidth; }
    double addButtonLeftCon() const { return m_addLeft; }
    QScrollArea *scrollowView() const { return m_scroll; }
    QWidget *scrollContent() const { return m_content; }
    QList<ECGSSelectImagesItem *> items() const;

    void addButtonActionTapped();
    void upaddButton();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutStrip();

    QStringList m_selectImages;
    QPushButton *m_addButton = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    double m_addWidth = 55;
    double m_addLeft = 15;
};
