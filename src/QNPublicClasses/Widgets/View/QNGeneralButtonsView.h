#pragma once
// The row of operation buttons at the foot of detail pages, list cells and forms. A page hands
// over one model per button and gets one callback per tap with an index and the tapped model.
// Buttons are laid out from the right; a compact bar (style non-zero) shows at most four and
// turns the fourth into "更多", which opens the rest in a floating list (QNMorePopView). The
// bar can dock itself at the bottom of a page above the home-indicator area.
//
// The index handed to `actionBlock` is always count − 1 − p for the tapped model's stored
// position p, overflow rows included, so a page turns it back into its own position the same
// way for any number of buttons. GUI thread; a child of the page (or of its docking
// background) that builds its buttons once, at creation.

#include "QNButton.h"
#include "QNGeneralButtonsModel.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// A bar button: a plain button with the layer look the bar gives it (rounded corners, border,
// background colour or image).
class QNGeneralButtonsViewButton : public QNButton
{
    Q_OBJECT
public:
    explicit QNGeneralButtonsViewButton(QWidget *parent = nullptr) : QNButton(parent) {}

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius) { m_cornerRadius = radius; update(); }
    double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width) { m_borderWidth = width; update(); }
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color) { m_borderColor = color; update(); }
    // The layer's plain colour, drawn under the state's background image.
    QColor layerBackgroundColor() const { return m_backgroundColor; }
    void setLayerBackgroundColor(const QColor &color) { m_backgroundColor = color; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    QColor m_borderColor;
    QColor m_backgroundColor;
};

class QNGeneralButtonsView : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(qint64 index, const QNGeneralButtonsModel &model)>;
    static constexpr int kTagBase = 100;

    QNGeneralButtonsView(const QRect &frame, qint64 buttonsViewStyle, const QList<QNGeneralButtonsModel> &buttonsModels,
                         QWidget *parent = nullptr);
    static QNGeneralButtonsView *buttonsViewWithFrame(const QRect &frame, qint64 buttonsViewStyle,
                                                      const QList<QNGeneralButtonsModel> &buttonsModels);

    qint64 buttonsViewStyle() const { return m_style; }
    // The stored list (reversed in style 0). Replacing it does not rebuild the buttons.
    QList<QNGeneralButtonsModel> buttonsModels() const { return m_models; }
    void setButtonsModels(const QList<QNGeneralButtonsModel> &models) { m_models = models; }

    ActionBlock actionBlock() const { return m_actionBlock; }
    void setActionBlock(ActionBlock block) { m_actionBlock = std::move(block); }

    double viewHeight() const { return m_viewHeight; }
    QWidget *bgView() const { return m_bgView; }
    QWidget *topLine() const { return m_topLine; }

    QColor popCellTextColor() const { return m_popCellTextColor; }
    void setPopCellTextColor(const QColor &color) { m_popCellTextColor = color; }

    // Location 0 docks the bar at the bottom of `view` (and sets viewHeight); any other
    // location only adds the bar to `view`. An invalid colour keeps the bar's white.
    void addSuperView(QWidget *view);
    void addSuperView(QWidget *view, qint64 location, const QColor &bgColor);

    // None for a position outside the stored list or without a button.
    QNGeneralButtonsViewButton *getButtonWithIndex(qint64 index) const;
    QNGeneralButtonsViewButton *getButtonWithoperationType(const QString &operationType) const;
    // Sets the type of the button's model and applies its look at once.
    void setBtn(QAbstractButton *button, qint64 type);
    void setIsHideTopLine(bool hide);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renderUI();
    QNGeneralButtonsViewButton *creatButtonWithTitle(const QString &title, const QString &selectedTitle,
                                                     double cornerRadius, int tag, const std::optional<QFont> &font);
    void setGeneralButtonType(const QNGeneralButtonsModel &model, QNGeneralButtonsViewButton *button);
    void setupButtonBackgroudColor(QNGeneralButtonsViewButton *button);
    void layoutButtons();
    void layoutDock();
    void click(QNGeneralButtonsViewButton *button);
    void moreAction(QNGeneralButtonsViewButton *button);
    void forward(qint64 storedPosition);
    double buttonWidth() const;

    qint64 m_style = 0;
    QList<QNGeneralButtonsModel> m_models;
    QList<QNGeneralButtonsViewButton *> m_buttons; // by position, as built
    ActionBlock m_actionBlock;
    double m_viewHeight = 0;
    QPointer<QWidget> m_bgView;
    QPointer<QWidget> m_dockHost;
    QWidget *m_topLine = nullptr;
    QColor m_popCellTextColor;
};
