#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QModelIndex;

namespace chooser {

// The suite's window: each lab with its icon, title and what it measures, chosen with the
// arrows or the mouse and started with Enter, a double click or Запустить; Escape closes
// the window. The programs are started from programFolder; the chooser closes once one is
// running, and says so in the window when one cannot be started. Below the list, the
// folder of the journals, with a button that opens it in the desktop's file manager, and
// the method guide of the chosen lab (its button, or F1), and one that starts the teachers'
// journal.
class ChooserWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ChooserWindow)

public:
    explicit ChooserWindow(const QDir& programFolder, QWidget* parent = nullptr);

private:
    QWidget* MakeHeader();
    QWidget* MakeBottomRow();
    void StartLab(const QModelIndex& index);
    // Starts the program of this name from the program folder, with these arguments, and
    // closes the chooser.
    void StartProgram(const QString& program, const QStringList& arguments = {});
    void OpenJournals();
    void ShowGuide();
    void ShowProblem(const QString& text);

    QDir m_programFolder;
    QListWidget* m_labs = nullptr;
    QLabel* m_problem = nullptr;
};

}  // namespace chooser
