#pragma once
// The option record of the program and the reader of the configuration file.
// The reader works on text alone (no window, no toolkit), so it can be tested
// and fuzzed directly; the main window applies its results.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tree/calc_range.h"

namespace zym {

/// The graph block of the settings, copied whole into graph dialogs and plots.
struct GraphSettings {
    double varmin = -1.0;
    double varmax = 1.0;
    double xmin = -1.0;
    double xmax = 1.0;
    double ymin = -1.0;
    double ymax = 1.0;
    bool cartesian = true;
    bool parametric = false;
    bool replot = false;
    bool auto_ = true;  ///< the view range follows the points ("auto" is a C++ keyword)
    double xtic = 0.0;
    double ytic = 0.0;
    double xgrid = -1.0;
    double ygrid = -1.0;

    friend bool operator==(const GraphSettings&, const GraphSettings&) = default;
};

/// Every option of the program; the built-in defaults are the initial values.
struct Settings {
    bool radians = true;
    bool scinot = false;
    int32_t sigfig = 8;
    CalcRange calc{-1.0, 1.0, 0.1, 0.001};
    GraphSettings graph;

    friend bool operator==(const Settings&, const Settings&) = default;
};

/// True when every real of the settings is a finite number. The
/// configuration reader refuses any other value, and a document holding one
/// is refused whole: NaN or an infinity in a range, a step or a tic spacing
/// makes every calculation and graph that reads it meaningless.
bool has_finite_reals(const Settings& s);

enum class PaperSize { A4, B5, Letter, Legal, Executive };
enum class PaperOrientation { Portrait, Landscape };

/// Printer settings of the configuration file; unset fields keep the
/// printer's own defaults.
struct PrinterConfig {
    std::optional<std::string> name;
    std::optional<std::string> program;
    std::optional<PaperSize> paper;
    std::optional<PaperOrientation> orientation;
    std::optional<std::string> output_file;
};

/// What the file system says about a name. The reader itself asks it
/// nothing; the caller answers from the real file system, a test from its
/// own table.
struct NameChecks {
    std::function<bool(const std::string& path)> folder_exists;
    /// A program found as a path (when the name holds a slash) or on PATH.
    std::function<bool(const std::string& name)> program_exists;
};

/// Files written when every value was read in lower case keep working: a
/// print file whose folder does not exist as typed while its lower-case
/// form does, and a print command whose program is found only in lower
/// case, are taken whole in lower case, as that reading took them.
void prefer_lower_case_names(PrinterConfig& printer, const NameChecks& checks);

/// Options that hold for the run: the configuration file gives their start
/// values, the Options menu toggles them, and documents do not store them.
struct RunOptions {
    /// The results of Differentiate pass through Simplify (key `simplify`).
    bool simplify_results = false;
    /// The desktop's shortcuts instead of the defined ones, until the user
    /// chooses in the Options menu (key `shortcuts`, `desktop` or `defined`).
    bool desktop_shortcuts = false;
    /// The desktop's font instead of the defined 12-point bold one (key
    /// `font`, `desktop` or `defined`), until the user chooses.
    bool desktop_font = false;
};

/// What reading a configuration text gives.
struct ConfigResult {
    Settings settings;      ///< built-in defaults with the file's valid values
    PrinterConfig printer;
    RunOptions run;
    /// The window's language (key `language`): "en" forces English, another
    /// code ("de") that language; empty follows the desktop's languages.
    std::string language;
    std::string messages;   ///< the lines for standard output, in file order
    bool has_errors = false;
};

/// The most bytes of a configuration text that are read: a real file holds a
/// few hundred bytes, but a device such as /dev/zero could be named. The
/// whole lines within the limit are read and the rest is reported and ignored.
inline constexpr std::size_t CONFIG_READ_LIMIT = 1 << 20;

/// Reads a configuration text. Never fails: every fault becomes a message.
ConfigResult read_config_text(std::string_view text);

}  // namespace zym
