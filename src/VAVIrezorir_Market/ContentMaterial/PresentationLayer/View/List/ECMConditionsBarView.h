#pragma once
// The strip above the material list of the library's home page: a search field that takes no
// typing (a tap anywhere on it raises onClickSearchBtnBlock, whose owner opens the keyword
// search page), a sort button and a screening button. The bar keeps no condition of its own:
// the buttons' selected looks are what the owner last reported (sort list open, screening
// conditions in force). A block that is not set is skipped. GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QNButton;

class ECMConditionsBarView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMConditionsBarView(const QRect &frame = QRect(), QWidget *parent = nullptr);
    ~ECMConditionsBarView() override;

    QWidget *bgView() const { return m_bgView; }
    QLabel *searchIconView() const { return m_searchIcon; }
    QLineEdit *textField() const { return m_textField; }
    QNButton *sortBtn() const { return m_sortBtn; }
    QNButton *screeningBtn() const { return m_screeningBtn; }

    // Sort button back to its normal look.
    void resetSortBtnStatus();
    // Screening button selected exactly when `selected`.
    void resetScreeningBtnSelectStatus(bool selected);

    std::function<void(const QString &text)> onClickSearchBtnBlock;
    std::function<void()> onClickSortBtnBlock;
    std::function<void()> onClickScreeningBtnBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createUI();
    void defaultSettings();
    void layoutSubviews();
    QNButton *createBtnWithImage(const QString &image, const QString &selectImage, void (ECMConditionsBarView::*action)());
    void handleClickSearchButtonAction();
    void handleClickSortBtnAction();
    void handleClickScreeningBtnAction();

    QWidget *m_bgView = nullptr;
    QLabel *m_searchIcon = nullptr;
    QLineEdit *m_textField = nullptr;
    QNButton *m_sortBtn = nullptr;
    QNButton *m_screeningBtn = nullptr;
    bool m_pressedInField = false;
};
