#pragma once
// The stock-change bottom pop-up: the caller sets the current stock, the starting mode and the
// callback, shows it, and receives (mode, count) once when the user taps done; the pop-up then
// closes. Closing by the dimmed area or dismiss() reports nothing. Each showing starts with an
// empty, focused field, so one object may be shown again. It follows the on-screen keyboard
// where there is one. It does not talk to the server. GUI thread; owned by its creator.

#include "ECBasePopViewController.h"

#include <QPointer>
#include <functional>
#include <memory>

class ECUpdateInventoryIncrementVC;
class ECUpdateInventoryView;

class ECUpdateInventoryVC : public ECBasePopViewController
{
    Q_OBJECT
public:
    explicit ECUpdateInventoryVC(QWidget *parent = nullptr);
    ~ECUpdateInventoryVC() override;

    std::function<void(bool increase, qint64 count)> onClickDoneBlock;
    qint64 inventoryCount() const { return m_inventoryCount; }
    void setInventoryCount(qint64 count);
    bool isIncrease() const { return m_increase; }
    void setIncrease(bool increase);

    ECUpdateInventoryView *styleView();
    ECUpdateInventoryIncrementVC *incrementVC() const { return m_incrementVC; }

    void show() override;
    void showFromParentVC(QWidget *parentVC) override;
    void showFromParentView(QWidget *parentView) override;

protected:
    void viewDidLoad() override;

private:
    void createUI();
    void addNoticeForKeyboard();
    void focusEmptyField();
    void keyboardChanged();

    qint64 m_inventoryCount = 0;
    bool m_increase = false;
    ECUpdateInventoryView *m_styleView = nullptr;
    QPointer<ECUpdateInventoryIncrementVC> m_incrementVC;
};
