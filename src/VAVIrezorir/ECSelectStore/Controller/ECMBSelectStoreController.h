#pragma once
// The store picker as a bottom sheet: a white panel 7/10 of the screen tall with the header
// ECMPSelectStoreHeaderView over a fresh ECPVSelectStoreController, which loads its first page as
// soon as the sheet is built. A store chosen closes the sheet and then hands the name to
// SelectedStoreBlock; the close button, leaving without a store and the mask close it without a
// word. It comes in with the cross-dissolve, its panel in place (a panel slid out by an earlier
// close slides back up), and goes with the cross-dissolve while the panel slides down. A new sheet for every opening; presented over the key window's root page. GUI thread;
// deleted after its close when nobody parented it.

#include "CTMediator.h"
#include "ECModalPresentationViewController.h"

#include <QPointer>

class ECMPSelectStoreHeaderView;
class ECPVSelectStoreController;

class ECMBSelectStoreController : public ECModalPresentationViewController
{
    Q_OBJECT
    // Openers of another feature set it by name.
    Q_PROPERTY(CTMediatorBlock selectedStoreBlock READ SelectedStoreBlock WRITE setSelectedStoreBlock)
public:
    Q_INVOKABLE explicit ECMBSelectStoreController(QWidget *parent = nullptr);
    ~ECMBSelectStoreController() override;

    CTMediatorBlock SelectedStoreBlock() const { return m_selectedStoreBlock; }
    void setSelectedStoreBlock(CTMediatorBlock block) { m_selectedStoreBlock = std::move(block); }

    ECPVSelectStoreController *storeController();
    ECMPSelectStoreHeaderView *tableViewHeader();
    QWidget *bgView();

    Q_INVOKABLE void show() override;
    // How far the panel stands below its place (0 in place; its height when slid out).
    double panelShift() const { return m_shift; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int panelHeight() const;
    void layoutPanel();
    void slidePanelTo(double shift);

    CTMediatorBlock m_selectedStoreBlock;
    QPointer<ECPVSelectStoreController> m_storeController;
    QPointer<ECMPSelectStoreHeaderView> m_tableViewHeader;
    QPointer<QWidget> m_bgView;
    double m_shift = 0;
    int m_slide = 0; // the latest slide
};
