#pragma once

#include "document/translated_text.h"

namespace zym {

// The texts the dialogs show: titles, captions and button labels. Each is
// written once, here.
// Texts marked TRANSLATABLE are shown in the window's language (text(),
// document/translated_text.h); a new one needs its German entry in
// translations/zym_de.ts (see translations/README.md).

namespace dialog_msg {

inline constexpr TranslatableText DIFF_TITLE = TRANSLATABLE("dialog_msg", "Differentiate variable");
inline constexpr TranslatableText VARIABLE_LABEL = TRANSLATABLE("dialog_msg", "Variable");
inline constexpr TranslatableText OK_BUTTON = TRANSLATABLE("dialog_msg", "OK");
inline constexpr TranslatableText CANCEL_BUTTON = TRANSLATABLE("dialog_msg", "Cancel");

}  // namespace dialog_msg

// Parameter dialogs: Set Variables, Integrate and Find Root, the ODE, the
// power series; and the progress dialog of long calculations.
namespace dialog_msg {

inline constexpr TranslatableText ERROR_CAPTION = TRANSLATABLE("dialog_msg", "Error!");
inline constexpr TranslatableText SET_VAR_TITLE = TRANSLATABLE("dialog_msg", "Set variable values");
inline constexpr TranslatableText VALUE_LABEL = TRANSLATABLE("dialog_msg", "Value");
inline constexpr TranslatableText SET_VARIABLES_BUTTON = TRANSLATABLE("dialog_msg", "Set\nVariables");
inline constexpr TranslatableText FROM_LABEL = TRANSLATABLE("dialog_msg", "From");
inline constexpr TranslatableText TO_LABEL = TRANSLATABLE("dialog_msg", "To");
inline constexpr TranslatableText SOLVE_ODE_TITLE = TRANSLATABLE("dialog_msg", "Solve ODE");
inline constexpr TranslatableText X_VARIABLE_LABEL = TRANSLATABLE("dialog_msg", "x variable");
inline constexpr TranslatableText Y_VARIABLE_LABEL = TRANSLATABLE("dialog_msg", "y variable");
inline constexpr TranslatableText RANGE_LABEL = TRANSLATABLE("dialog_msg", "Range");
// Integrate and Find Root share their dialog; Find Root names its fields so.
inline constexpr TranslatableText INTEGRATE_TITLE = TRANSLATABLE("dialog_msg", "Integrate numerically");
inline constexpr TranslatableText ROOT_TITLE = TRANSLATABLE("dialog_msg", "Find root");
inline constexpr TranslatableText ROOT_RANGE = TRANSLATABLE("dialog_msg", "Interval");
inline constexpr TranslatableText ROOT_STEP = TRANSLATABLE("dialog_msg", "Accuracy");
inline constexpr TranslatableText STEP_SIZE_LABEL = TRANSLATABLE("dialog_msg", "Step size");
/// STEP_SIZE_LABEL and ROOT_STEP inside a sentence.
inline constexpr TranslatableText STEP_SIZE_NAME = TRANSLATABLE("dialog_msg", "step size");
inline constexpr TranslatableText ROOT_STEP_NAME = TRANSLATABLE("dialog_msg", "accuracy");
inline constexpr TranslatableText INITIAL_Y_LABEL = TRANSLATABLE("dialog_msg", "Initial y value");
inline constexpr const char* INITIAL_Y_TEXT = "0";
inline constexpr TranslatableText NO_VARIABLE_ENTRY = TRANSLATABLE("dialog_msg", "NONE");
inline constexpr TranslatableText POWER_SERIES_TITLE = TRANSLATABLE("dialog_msg", "Power Series");
inline constexpr TranslatableText TERMS_LABEL = TRANSLATABLE("dialog_msg", "Number of terms");
inline constexpr const char* DEFAULT_TERMS_TEXT = "5";

// Validation messages, in the order the dialogs check them.
inline constexpr TranslatableText BAD_FROM = TRANSLATABLE("dialog_msg", "Not a valid from value");
inline constexpr TranslatableText BAD_TO = TRANSLATABLE("dialog_msg", "Not a valid to value");
inline constexpr TranslatableText BAD_STEP = TRANSLATABLE("dialog_msg", "Not a valid step size");
inline constexpr TranslatableText BAD_INITIAL = TRANSLATABLE("dialog_msg", "Not a valid initial value");
inline constexpr TranslatableText FROM_NOT_BELOW_TO =
    TRANSLATABLE("dialog_msg", "from value must be less than to value");
inline constexpr TranslatableText STEP_NOT_POSITIVE = TRANSLATABLE("dialog_msg", "step size must be positive");
inline constexpr TranslatableText BAD_VALUE = TRANSLATABLE("dialog_msg", "Not a valid value");
/// The message of a field named by its label: "Not a valid accuracy value".
/// The label reads so inside a sentence (lower case in English, as written
/// in German): STEP_SIZE_NAME, ROOT_STEP_NAME.
inline constexpr TranslatableText BAD_NAMED_VALUE = TRANSLATABLE("dialog_msg", "Not a valid %1 value");
inline constexpr TranslatableText NAMED_NOT_POSITIVE = TRANSLATABLE("dialog_msg", "The %1 must be greater than 0.");

// Why a field's text was refused, shown under the message, then the form a
// field takes.
inline constexpr TranslatableText CAUSE_EMPTY = TRANSLATABLE("dialog_msg", "The field is empty.");
inline constexpr TranslatableText CAUSE_DECIMAL_COMMA =
    TRANSLATABLE("dialog_msg", "A comma is not a decimal point: use a point for decimals, as in 0.5.");
inline constexpr TranslatableText CAUSE_VARIABLE =
    TRANSLATABLE("dialog_msg", "%1 is a variable, and a field takes a constant.");
inline constexpr TranslatableText CAUSE_EXPONENT =
    TRANSLATABLE("dialog_msg", "%1 is read as a variable: the exponent's digits follow E at once, as in 1E-3.");
inline constexpr TranslatableText FIELD_FORM =
    TRANSLATABLE("dialog_msg", "A field takes a number or a constant expression, such as 0.5, 1E-3 (E for the exponent) or pi/4.");

// Progress of a long calculation.
inline constexpr TranslatableText PROGRESS_STOPPING = TRANSLATABLE("dialog_msg", "Stopping...");

}  // namespace dialog_msg

}  // namespace zym
