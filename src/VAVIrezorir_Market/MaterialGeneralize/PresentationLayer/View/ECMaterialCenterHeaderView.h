#pragma once
// The search-and-filter band on top of every material list: a search area that takes no typing
// (a tap anywhere on it reports 1) and a round filter button (reports 0). The owner opens the
// search or filter page from callBackBlock; a block that is not set is skipped. The band is 50
// points high inside the 60-point header the lists give it. GUI thread; owned by its list.

#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QNButton;

class ECMaterialCenterHeaderView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FilterButtonTag = 460;
    static constexpr int SearchButtonTag = 461;

    explicit ECMaterialCenterHeaderView(QWidget *parent = nullptr);
    ~ECMaterialCenterHeaderView() override;

    QString placeholder() const { return m_placeholder; }
    // Stores the text and shows it in the search area.
    void setPlaceholder(const QString &placeholder);

    // 0: the filter button was tapped; 1: the search area was.
    std::function<void(int index)> callBackBlock;

    QWidget *bgView() const { return m_bgView; }
    QWidget *searchBgView() const { return m_searchBgView; }
    QLabel *searchImg() const { return m_searchImg; }
    QLabel *searchPlaceholder() const { return m_searchPlaceholder; }
    QNButton *searchBtn() const { return m_searchBtn; }
    QNButton *filterBtn() const { return m_filterBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createUI();
    void layoutSubviews();
    void callBackAction(QAbstractButton *sender);

    QString m_placeholder;
    QWidget *m_bgView = nullptr;
    QWidget *m_searchBgView = nullptr;
    QLabel *m_searchImg = nullptr;
    QLabel *m_searchPlaceholder = nullptr;
    QNButton *m_searchBtn = nullptr;
    QNButton *m_filterBtn = nullptr;
};
