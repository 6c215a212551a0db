#pragma once
// The ship-quantity popup "编辑发货数量": the units still to ship, a number field, a red error
// text when the number exceeds them, "取消" and "保存". The quantity rule runs on every change
// of the text; save hands the number to deliveryCountBlock, cancel calls cancelBlock. Its height
// follows its content (27 points more while the error shows). GUI thread; owned by the editor's
// dim layer, dropped at every close.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVariantAnimation;

class ECEditSendGoodNumView : public QWidget
{
    Q_OBJECT
public:
    explicit ECEditSendGoodNumView(qint64 maxCount, QWidget *parent = nullptr);
    static ECEditSendGoodNumView *initWithGoodsNum(qint64 maxCount, QWidget *parent = nullptr)
    {
        return new ECEditSendGoodNumView(maxCount, parent);
    }

    qint64 maxCount() const { return m_maxCount; }
    qint64 deliveryNumn() const { return m_deliveryNumn; }
    // Writes the number's decimal text into the field (the rule does not run for it).
    void setDeliveryNumn(qint64 number);
    void setDeliveryCountBlock(std::function<void(qint64)> block) { m_deliveryCountBlock = std::move(block); }
    void setCancelBlock(std::function<void()> block) { m_cancelBlock = std::move(block); }

    // The height the content needs now.
    int contentHeight() const;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *goodsNumLabel() const { return m_goodsNumLabel; }
    QWidget *textBgView() const { return m_textBgView; }
    QLineEdit *goodsNumTextField() const { return m_goodsNumTextField; }
    QLabel *desLabel() const { return m_desLabel; }
    QWidget *lineView() const { return m_lineView; }
    QLabel *errorLabel() const { return m_errorLabel; }
    QPushButton *cannalBtn() const { return m_cannalBtn; }
    QPushButton *sureBtn() const { return m_sureBtn; }

Q_SIGNALS:
    void contentHeightChanged(int height);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void textChanged(const QString &text);
    void sureAction();
    void cancelAction();
    void layoutViews();
    void setButtonsTop(double top, bool animated);
    void updateSureLook();

    qint64 m_maxCount = 0;
    qint64 m_deliveryNumn = 0;
    std::function<void(qint64)> m_deliveryCountBlock;
    std::function<void()> m_cancelBlock;
    double m_buttonsTop = 23; // below the input box
    QVariantAnimation *m_animation = nullptr;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_goodsNumLabel = nullptr;
    QWidget *m_textBgView = nullptr;
    QLineEdit *m_goodsNumTextField = nullptr;
    QLabel *m_desLabel = nullptr;
    QWidget *m_lineView = nullptr;
    QLabel *m_errorLabel = nullptr;
    QPushButton *m_cannalBtn = nullptr;
    QPushButton *m_sureBtn = nullptr;
};
