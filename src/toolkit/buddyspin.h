#pragma once

#include <QWidget>

class QLineEdit;

// Up and down arrows beside an edit, their buddy. A step, an arrow click or
// Up or Down while the focus is in the buddy, writes the buddy's number plus
// or minus one, kept within the range (the minimum when the text is no
// number), unless the owner takes the steps itself (decimal values); either
// way the step is reported. Arrows without a buddy only report their clicks.
class CBuddySpin : public QWidget {
    Q_OBJECT
public:
    // pBuddy null: no buddy. nButtonHeight 0: the arrows share the spin's height.
    CBuddySpin(QLineEdit* pBuddy, QWidget* pParent, int nButtonHeight = 0);

    void SetRange(int nMin, int nMax);
    int Minimum() const { return m_nMin; }
    int Maximum() const { return m_nMax; }
    // Whether a step writes the buddy's text (the default).
    void SetWritesBuddy(bool bWrites) { m_bWritesBuddy = bWrites; }
    QLineEdit* Buddy() const { return m_pBuddy; }
    void Step(int nDelta);

signals:
    // A step was taken (and the buddy's text written, when the spin writes it).
    void stepped(int nDelta);

protected:
    // Up and Down in the buddy, while the arrows are shown and enabled.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QLineEdit* m_pBuddy;
    int m_nMin = 0;
    int m_nMax = 100;
    bool m_bWritesBuddy = true;
};
