/*
 * Lets the user tabulate curves over a range and take the result away as text or CSV. The
 * constructor sets the parser, makes the model, builds the widgets and does a first fill. Each
 * later fill reads the three fields, has the rows computed and moves them into the model, which
 * holds the current table. The view, Copy and Export all take the table from there, so after a
 * refused fill they still give the last one that was accepted.
 */
#include "graph/value_table_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/error_box.h"
#include "engine/parse/parser.h"
#include "graph/value_table_model.h"
#include "graph/value_table_text.h"
#include "picture/graph_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {
QString tr_text(const char* s) { return graph_msg::graph_text(s); }
}  // namespace

// The base keeps the pointer to the parser only, which is made before the
// dialog reads any field.
ValueTableDlg::ValueTableDlg(QWidget* parent, int graph_number, TableSource source, int sig_figs, bool sci_notation)
    : EqnDialog(nullptr, parent, "value_table", false),
      own_parser_(std::make_unique<EqnParser>()),
      source_(std::move(source)) {
    parser = own_parser_.get();
    // The model comes before build(), which hands it to the view, and build() before fill(), which
    // reads the fields made there.
    model_ = new ValueTableModel(sig_figs, sci_notation, this);
    build(graph_number);
    fill();
}

// Defined where EqnParser is a complete type: the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
ValueTableDlg::~ValueTableDlg() = default;

void ValueTableDlg::build(int graph_number) {
    setWindowTitle(tr_text(graph_msg::TABLE_TITLE).arg(graph_number));
    name_dialog(this, tr_text(graph_msg::TABLE_NAME));
    auto* fields = new QFormLayout;
    const auto field = [&](const char* label, double value) {
        auto* edit = new QLineEdit(this);
        show_number(edit, value);
        auto* l = new QLabel(tr_text(label), this);
        label_field(l, edit);
        fields->addRow(l, edit);
        // editingFinished comes on Return or on leaving the field, not at each key, so a
        // half-typed number is not read while it is being entered.
        connect(edit, &QLineEdit::editingFinished, this, [this] { fill(); });
        return edit;
    };
    // source_ only seeds the range. From here on fill() reads it from the fields and takes just
    // the curves and legends from source_.
    from_ = field(graph_msg::TABLE_FROM, source_.from);
    to_ = field(graph_msg::TABLE_TO, source_.to);
    step_ = field(graph_msg::TABLE_STEP, default_table_step(source_.from, source_.to));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("table_message"));
    view_ = new QTableView(this);
    view_->setModel(model_);
    view_->setAccessibleName(tr_text(graph_msg::TABLE_NAME));
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(tr_text(graph_msg::TABLE_COPY), QDialogButtonBox::ActionRole);
    QPushButton* save = buttons->addButton(tr_text(graph_msg::TABLE_EXPORT), QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(tr_text(graph_msg::TABLE_CLOSE), QDialogButtonBox::RejectRole);
    // Return in a field fills the table; it presses no button.
    for (QPushButton* b : {copy, save, close}) b->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &ValueTableDlg::copy);
    connect(save, &QPushButton::clicked, this, &ValueTableDlg::ask_and_export);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(message_);
    layout->addWidget(view_, 1);
    layout->addWidget(buttons);
    resize(560, 480);
}

std::optional<double> ValueTableDlg::read(QLineEdit* field, const QString& refusal) {
    const double v = get_field_value(field);
    // The refusal is told by value_error and not by a special number, so 0 or a negative value can
    // be a valid entry.
    if (value_error) {
        message_->setText(refusal);
        return std::nullopt;
    }
    return v;
}

// The first refusal ends the fill, so a bad From hides a bad Step until it is corrected. The model
// is touched only after Done.
bool ValueTableDlg::fill() {
    // The from and to messages are the ones every dialog shows.
    const std::optional<double> from = read(from_, text(dialog_msg::BAD_FROM));
    if (!from) return false;
    const std::optional<double> to = read(to_, text(dialog_msg::BAD_TO));
    if (!to) return false;
    const std::optional<double> step = read(step_, tr_text(graph_msg::TABLE_BAD_STEP));
    if (!step) return false;
    TableResult made = value_table(source_.curves, *from, *to, *step);
    switch (made.status) {
        case TableStatus::Done: break;
        // The step field held a number here, but value_table() would not take it; the user sees
        // the same message as for an unreadable step.
        case TableStatus::BadStep: message_->setText(tr_text(graph_msg::TABLE_BAD_STEP)); return false;
        case TableStatus::TooManyRows:
            message_->setText(tr_text(graph_msg::TABLE_TOO_MANY_ROWS).arg(MAX_TABLE_ROWS));
            return false;
        case TableStatus::NoRange: message_->setText(tr_text(graph_msg::TABLE_NO_RANGE)); return false;
    }
    // Names and row count are taken first, because the move below gives made.table away.
    const QStringList names = table_column_names(made.table, source_.legends, variable_is_x(source_.curves), true);
    message_->setText(tr_text(graph_msg::TABLE_ROWS).arg(made.table.rows.size()));
    model_->set_table(std::move(made.table), names);
    return true;
}

const ValueTable& ValueTableDlg::table() const { return model_->table(); }

const QStringList& ValueTableDlg::column_names() const { return model_->names(); }

QString ValueTableDlg::message() const { return message_->text(); }

QString ValueTableDlg::copy_text() const { return table_copy_text(table(), column_names()); }

void ValueTableDlg::copy() { QApplication::clipboard()->setText(copy_text()); }

bool ValueTableDlg::export_to(const QString& file_name) {
    // A file keeps its column names in English.
    const QStringList names = table_column_names(table(), source_.legends, variable_is_x(source_.curves), false);
    const QString error = export_table_csv(file_name, table(), names);
    if (error.isEmpty()) return true;
    show_error_box(this, error);
    return false;
}

void ValueTableDlg::ask_and_export() {
    std::optional<QString> name;
    if (ask_file_instead) {
        name = ask_file_instead();
    } else {
        const QString chosen = QFileDialog::getSaveFileName(this, tr_text(graph_msg::TABLE_EXPORT_CAPTION), QString(),
                                                            tr_text(graph_msg::TABLE_EXPORT_FILTER));
        // A cancelled dialog returns an empty string, which leaves name unset, the same as a
        // cancel from ask_file_instead.
        if (!chosen.isEmpty()) name = chosen;
    }
    if (!name) return;
    // "values" becomes "values.csv", while "values.txt" and "run.2" already have a suffix and stay
    // as they are.
    if (QFileInfo(*name).suffix().isEmpty()) *name += QStringLiteral(".csv");
    export_to(*name);
}

}  // namespace zym
