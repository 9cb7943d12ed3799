#include "document/document_reader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "document/document_layout.h"
#include "document/document_texts.h"
#include "engine/parse/definitions.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/tree/listing_capture.h"
#include "engine/print/number_format.h"

namespace zym {

namespace {

/// Thrown inside the reader for any fault that makes the file unreadable:
/// damage, or a bound passed.
struct ReadError {
    int status = DOCUMENT_READ_ERROR;
};

/// Reads the layout's values (big-endian 32-bit integers, 8-byte IEEE
/// doubles, one-byte flags) and knows how many bytes are left, so that no
/// length or count read from the file makes it read or allocate past the
/// end. The count is taken from the device once and kept as the values are
/// read: asking a file for it costs a system call. The bytes come from the
/// device in large pieces: a document holds millions of small values.
class Reader {
public:
    explicit Reader(QIODevice& device) : device_(device), remaining_(device.bytesAvailable()) {}

    qint64 remaining() const { return remaining_; }

    void need(qint64 bytes) const {
        if (bytes < 0 || bytes > remaining()) throw ReadError{};
    }
    qint32 int32() { return static_cast<qint32>(static_cast<uint32_t>(big_endian(4))); }
    double real() { return std::bit_cast<double>(big_endian(8)); }
    /// One byte, any non-zero byte as true.
    bool flag() { return *take(1) != 0; }
    /// Reads size bytes into `bytes`.
    void raw(std::string& bytes, qint64 size) {
        need(size);
        bytes.resize(static_cast<size_t>(size));
        const auto buffered = std::min(static_cast<size_t>(size), end_ - at_);
        std::memcpy(bytes.data(), buffer_.data() + at_, buffered);
        at_ += buffered;
        // The rest of a long text goes straight from the device.
        for (qint64 done = static_cast<qint64>(buffered); done < size;) {
            const qint64 n = device_.read(bytes.data() + done, size - done);
            if (n <= 0) throw ReadError{};
            done += n;
        }
        remaining_ -= size;
    }

private:
    static constexpr size_t BUFFER_SIZE = 64 * 1024;
    QIODevice& device_;
    qint64 remaining_;
    std::vector<char> buffer_ = std::vector<char>(BUFFER_SIZE);
    size_t at_ = 0;   ///< the next byte to take
    size_t end_ = 0;  ///< the end of the bytes read into the buffer

    /// The next `bytes` bytes (at most a few), read from the device as needed.
    const char* take(size_t bytes) {
        need(static_cast<qint64>(bytes));
        if (end_ - at_ < bytes) refill(bytes);
        const char* p = buffer_.data() + at_;
        at_ += bytes;
        remaining_ -= static_cast<qint64>(bytes);
        return p;
    }
    void refill(size_t bytes) {
        std::memmove(buffer_.data(), buffer_.data() + at_, end_ - at_);
        end_ -= at_;
        at_ = 0;
        while (end_ < bytes) {
            const qint64 n = device_.read(buffer_.data() + end_, static_cast<qint64>(buffer_.size() - end_));
            if (n <= 0) throw ReadError{};
            end_ += static_cast<size_t>(n);
        }
    }
    uint64_t big_endian(size_t bytes) {
        const auto* p = reinterpret_cast<const unsigned char*>(take(bytes));
        uint64_t v = 0;
        for (size_t i = 0; i < bytes; ++i) v = v << 8 | p[i];
        return v;
    }
};

Settings read_settings(Reader& in, int32_t version) {
    Settings s;
    s.radians = in.flag();
    s.scinot = in.flag();
    s.sigfig = in.int32();
    // No writer stores significant figures outside their range: such a file
    // is damaged.
    if (!is_valid_sig_figs(s.sigfig)) throw ReadError{};
    s.calc.from = in.real();
    s.calc.to = in.real();
    s.calc.step = in.real();
    s.calc.acc = in.real();
    GraphSettings& g = s.graph;
    g.varmin = in.real();
    g.varmax = in.real();
    if (version >= 2) {
        g.xmin = in.real();
        g.xmax = in.real();
    } else {
        g.xmin = g.varmin;
        g.xmax = g.varmax;
    }
    g.ymin = in.real();
    g.ymax = in.real();
    g.cartesian = in.flag();
    g.parametric = in.flag();
    g.replot = in.flag();
    g.auto_ = in.flag();
    if (version >= 2) {
        g.xtic = in.real();
        g.ytic = in.real();
        g.xgrid = in.real();
        g.ygrid = in.real();
    } else {
        g.xtic = 0.0;
        g.ytic = 0.0;
        g.xgrid = -1.0;
        g.ygrid = -1.0;
    }
    // No writer stores a value that is not finite either.
    if (!has_finite_reals(s)) throw ReadError{};
    return s;
}

/// Thrown for a record whose text the tokenizer cannot read: its values
/// cannot be counted, so no record after it can be found.
struct TokensUnreadable {
    error_struct cause;
};

/// A record whose text does not parse, as an equation of its text alone:
/// the variables the tokenizer's rule names, and why the parse failed.
std::unique_ptr<Equation> text_alone(EqnParser& parser, const std::string& text, const error_struct& parse_error) {
    std::unique_ptr<Equation> eq;
    try {
        eq = parser.variables_named(text.c_str());
    } catch (const error_struct& e) {
        throw TokensUnreadable{e};
    }
    eq->not_read = std::make_unique<error_struct>(parse_error);
    eq->text = text;
    eq->text_variables_form = Equation::TextVariables::all;
    return eq;
}

/// The equation of a record's text: the text parsed, or one that does not
/// parse kept as an equation of its text and values alone, marked with the
/// parse's error.
std::unique_ptr<Equation> equation_of(EqnParser& parser, const std::string& text) {
    // The equation keeps the text it was saved with: printing the parsed
    // tree again can order the terms differently ("y * z * x" prints as
    // "z * x * y") or show its numbers with other significant figures than
    // when it was entered, and the user should see what was saved. It is
    // compiled when it is first evaluated.
    try {
        return parser.parse(text.c_str(), {.stored_text = true});
    } catch (const error_struct& e) {
        return text_alone(parser, text, e);
    }
}

/// A record as read from the file, ahead of the parse of its text.
struct PendingRecord {
    std::string text;
    size_t first_value = 0;  ///< its values' place in the batch
    int value_count = 0;
    /// The equation of the text once parsed. A definition's text is parsed
    /// as it is read: its values are counted by another rule than the
    /// tokenizer's.
    std::unique_ptr<Equation> equation;
    bool parsed = false;
    /// The tree listings its parse made, written in the record's turn.
    std::string listing;
    /// The record ends the reading after its parse: the file ends before its
    /// values, or its definition text cannot be tokenized. Its listing is
    /// written, as a reader in one pass writes it, and it is not added.
    bool listing_only = false;
};

/// Records read in a row, parsed together and then added to the document.
struct RecordBatch {
    std::vector<PendingRecord> records;
    std::vector<double> values;
    /// How the reading of this batch ended the document's records: the file
    /// was refused (a ReadError), or a record's text could not be tokenized
    /// and neither it nor any record after it is read.
    std::optional<ReadError> refused;
    std::optional<TokensUnreadable> unreadable;
    bool last = false;

    void clear() {
        records.clear();
        values.clear();
        refused.reset();
        unreadable.reset();
        last = false;
    }
};

/// Gives a parser the document's number format.
void use_number_format(EqnParser& parser, const Settings& settings) {
    parser.set_sig_figs(settings.sigfig);
    parser.set_sci_notation(settings.scinot);
}

/// Reads the records of the document into batches, and parses them on the
/// reading thread and on workers while the next batch is read. What it
/// gives (the equations, their order, the records not read, the listings
/// written and in which order, the point where the file is refused) is
/// what reading and parsing each record in turn gives: a batch is added to
/// the document, its listings written, only once every record before it is.
class RecordReader {
public:
    RecordReader(Reader& in, const Settings& settings, const ReadPlan& plan, qint32 count)
        : in_(in), settings_(settings), plan_(plan), left_(count) {
        use_number_format(parser_, settings);
    }

    void read_into(LoadedDocument& doc, LoadStatus& status) {
        RecordBatch* reading = &batches_[0];
        RecordBatch* parsing = &batches_[1];
        read_batch(*reading);
        for (;;) {
            std::swap(reading, parsing);
            reading->clear();
            {
                Workers workers(*this, *parsing);
                if (!parsing->last) read_batch(*reading);
                parse_share(*parsing, parser_, workers.next);
            }
            if (error_) std::rethrow_exception(error_);
            add(*parsing, doc, status);
            if (parsing->last) return;
        }
    }

private:
    Reader& in_;
    const Settings& settings_;
    const ReadPlan& plan_;
    qint32 left_;  ///< records not yet read
    EqnParser parser_;  ///< the reading thread's
    RecordBatch batches_[2];
    std::exception_ptr error_;
    std::mutex error_mutex_;

    /// The threads that parse a batch with the reading thread; joined when
    /// it ends.
    struct Workers {
        std::atomic<size_t> next{0};
        std::vector<std::thread> threads;

        Workers(RecordReader& reader, RecordBatch& batch) {
            const auto shares = static_cast<int>((batch.records.size() + RECORDS_TAKEN - 1) / RECORDS_TAKEN);
            const int extra = std::min(reader.plan_.threads, shares) - 1;
            for (int t = 0; t < extra; ++t)
                threads.emplace_back([&reader, &batch, this] {
                    EqnParser parser;
                    use_number_format(parser, reader.settings_);
                    reader.parse_share(batch, parser, next);
                });
        }
        ~Workers() {
            for (std::thread& t : threads) t.join();
        }
    };

    /// Records a thread takes at once: neighbours parsed on other threads
    /// would share cache lines, and every take is a shared count.
    static constexpr size_t RECORDS_TAKEN = 64;

    /// Parses the batch's records that no thread has taken yet.
    void parse_share(RecordBatch& batch, EqnParser& parser, std::atomic<size_t>& next) {
        const size_t size = batch.records.size();
        try {
            for (size_t from; (from = next.fetch_add(RECORDS_TAKEN, std::memory_order_relaxed)) < size;) {
                for (size_t i = from; i < std::min(from + RECORDS_TAKEN, size); ++i) {
                    PendingRecord& r = batch.records[i];
                    if (r.parsed) continue;
                    r.parsed = true;
                    ListingCapture capture(r.listing);
                    r.equation = equation_of(parser, r.text);
                }
            }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(error_mutex_);
            if (!error_) error_ = std::current_exception();
            next.store(batch.records.size());
        }
    }

    /// Reads up to a batch of records: texts, counts and values. Parses only
    /// a definition's text, whose values the tokenizer cannot count.
    void read_batch(RecordBatch& batch) {
        while (left_ > 0 && static_cast<int>(batch.records.size()) < plan_.batch_records) {
            try {
                read_record(batch);
            } catch (const ReadError& refused) {
                batch.refused = refused;
                break;
            } catch (const TokensUnreadable& unreadable) {
                batch.unreadable = unreadable;
                break;
            }
            --left_;
        }
        batch.last = left_ == 0 || batch.refused || batch.unreadable;
    }

    void read_record(RecordBatch& batch) {
        const qint32 length = in_.int32();
        if (length < 1) throw ReadError{};
        in_.need(length);
        if (length - 1 > MAX_EQUATION_TEXT_BYTES) throw ReadError{DOCUMENT_EQUATION_TOO_LONG};
        PendingRecord record;
        in_.raw(record.text, length);
        // The zero byte ends the text and nothing else in it is zero.
        if (record.text.back() != '\0') throw ReadError{};
        record.text.pop_back();
        if (std::strlen(record.text.c_str()) != record.text.size()) throw ReadError{};
        try {
            record.value_count = value_count(record);
        } catch (const TokensUnreadable&) {
            // A definition's parse may have listed its tree; a text the
            // tokenizer cannot read lists nothing.
            if (record.parsed) end_with(batch, std::move(record));
            throw;
        }
        record.first_value = batch.values.size();
        if (qint64(record.value_count) * 8 > in_.remaining()) {
            end_with(batch, std::move(record));
            throw ReadError{};
        }
        for (int v = 0; v < record.value_count; ++v) batch.values.push_back(in_.real());
        batch.records.push_back(std::move(record));
    }

    /// Keeps the record that ends the reading for its listing alone.
    static void end_with(RecordBatch& batch, PendingRecord record) {
        record.listing_only = true;
        batch.records.push_back(std::move(record));
    }

    /// The values that follow the record's text. A parse creates exactly the
    /// variables that the tokenizer's rule names, in the same order: the
    /// count is the rule's.
    int value_count(PendingRecord& record) {
        if (is_definition_text(record.text)) {
            record.parsed = true;
            ListingCapture capture(record.listing);
            record.equation = equation_of(parser_, record.text);
            return record.equation->variable_count();
        }
        try {
            return parser_.count_variables_named(record.text.c_str());
        } catch (const error_struct& e) {
            throw TokensUnreadable{e};
        }
    }

    /// Adds the parsed batch to the document in order, writing each
    /// record's listing in its turn.
    void add(RecordBatch& batch, LoadedDocument& doc, LoadStatus& status) {
        std::FILE* const listings = dump_stream();
        for (PendingRecord& r : batch.records) {
            if (listings != nullptr && !r.listing.empty()) std::fwrite(r.listing.data(), 1, r.listing.size(), listings);
            if (r.listing_only) break;
            Equation& eq = *r.equation;
            // The parse made the variables the count found, in its order.
            const auto values = static_cast<size_t>(std::min(eq.variable_count(), r.value_count));
            for (size_t v = 0; v < values; ++v) eq.variables[v]->value = batch.values[r.first_value + v];
            eq.radians = settings_.radians;
            doc.equations.push_back(std::move(r.equation));
        }
        if (batch.refused) throw *batch.refused;
        if (batch.unreadable) {
            status.unreadable_from = static_cast<int32_t>(doc.equations.size()) + 1;
            status.unreadable_cause = batch.unreadable->cause;
        }
    }
};

/// With every record read, the list's definitions are made from the texts
/// that define names, wherever they stand in the list, and each text that
/// defines or uses a defined name is read again with them in place, each
/// name keeping the value its record stored. A definition that cannot be
/// read stays a record marked "not read".
void read_with_definitions(LoadedDocument& doc, EqnParser& parser) {
    std::vector<std::pair<int, std::string>> texts;
    for (size_t i = 0; i < doc.equations.size(); ++i)
        if (is_definition_text(doc.equations[i]->text)) texts.emplace_back(static_cast<int>(i) + 1, doc.equations[i]->text);
    if (texts.empty()) return;
    DefinitionsBuild build = build_definitions(texts, parser);
    if (build.error.has_value()) {
        Equation& failed = *doc.equations[static_cast<size_t>(build.error->equation - 1)];
        if (failed.not_read) *failed.not_read = build.error->error;
    }
    ParseOptions options;
    options.stored_text = true;
    options.definitions = &build.table;
    for (auto& slot : doc.equations) {
        if (!is_definition_text(slot->text) && !uses_definitions(slot->text, build.table)) continue;
        std::unique_ptr<Equation> read;
        try {
            read = parser.parse(slot->text.c_str(), options);
        } catch (const error_struct& e) {
            // A text that read without the definitions keeps that reading.
            if (slot->not_read) *slot->not_read = e;
            continue;
        }
        read->radians = slot->radians;
        copy_values_by_name(*slot, *read);
        slot = std::move(read);
    }
}

LoadedDocument read_document(Reader& in, int32_t version, LoadStatus& status, const ReadPlan& plan) {
    LoadedDocument doc;
    doc.settings = read_settings(in, version);
    doc.current = in.int32();
    doc.second_equation = in.int32();
    const qint32 count = in.int32();
    if (count < 0 || count > in.remaining() / document_layout::MIN_RECORD_SIZE) throw ReadError{};
    if (count > MAX_DOCUMENT_EQUATIONS) throw ReadError{DOCUMENT_TOO_MANY_EQUATIONS};

    // The count is bounded by the bytes left, so the list may be made to size.
    doc.equations.reserve(static_cast<size_t>(count));
    status.record_count = count;
    RecordReader(in, doc.settings, plan, count).read_into(doc, status);
    EqnParser parser;
    use_number_format(parser, doc.settings);
    read_with_definitions(doc, parser);
    for (size_t i = 0; i < doc.equations.size(); ++i)
        if (doc.equations[i]->not_read) status.not_read.push_back(static_cast<int>(i) + 1);

    // A second graph equation that names no equation read is none.
    const auto read = static_cast<int32_t>(doc.equations.size());
    if (doc.second_equation < 0 || doc.second_equation > read) doc.second_equation = 0;
    return doc;
}

}  // namespace

int reading_threads() {
    // The parses share the machine with the window's thread; beyond a few
    // threads the reading of the file itself is what the document waits for.
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 4u));
}

LoadResult decode_document(QIODevice& device, const ReadPlan& plan) {
    LoadResult result;
    char magic[sizeof document_layout::MAGIC] = {};
    if (device.read(magic, sizeof magic) != sizeof magic ||
        std::memcmp(magic, document_layout::MAGIC, sizeof magic) != 0) {
        result.status = DOCUMENT_NOT_A_DOCUMENT;
        return result;
    }
    Reader in(device);
    try {
        const qint32 version = in.int32();
        if (version < 0 || version > document_layout::HIGHEST_VERSION_NUMBER) throw ReadError{};
        if (version < document_layout::FIRST_VERSION || version > document_layout::CURRENT_VERSION) {
            result.status = DOCUMENT_UNSUPPORTED_VERSION;
            return result;
        }
        // A device of known size is measured before anything else is read.
        if (!device.isSequential() && device.size() > MAX_DOCUMENT_BYTES) throw ReadError{DOCUMENT_TOO_LARGE};
        result.document = read_document(in, version, result, plan);
        result.status = DOCUMENT_LOADED;
    } catch (const ReadError& e) {
        const int status = e.status;
        static_cast<LoadStatus&>(result) = LoadStatus();
        result.document = LoadedDocument();
        result.status = status;
    }
    return result;
}

LoadResult decode_document(const QByteArray& bytes, const ReadPlan& plan) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode_document(buffer, plan);
}

LoadResult load_document(const QString& name) {
    QFile file(name);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        LoadResult result;
        result.status = DOCUMENT_CANNOT_OPEN;
        result.open_error = errno;
        // The toolkit refuses a folder before the system is asked.
        if (QFileInfo(name).isDir()) result.open_error = EISDIR;
        return result;
    }
    if (!file.isSequential()) return decode_document(file);
    // A pipe or a device has no size to check lengths against: after a right
    // magic its bytes are taken up to the bound of a document, and a longer
    // stream is refused as too large.
    QByteArray bytes = file.read(sizeof document_layout::MAGIC);
    if (!bytes.startsWith(QByteArray(document_layout::MAGIC, sizeof document_layout::MAGIC)))
        return decode_document(bytes);
    bytes += file.read(MAX_DOCUMENT_BYTES + 1 - bytes.size());
    if (bytes.size() > MAX_DOCUMENT_BYTES) {
        LoadResult result;
        result.status = DOCUMENT_TOO_LARGE;
        return result;
    }
    return decode_document(bytes);
}

TranslatableText document_status_message(int status) {
    switch (status) {
        case DOCUMENT_CANNOT_OPEN: return document_msg::UNABLE_TO_OPEN;
        case DOCUMENT_READ_ERROR: return document_msg::READ_ERROR;
        case DOCUMENT_NOT_A_DOCUMENT: return document_msg::NOT_A_DOCUMENT;
        case DOCUMENT_UNSUPPORTED_VERSION: return document_msg::UNSUPPORTED_VERSION;
        case DOCUMENT_TOO_LARGE: return document_msg::DOCUMENT_TOO_LARGE;
        case DOCUMENT_TOO_MANY_EQUATIONS: return document_msg::TOO_MANY_EQUATIONS;
        case DOCUMENT_EQUATION_TOO_LONG: return document_msg::EQUATION_TOO_LONG;
        default: return document_msg::OPEN_ERROR;
    }
}

QString open_error_cause(int open_error) {
    TranslatableText cause{};
    switch (open_error) {
        case ENOENT: cause = document_msg::CAUSE_NO_SUCH_FILE; break;
        case EACCES:
        case EPERM: cause = document_msg::CAUSE_PERMISSION_DENIED; break;
        case EISDIR: cause = document_msg::CAUSE_IS_A_FOLDER; break;
        case ENOTDIR: cause = document_msg::CAUSE_NOT_A_FOLDER; break;
        // A socket, or a device without a driver behind it.
        case ENXIO:
        case ENODEV: cause = document_msg::CAUSE_NOT_A_REGULAR_FILE; break;
        case ENAMETOOLONG: cause = document_msg::CAUSE_NAME_TOO_LONG; break;
        case ELOOP: cause = document_msg::CAUSE_LINK_LOOP; break;
        case EMFILE:
        case ENFILE: cause = document_msg::CAUSE_TOO_MANY_OPEN; break;
        case ENOSPC: cause = document_msg::CAUSE_DISK_FULL; break;
        case EDQUOT: cause = document_msg::CAUSE_QUOTA; break;
        case EROFS: cause = document_msg::CAUSE_READ_ONLY; break;
        case EFBIG: cause = document_msg::CAUSE_FILE_TOO_LARGE; break;
        case EIO: cause = document_msg::CAUSE_INPUT_OUTPUT; break;
        case 0: cause = document_msg::CAUSE_UNKNOWN; break;
        default: return text(document_msg::CAUSE_OTHER).arg(open_error);
    }
    return text(cause);
}

namespace {

QString cannot_open_message(const QString& name, int open_error) {
    return QString::fromUtf8(document_msg::UNABLE_TO_OPEN_NAMED)
        .arg(text(document_msg::UNABLE_TO_OPEN), name, open_error_cause(open_error));
}

}  // namespace

QString open_failure_message(const QString& name, const LoadStatus& status) {
    if (status.status == DOCUMENT_CANNOT_OPEN) return cannot_open_message(name, status.open_error);
    return text(document_status_message(status.status));
}

QString start_up_failure_message(const QString& name, const LoadStatus& status) {
    if (status.status == DOCUMENT_CANNOT_OPEN) return cannot_open_message(name, status.open_error);
    return QString::fromUtf8(document_msg::UNABLE_TO_READ_NAMED)
        .arg(text(document_msg::UNABLE_TO_OPEN), name,
             text(document_status_message(status.status)));
}

}  // namespace zym
