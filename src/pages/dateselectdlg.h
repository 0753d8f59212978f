#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QPushButton;

// Date Selection (dialog 225): picks a month and a day with buttons. It holds
// a start and an end pair; the caller says which is edited, presets it, runs
// the dialog and reads the pair back after OK.
class CDateSelectDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 225;
    static constexpr int kFirstMonthButton = 1322;  // .. 1333
    static constexpr int kFirstDayButton = 1334;    // .. 1364

    // `loadString`: the interface language's texts by id; empty for English.
    explicit CDateSelectDlg(std::function<QString(int)> loadString = {}, QWidget* pParent = nullptr);

    int m_nStartMonth = 1;
    int m_nStartDay = 1;
    int m_nEndMonth = 1;
    int m_nEndDay = 1;
    int m_bEditStart = 1;
    int m_bKeep29 = 1;

    void OnInitDialog();
    // A click on month or day button `nId` (1322 .. 1364).
    void OnButton(int nId);
    void UpdateEnabling();

    QPushButton* Button(int nId) const;
    QPushButton* OkButton() const { return m_pOk; }

    int exec() override;

private:
    int& EditedMonth() { return m_bEditStart ? m_nStartMonth : m_nEndMonth; }
    int& EditedDay() { return m_bEditStart ? m_nStartDay : m_nEndDay; }

    std::array<QPushButton*, 43> m_buttons{};
    QPushButton* m_pOk = nullptr;
};
