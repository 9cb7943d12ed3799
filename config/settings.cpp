#include "config/settings.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <type_traits>

#include "config/config_texts.h"
#include "engine/print/number_format.h"

namespace zym {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

/// The text with its ASCII letters in lower case. Keys and words are plain
/// ASCII, so other bytes are left as they are and the length stays.
std::string lower_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower_ascii(c);
    return out;
}

/// The line with white space removed at both ends and every inner run of
/// white space turned into one blank; letters keep their case, so a file
/// name or a program is used as it was typed.
std::string simplified(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    bool pending_blank = false;
    for (char c : line) {
        if (is_blank(c)) {
            pending_blank = !out.empty();
            continue;
        }
        if (pending_blank) out += ' ';
        pending_blank = false;
        out += c;
    }
    return out;
}

/// The number text without the blanks before it and without a plus sign,
/// which the C library's notation allows but std::from_chars does not.
std::string_view number_text(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    if (v.size() > 1 && v[0] == '+' && v[1] != '-' && v[1] != '+') v.remove_prefix(1);
    return v;
}

/// A whole number, or a finite real: infinities and NaN would make every
/// later range check and calculation meaningless, so they are refused like
/// any other bad text.
template <typename Number>
bool parse_number(std::string_view v, Number& out) {
    v = number_text(v);
    if (v.empty()) return false;
    Number n{};
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return false;
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(n)) return false;
    out = n;
    return true;
}

bool set_flag(bool& field, std::string_view v) {
    int32_t n = 0;
    if (!parse_number(v, n) || (n != 0 && n != 1)) return false;
    field = (n == 1);
    return true;
}

bool set_sigfig(int32_t& field, std::string_view v) {
    int32_t n = 0;
    if (!parse_number(v, n) || !is_valid_sig_figs(n)) return false;
    field = n;
    return true;
}

enum class Allowed { Any, Positive, NonNegative };

bool set_real(double& field, std::string_view v, Allowed allowed = Allowed::Any) {
    double d = 0.0;
    if (!parse_number(v, d)) return false;
    if (allowed == Allowed::Positive && !(d > 0.0)) return false;
    if (allowed == Allowed::NonNegative && !(d >= 0.0)) return false;
    field = d;
    return true;
}

/// True for the bytes that no printer name, program or file name holds: the
/// ASCII control characters (white space is already one blank here) and DEL.
bool is_control_byte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

/// A name passed on to the printer: a NUL would cut it short there and other
/// control bytes would reach the print program, so both are refused.
bool set_text(std::optional<std::string>& field, std::string_view v) {
    for (char c : v)
        if (is_control_byte(c)) return false;
    field = std::string(v);
    return true;
}

bool set_paper(std::optional<PaperSize>& field, std::string_view v) {
    struct Word { std::string_view text; PaperSize size; };
    static constexpr Word WORDS[] = {
        {"a4", PaperSize::A4},       {"b5", PaperSize::B5},
        {"letter", PaperSize::Letter}, {"legal", PaperSize::Legal},
        {"executive", PaperSize::Executive},
    };
    const std::string word = lower_case(v);
    for (const Word& w : WORDS) {
        if (word == w.text) {
            field = w.size;
            return true;
        }
    }
    return false;
}

bool set_orientation(std::optional<PaperOrientation>& field, std::string_view v) {
    const std::string word = lower_case(v);
    if (word == "portrait") field = PaperOrientation::Portrait;
    else if (word == "landscape") field = PaperOrientation::Landscape;
    else return false;
    return true;
}

/// A language code as locales spell it: two or three letters, then
/// optionally "_" and a country's two letters ("de", "de_AT").
bool set_language(std::string& field, std::string_view v) {
    const auto letters = [](std::string_view part, std::size_t low, std::size_t high) {
        if (part.size() < low || part.size() > high) return false;
        for (const char c : part)
            if (!std::isalpha(static_cast<unsigned char>(c))) return false;
        return true;
    };
    const std::size_t bar = v.find('_');
    const std::string_view main = v.substr(0, bar);
    if (!letters(main, 2, 3)) return false;
    if (bar != std::string_view::npos && !letters(v.substr(bar + 1), 2, 2)) return false;
    std::string code(v);
    for (std::size_t i = 0; i < code.size(); ++i) {
        const auto c = static_cast<unsigned char>(code[i]);
        code[i] = static_cast<char>(i < main.size() ? std::tolower(c) : std::toupper(c));
    }
    field = code;
    return true;
}

/// A choice between the desktop's way and the defined one.
bool set_desktop_choice(bool& field, std::string_view v) {
    const std::string word = lower_case(v);
    if (word == "desktop") field = true;
    else if (word == "defined") field = false;
    else return false;
    return true;
}

using Apply = bool (*)(ConfigResult&, std::string_view);

struct Key {
    std::string_view name;
    Apply apply;
};

// The order is the matching order: the first key the line begins with wins.
const Key KEYS[] = {
    {"radians", [](ConfigResult& r, std::string_view v) { return set_flag(r.settings.radians, v); }},
    {"scinot", [](ConfigResult& r, std::string_view v) { return set_flag(r.settings.scinot, v); }},
    {"sigfig", [](ConfigResult& r, std::string_view v) { return set_sigfig(r.settings.sigfig, v); }},
    {"from", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.calc.from, v); }},
    {"to", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.calc.to, v); }},
    {"step", [](ConfigResult& r, std::string_view v) {
         return set_real(r.settings.calc.step, v, Allowed::Positive); }},
    {"acc", [](ConfigResult& r, std::string_view v) {
         return set_real(r.settings.calc.acc, v, Allowed::Positive); }},
    {"varmin", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.varmin, v); }},
    {"varmax", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.varmax, v); }},
    {"xmin", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.xmin, v); }},
    {"xmax", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.xmax, v); }},
    {"ymin", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.ymin, v); }},
    {"ymax", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.ymax, v); }},
    {"cartesian", [](ConfigResult& r, std::string_view v) { return set_flag(r.settings.graph.cartesian, v); }},
    {"parametric", [](ConfigResult& r, std::string_view v) { return set_flag(r.settings.graph.parametric, v); }},
    {"replot", [](ConfigResult& r, std::string_view v) { return set_flag(r.settings.graph.replot, v); }},
    {"auto", [](ConfigResult& r, std::string_view v) { return set_flag(r.settings.graph.auto_, v); }},
    {"xtic", [](ConfigResult& r, std::string_view v) {
         return set_real(r.settings.graph.xtic, v, Allowed::NonNegative); }},
    {"ytic", [](ConfigResult& r, std::string_view v) {
         return set_real(r.settings.graph.ytic, v, Allowed::NonNegative); }},
    {"xgrid", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.xgrid, v); }},
    {"ygrid", [](ConfigResult& r, std::string_view v) { return set_real(r.settings.graph.ygrid, v); }},
    {"printer", [](ConfigResult& r, std::string_view v) { return set_text(r.printer.name, v); }},
    {"printcmd", [](ConfigResult& r, std::string_view v) { return set_text(r.printer.program, v); }},
    {"paper", [](ConfigResult& r, std::string_view v) { return set_paper(r.printer.paper, v); }},
    {"orientation", [](ConfigResult& r, std::string_view v) {
         return set_orientation(r.printer.orientation, v); }},
    {"printfile", [](ConfigResult& r, std::string_view v) { return set_text(r.printer.output_file, v); }},
    {"simplify", [](ConfigResult& r, std::string_view v) { return set_flag(r.run.simplify_results, v); }},
    {"shortcuts", [](ConfigResult& r, std::string_view v) { return set_desktop_choice(r.run.desktop_shortcuts, v); }},
    {"font", [](ConfigResult& r, std::string_view v) { return set_desktop_choice(r.run.desktop_font, v); }},
    {"language", [](ConfigResult& r, std::string_view v) { return set_language(r.language, v); }},
};

const Key* matching_key(std::string_view copy) {
    for (const Key& key : KEYS)
        if (copy.substr(0, key.name.size()) == key.name) return &key;
    return nullptr;
}

void report(ConfigResult& result, const char* message, std::string_view line) {
    result.messages += message;
    result.messages += line;
    result.messages += '\n';
    result.has_errors = true;
}

void read_line(ConfigResult& result, std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string copy = simplified(line);
    if (copy.empty() || copy.front() == '#') return;

    // Keys are matched without regard to case; the value keeps its case.
    const Key* key = matching_key(lower_case(copy));
    if (key == nullptr) {
        report(result, config_msg::CONFIG_UNKNOWN_KEY, line);
        return;
    }
    // The key and one separator character of any kind ("=", ":", a blank).
    const std::size_t skip = key->name.size() + 1;
    const std::string_view value =
        copy.size() > skip ? std::string_view(copy).substr(skip) : std::string_view();
    if (value.empty()) {
        report(result, config_msg::CONFIG_NO_VALUE, line);
        return;
    }
    if (!key->apply(result, value)) report(result, config_msg::CONFIG_BAD_VALUE, line);
}

/// Resets both ends of an inverted range; equal ends are a valid range.
void check_range(ConfigResult& result, double& low, double& high, const char* message) {
    if (low > high) {
        low = -1.0;
        high = 1.0;
        result.messages += message;
        result.has_errors = true;
    }
}

}  // namespace

bool has_finite_reals(const Settings& s) {
    const GraphSettings& g = s.graph;
    const double reals[] = {s.calc.from, s.calc.to, s.calc.step, s.calc.acc, g.varmin, g.varmax, g.xmin,
                            g.xmax,      g.ymin,    g.ymax,      g.xtic,     g.ytic,   g.xgrid,  g.ygrid};
    for (const double r : reals)
        if (!std::isfinite(r)) return false;
    return true;
}

namespace {

/// The folder part of a file name: up to its last slash ("/" for a file at
/// the root), or none for a name in the working folder.
std::optional<std::string> folder_of(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

/// The program of a print command: its first word.
std::string program_of(const std::string& command) { return command.substr(0, command.find(' ')); }

/// Turns the value to lower case when `part` of it is missing as typed but
/// found in lower case.
void lower_when_only_lower_exists(std::optional<std::string>& value, const std::string& part,
                                  const std::function<bool(const std::string&)>& exists) {
    const std::string lower = lower_case(part);
    if (lower == part || exists(part) || !exists(lower)) return;
    value = lower_case(*value);
}

}  // namespace

void prefer_lower_case_names(PrinterConfig& printer, const NameChecks& checks) {
    if (printer.output_file)
        if (const std::optional<std::string> folder = folder_of(*printer.output_file))
            lower_when_only_lower_exists(printer.output_file, *folder, checks.folder_exists);
    if (printer.program)
        lower_when_only_lower_exists(printer.program, program_of(*printer.program), checks.program_exists);
}

ConfigResult read_config_text(std::string_view text) {
    ConfigResult result;
    // Editors that save UTF-8 may put a byte-order mark before the first
    // line; it is no part of the first key.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) text.remove_prefix(BYTE_ORDER_MARK.size());
    bool too_long = false;
    if (text.size() > CONFIG_READ_LIMIT) {
        // Only whole lines are read, so a cut line cannot give a wrong value.
        const std::size_t last_newline = text.rfind('\n', CONFIG_READ_LIMIT - 1);
        text = text.substr(0, last_newline == std::string_view::npos ? 0 : last_newline + 1);
        too_long = true;
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        read_line(result, text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (too_long) {
        result.messages += config_msg::CONFIG_TOO_LONG;
        result.has_errors = true;
    }
    Settings& s = result.settings;
    check_range(result, s.calc.from, s.calc.to, config_msg::CONFIG_FROM_TO);
    check_range(result, s.graph.xmin, s.graph.xmax, config_msg::CONFIG_XMIN_XMAX);
    check_range(result, s.graph.ymin, s.graph.ymax, config_msg::CONFIG_YMIN_YMAX);
    return result;
}

}  // namespace zym
