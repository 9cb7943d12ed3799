#pragma once
// The dialogs of the calculation commands, each run modally on a working
// copy of the range; on OK they give the command's request, on Cancel none.
// The "Set variables" buttons inside them edit the equation's values; the
// values confirmed with OK travel in the request, and the equation gets
// them when the command runs.

#include <QWidget>

#include <optional>

#include "engine/calc_range.h"
#include "workbench/requests.h"

class Equation;
class EqnParser;

std::optional<IntegrateRequest> ask_integration(QWidget* parent, Equation& eq, const CalcRange& range,
                                                EqnParser& parser);
/// The dialog's third field shows and edits the accuracy.
std::optional<RootRequest> ask_root(QWidget* parent, Equation& eq, const CalcRange& range, EqnParser& parser);
std::optional<DerivativeRequest> ask_derivative(QWidget* parent, const Equation& eq);
std::optional<SeriesRequest> ask_series(QWidget* parent, Equation& eq, EqnParser& parser);
/// `initial_y`: the value the last run on this equation started from.
std::optional<OdeRequest> ask_ode(QWidget* parent, Equation& eq, const CalcRange& range, EqnParser& parser,
                                  std::optional<double> initial_y);
