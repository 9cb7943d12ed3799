#pragma once

namespace zym {

// The texts the dialogs show: titles, captions and button labels. Each is
// written once, here.

namespace dialog_msg {

inline constexpr const char* DIFF_TITLE = "Differentiate variable";
inline constexpr const char* VARIABLE_LABEL = "Variable";
inline constexpr const char* OK_BUTTON = "OK";
inline constexpr const char* CANCEL_BUTTON = "Cancel";

}  // namespace dialog_msg

// Parameter dialogs: Set Variables, Integrate and Find Root, the ODE, the
// power series; and the progress dialog of long calculations.
namespace dialog_msg {

inline constexpr const char* ERROR_CAPTION = "Error!";
inline constexpr const char* SET_VAR_TITLE = "Set variable values";
inline constexpr const char* VALUE_LABEL = "Value";
inline constexpr const char* SET_VARIABLES_BUTTON = "Set\nVariables";
inline constexpr const char* FROM_LABEL = "From";
inline constexpr const char* TO_LABEL = "To";
inline constexpr const char* SOLVE_ODE_TITLE = "Solve ODE";
inline constexpr const char* X_VARIABLE_LABEL = "x variable";
inline constexpr const char* Y_VARIABLE_LABEL = "y variable";
inline constexpr const char* RANGE_LABEL = "Range";
// Integrate and Find Root share their dialog; Find Root names its fields so.
inline constexpr const char* INTEGRATE_TITLE = "Integrate numerically";
inline constexpr const char* ROOT_TITLE = "Find root";
inline constexpr const char* ROOT_RANGE = "Interval";
inline constexpr const char* ROOT_STEP = "Accuracy";
inline constexpr const char* STEP_SIZE_LABEL = "Step size";
inline constexpr const char* INITIAL_Y_LABEL = "Initial y value";
inline constexpr const char* INITIAL_Y_TEXT = "0";
inline constexpr const char* NO_VARIABLE_ENTRY = "NONE";
inline constexpr const char* POWER_SERIES_TITLE = "Power Series";
inline constexpr const char* TERMS_LABEL = "Number of terms";
inline constexpr const char* DEFAULT_TERMS_TEXT = "5";

// Validation messages, in the order the dialogs check them.
inline constexpr const char* BAD_FROM = "Not a valid from value";
inline constexpr const char* BAD_TO = "Not a valid to value";
inline constexpr const char* BAD_STEP = "Not a valid step size";
inline constexpr const char* BAD_INITIAL = "Not a valid initial value";
inline constexpr const char* FROM_NOT_BELOW_TO = "from value must be less than to value";
inline constexpr const char* STEP_NOT_POSITIVE = "step size must be positive";
inline constexpr const char* BAD_VALUE = "Not a valid value";
/// The message of a field named by its label: "Not a valid accuracy value".
inline constexpr const char* BAD_NAMED_VALUE = "Not a valid %1 value";
inline constexpr const char* NAMED_NOT_POSITIVE = "The %1 must be greater than 0.";

// Why a field's text was refused, shown under the message, then the form a
// field takes.
inline constexpr const char* CAUSE_EMPTY = "The field is empty.";
inline constexpr const char* CAUSE_DECIMAL_COMMA = "A comma is not a decimal point: use a point for decimals, as in 0.5.";
inline constexpr const char* CAUSE_VARIABLE = "%1 is a variable, and a field takes a constant.";
inline constexpr const char* CAUSE_EXPONENT =
    "%1 is read as a variable: the exponent's digits follow E at once, as in 1E-3.";
inline constexpr const char* FIELD_FORM =
    "A field takes a number or a constant expression, such as 0.5, 1E-3 (E for the exponent) or pi/4.";

// Progress of a long calculation.
inline constexpr const char* PROGRESS_STOPPING = "Stopping...";

}  // namespace dialog_msg

}  // namespace zym
