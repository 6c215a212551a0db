#pragma once
// Screen adaptation: whether the window leaves room for a bottom safe area (the notched
// phones), and layout constants drawn against the 375-point design width that scale with the
// real width. GUI thread.

class PZIphoneAdaptation
{
public:
    static bool isIPhoneX();
};

// A layout constant as interface files declared it. Marking it `adapterScreen` scales the
// constant by screen width / 375 at that moment, once per YES (a second YES scales again;
// NO restores nothing), exactly as the marked constraints did.
class PZLayoutConstraint
{
public:
    static constexpr double kDesignWidth = 375;

    explicit PZLayoutConstraint(double constant = 0) : m_constant(constant) {}
    double constant() const { return m_constant; }
    void setConstant(double constant) { m_constant = constant; }
    bool adapterScreen() const { return m_adapterScreen; }
    void setAdapterScreen(bool adapterScreen);

private:
    double m_constant = 0;
    bool m_adapterScreen = false;
};
