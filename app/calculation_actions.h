#pragma once
// The main window's calculation commands: each runs its dialog on the
// current equation and hands the request to the workbench, which
// calculates, logs and returns the output pane's text or a new equation.

#include <QObject>
class QTextStream;

namespace zym {

class Math_Main;

class CalculationActions : public QObject {
    Q_OBJECT
public:
    explicit CalculationActions(Math_Main& window) : main(window) {}

public slots:
    void set_variables();
    void evaluate();
    void integrate();
    void find_root();
    void differentiate();
    void power_series();
    void ode();

private:
    Math_Main& main;
    /// Runs the Set Variables dialog on the current equation; the values it
    /// confirms become one step of the history.
    void run_set_variables(QTextStream* log);
};

}  // namespace zym
