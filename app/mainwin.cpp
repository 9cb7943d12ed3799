// The main window: construction, layout, the operations that every command
// shares, the commands' dispatch, and the Help and Exit commands.
#include "app/mainwin.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>

#include <algorithm>
#include <iterator>

#include "app/desktop_options.h"
#include "app/equation_frame.h"
#include "app/help_window.h"
#include "app/icon_bar.h"
#include "app/messages.h"
#include "app/output_tint.h"
#include "app/result_announcement.h"
#include "app/results_model.h"
#include "app/results_pane.h"
#include "workbench/results_options.h"
#include "dialogs/calculation_progress.h"
#include "dialogs/dialog_widgets.h"
#include "engine/tree/error.h"
#include "workbench/workbench_texts.h"

namespace zym {

// Built anew on each call, so toggle_desktop_font() can go back to it without having kept a copy
// while the desktop's font was in force.
QFont application_font() {
    QFont font(QStringLiteral("default"), 12, QFont::Bold);
    font.setItalic(false);
    return font;
}

// The action objects are handed a window that is still being built: of its members, only those
// declared before them exist at that point. The body then follows a fixed order: configuration,
// settings, menus, layout, and the start-up document last, as each step uses what the earlier ones
// made.
Math_Main::Math_Main(QWidget* parent, const std::optional<QString>& config_name,
                     const std::optional<QString>& doc_name, const char* name)
    : QFrame(parent),
      graph_windows(*this),
      document_actions(*this),
      equation_actions(*this),
      calculation_actions(*this),
      results_actions(*this) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    // The workbench gets its progress dialog through this function and so needs no widget of its
    // own. The captured window holds the workbench as a member and therefore outlives the stored
    // function.
    model.set_calculation_runner([this](TranslatableText command, const std::function<void(WorkMonitor&)>& job) {
        run_with_progress(this, text(command), job);
    });
    // Must precede reset_settings(), which copies the defaults into the document's settings, and
    // apply_desktop_choices(), which reads the configured defaults of the two desktop options.
    read_config(config_name);
    // Neither the menus nor the panes exist yet; reset_settings() and update_menus() test their
    // pointers for this call.
    reset_settings();
    menus = std::make_unique<MainMenus>(this, [this](Command command) { run(command); });
    document_actions.watch_recent_menu(menus->recent_menu());
    // Needs the menus, whose accelerators and font it sets, and comes before the resize below so
    // that the menu bar's size hint is measured in the font that will be used.
    apply_desktop_choices();
    update_menus();
    clipboard_ = QApplication::clipboard();
    // The defined 500 x 400, wider where the language's seven menu titles
    // need more room (German's, at the 12-point bold font).
    resize(std::max(500, menus->bar()->sizeHint().width()), 400);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    build_layout();
    // Needs both the icon bar from build_layout() and the item texts from the menus.
    name_icon_buttons();
    setAcceptDrops(true);
    results_actions.start();

    if (doc_name) {
        // A document that fails to load is reported and the settings return to the defaults. One
        // that loads with remarks is kept, and its remarks share a single box.
        if (const LoadStatus loaded = document_actions.load_file(*doc_name); loaded.status != DOCUMENT_LOADED) {
            report_error(start_up_failure_message(*doc_name, loaded));
            reset_settings();
        } else if (!loaded.notices.isEmpty()) {
            report_error(loaded.notices.join(QLatin1Char('\n')));
        }
    }
    // There is no recovery keeper or open-document mark yet, so this call touches the title alone;
    // start_recovery() brings those two in.
    update_title();
    show_startup_messages();
}

// Left to Qt, the splitter would go in the base class's destructor, after the members and with
// them the workbench. Deleting it here takes the equation view and the Results pane along, and Qt
// drops a deleted child from its parent, so it is not deleted twice.
Math_Main::~Math_Main() {
    // The pane's rows read the workbench: they go before it does.
    delete equations_and_results;
}

void Math_Main::reset_settings() {
    model.reset_settings();
    // Comes before update_menus(), which counts the graph windows to decide whether the graph
    // items are enabled.
    graph_windows.delete_graphs();
    // The selection-dependent items follow the cleared selection, so they
    // never offer a command that can only answer "No equation selected".
    update_menus();
    if (view != nullptr) refresh_view();
    // The output pane's result belonged to the document before.
    if (output_pane != nullptr) output_pane->clear();
}

// ---------------------------------------------------------------------------
// Layout

void Math_Main::build_layout() {
    icon_bar = new IconBar(this);
    icon_bar->setObjectName(QStringLiteral("icon_bar"));
    icon_bar->move(30, 35);
    connect(icon_bar, &IconBar::clicked, this, &Math_Main::icon_pressed);

    equations_caption = new QLabel(text(app_msg::EQUATIONS_CAPTION), this);
    equations_caption->setObjectName(QStringLiteral("equations_caption"));
    equations_caption->setGeometry(30, 80, width() - 60, 20);

    output_caption = new QLabel(text(app_msg::OUTPUT_CAPTION), this);
    output_caption->setObjectName(QStringLiteral("output_caption"));

    output_pane = new QLabel(this);
    output_pane->setObjectName(QStringLiteral("output_pane"));
    output_pane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    output_pane->setFrameStyle(QFrame::Panel | QFrame::Raised);
    tint_output_pane();
    // Without this a child label does not paint its own background, and the tint in its palette
    // would not show.
    output_pane->setAutoFillBackground(true);
    output_pane->setToolTip(text(app_msg::OUTPUT_TIP));

    equations_and_results = new QSplitter(Qt::Vertical, this);
    equations_and_results->setObjectName(QStringLiteral("equations_and_results"));
    // Dragging the border cannot squeeze either pane to nothing; the Results pane disappears only
    // by being hidden.
    equations_and_results->setChildrenCollapsible(false);
    // The view receives the address of the workbench's list here; later changes reach it when
    // refresh_view() calls update_list().
    view = new EquationFrame(equations_and_results, &model.equations());
    view->setObjectName(QStringLiteral("equation_view"));
    label_field(equations_caption, view);
    // Comes after the view is made: the order of creation puts the list above the results in the
    // splitter, and the tab order set in there starts from the view.
    build_results_pane();
    connect(view, &EquationFrame::buttonpressed, this, &Math_Main::mouse);
    connect(view, &EquationFrame::current_requested, this, &Math_Main::set_current);
    // The activated row becomes current first, so that the edit command runs on the row the user
    // chose.
    connect(view, &EquationFrame::activated, this, [this](int row) {
        set_current(row);
        equation_actions.edit_();
    });
    // Arrow keys move through the list from the start.
    view->setFocus();

    // Called directly because Qt holds back the resize event of a window that is not shown yet.
    place_resizable_widgets();
    refresh_view();
}

void Math_Main::place_resizable_widgets() {
    const int w = width();
    const int h = height();
    if (menus != nullptr) menus->bar()->setGeometry(0, 0, w, menus->bar()->sizeHint().height());
    // The view is the last of these widgets that build_layout() makes, so this one test covers the
    // caption, the output pane and the splitter as well.
    if (view == nullptr) return;
    // The lower widgets hang from the bottom edge. At a height of 400 the splitter spans 105 to
    // 325, the caption 330 to 350 and the output pane 350 to 380, which leaves 20 pixels below.
    output_caption->setGeometry(30, h - 70, w - 60, 20);
    output_pane->setGeometry(30, h - 50, w - 60, 30);
    equations_and_results->setGeometry(30, 105, w - 60, h - 180);
}

void Math_Main::tint_output_pane() {
    // Starts from the window's palette and not from the pane's, so a repeated call does not tint a
    // colour that is already tinted.
    QPalette pane_palette = palette();
    pane_palette.setColor(QPalette::Window, output_tint(palette()));
    output_pane->setPalette(pane_palette);
}

void Math_Main::changeEvent(QEvent* event) {
    // Change events can arrive while the window is still being built, for instance when a font is
    // set, hence the test for the pane below.
    QFrame::changeEvent(event);
    // A new desktop palette (a dark theme chosen while the program runs)
    // gives the pane its tint anew.
    if (event->type() == QEvent::PaletteChange && output_pane != nullptr) tint_output_pane();
}

void Math_Main::build_results_pane() {
    results_pane_ = new ResultsPane(model, equations_and_results);
    results_pane_->setObjectName(QStringLiteral("results_pane"));
    // Keys are looked up in the menus at the time they are pressed, so the pane obeys the same
    // keys as its context menu shows, and its commands take the same path through run() as the
    // others.
    results_pane_->set_commands([this](QKeyCombination key) { return menus->results_command(key); },
                                [this](Command command) { run(command); }, menus->results_menu());
    // Some items are enabled only while a result row is selected, so the menus must follow each
    // change of selection.
    connect(results_pane_, &ResultsPane::selection_changed, this, &Math_Main::update_menus);
    // The pane takes a third of the room at first; then the height the user
    // dragged it to.
    equations_and_results->setStretchFactor(0, 2);
    // The stretch factors share out the room gained or lost when the window is resized, two parts
    // to the list and one to the results.
    equations_and_results->setStretchFactor(1, 1);
    const QList<int> heights = ResultsOptions::heights();
    // QSplitter treats these as proportions when they do not add up to its height: 200 and 100
    // give the list two thirds, whatever the window's size.
    equations_and_results->setSizes(heights.isEmpty() ? QList<int>{200, 100} : heights);
    // The signal comes from a moved handle and not from setSizes() or a window resize, so the
    // heights stored are those the user dragged to.
    connect(equations_and_results, &QSplitter::splitterMoved, this,
            [this] { ResultsOptions::set_heights(equations_and_results->sizes()); });
    results_pane_->setVisible(ResultsOptions::shown());
    setTabOrder(view, results_pane_->list());
}

void Math_Main::apply_desktop_choices() {
    // The configured value is handed in as the default; a choice made through the Options menu is
    // stored by the toggles below.
    desktop_shortcuts_ = DesktopOptions::desktop_shortcuts(configured_desktop_shortcuts);
    desktop_font_ = DesktopOptions::desktop_font(configured_desktop_font);
    menus->use_shortcuts(desktop_shortcuts_);
    // The defined font is the program's own, set before the window is made.
    if (desktop_font_) use_font(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

void Math_Main::use_font(const QFont& font) {
    QApplication::setFont(font);
    // The menu bar's style sheet holds the font it had when it was styled.
    menus->bar()->setFont(font);
}

// The flag must be switched before update_menus(), which reads it for the check mark. The same
// order holds in toggle_desktop_font().
void Math_Main::toggle_desktop_shortcuts() {
    DesktopOptions::set_desktop_shortcuts(!desktop_shortcuts_);
    desktop_shortcuts_ = !desktop_shortcuts_;
    menus->use_shortcuts(desktop_shortcuts_);
    update_menus();
}

void Math_Main::toggle_desktop_font() {
    DesktopOptions::set_desktop_font(!desktop_font_);
    desktop_font_ = !desktop_font_;
    use_font(desktop_font_ ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : application_font());
    update_menus();
}

void Math_Main::show_results_pane(bool shown) {
    // Changes the widget and the check mark only; the stored choice that build_results_pane()
    // reads at start-up is not written here.
    results_pane_->setVisible(shown);
    update_menus();
}

void Math_Main::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    place_resizable_widgets();
}

void Math_Main::closeEvent(QCloseEvent* event) {
    // When the document may not be dropped, ignoring the event keeps the window open and the
    // program running. quit_app() asks the same question for the menu's Exit.
    if (!document_actions.may_drop_document()) {
        event->ignore();
        return;
    }
    end_program();
    event->accept();
}

void Math_Main::update_title() {
    const std::optional<QString>& name = model.document_name();
    // Only the file name appears, without its folder: "/work/waves.zym" reads "waves.zym".
    const QString shown = name ? QFileInfo(*name).fileName() : text(app_msg::UNTITLED);
    setWindowTitle(text(app_msg::TITLE).arg(shown));
    // Qt puts its mark for unsaved changes where the title holds "[*]", so each translation of the
    // title text has to keep that placeholder.
    setWindowModified(model.is_modified());
    // The title follows every change, and so does the recovery copy.
    if (recovery != nullptr) recovery->document_changed();
    if (open_mark != nullptr) open_mark->hold(model.document_name());
}

void Math_Main::start_recovery(const QString& folder) {
    QStringList set_aside;
    // The folder is searched before this window's own keeper is made for it, so the search runs
    // ahead of anything that keeper writes.
    std::vector<std::unique_ptr<OrphanCopy>> found = find_orphan_copies(folder, &set_aside);
    for (const QString& message : set_aside) report_error(message);
    // Must exist before the loop, because offer_copy() writes through it as soon as a copy is
    // recovered.
    recovery = std::make_unique<RecoveryKeeper>(model, folder);
    recovery->set_failure_handler([this](const QString& message) { report_error(message); });
    bool recovered = false;
    // With three copies, Later for the first and Recover for the second, the third is kept without
    // a question.
    for (const auto& copy : found) {
        // One window holds one document: the copies after the one recovered
        // wait for the next start.
        if (recovered) copy->keep();
        else recovered = offer_copy(*copy);
    }
    // Made before the check below, since may_open_here() lets a file pass while there is no mark.
    // After a recovery the check is skipped: the recovered document has replaced the start-up one.
    open_mark = std::make_unique<OpenDocumentMark>(folder);
    // The start-up document, as Open: kept only when no other window has it
    // open or the user insists.
    if (const std::optional<QString> name = model.document_name(); name && !recovered && !may_open_here(*name)) {
        model.delete_all();
        reset_settings();
    }
    // Through update_title() this also gives the new keeper and the new mark their first word of
    // the document.
    show_state();
}

bool Math_Main::may_open_here(const QString& name) {
    if (open_mark == nullptr || !open_mark->open_elsewhere(name)) return true;
    QMessageBox box(QMessageBox::Question, text(app_msg::RECOVERY_CAPTION), already_open_message(name),
                    QMessageBox::Cancel, this);
    QPushButton* anyway = box.addButton(text(app_msg::OPEN_ANYWAY_BUTTON), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Escape or closing the box counts as Cancel, so only a press of the extra button opens the
    // file a second time.
    return box.clickedButton() == anyway;
}

bool Math_Main::offer_copy(OrphanCopy& copy) {
    QMessageBox box(QMessageBox::Question, text(app_msg::RECOVERY_CAPTION),
                    recovery_question(copy.header()), QMessageBox::NoButton, this);
    QPushButton* recover = box.addButton(text(app_msg::RECOVER_BUTTON), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(text(app_msg::DISCARD_BUTTON), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(text(app_msg::LATER_BUTTON), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    // Closing the box without an answer counts as Later, so a copy is removed only after Recover
    // or an explicit Discard.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == recover) {
        graph_windows.delete_graphs();
        model.recover(copy.take_document(), copy.header().document);
        // This window's own copy is written before the old one goes.
        recovery->write_now();
        // In this order, a program that stops between the two steps leaves two copies behind and
        // not none.
        copy.remove();
        return true;
    }
    if (box.clickedButton() == discard) copy.remove();
    else copy.keep();
    return false;
}

// ---------------------------------------------------------------------------
// Shared operations

void Math_Main::set_current(int n) {
    // The workbench changes first, because the menus and the view both read the current equation
    // back from it.
    model.set_current(n);
    update_menus();
    refresh_view();
}

void Math_Main::refresh_view() {
    // The number format goes in before the list is read again, and the current row is marked only
    // after that, when the rows are up to date.
    view->set_number_format(model.settings().sigfig, model.settings().scinot);
    view->update_list();
    view->show_current(model.current());
    view->update();
    // A row says when its equation has changed, at the document's figures.
    if (results_pane_ != nullptr) results_pane_->model().refresh();
}

bool Math_Main::show_result(const CommandResult& result) {
    if (!result.error.isEmpty()) report_error(result.error);
    // A command without output leaves the last result in the pane, while an output that is present
    // but empty blanks it. The clipboard below follows the same rule.
    if (result.output) {
        output_pane->setText(*result.output);
        // Draws the result at once, without waiting for control to return to the event loop.
        output_pane->repaint();
        announce_result(output_pane);
    }
    if (result.clipboard) clipboard_->setText(*result.clipboard);
    if (result.definitions_changed) graph_windows.take_definitions();
    // The window is brought up to date before the notice box, which blocks until it is closed; the
    // user reads the remarks over the finished state.
    show_state();
    if (!result.notices.isEmpty()) {
        // Remarks on the result or the error: one box of the command's own,
        // not an "Error!" one, whatever their number.
        const TranslatableText caption = result.notice_caption.value_or(workbench_msg::NOTICE_CAPTION);
        QMessageBox box(QMessageBox::Information, text(caption),
                        result.notices.join(QLatin1Char('\n')), QMessageBox::Ok, this);
        box.exec();
    }
    return result.done;
}

// A command that changes the document should end here and not in update_menus() alone, since the
// title, the recovery copy and the open-document mark are updated through update_title().
void Math_Main::show_state() {
    update_menus();
    update_title();
    refresh_view();
}

void Math_Main::update_menus() {
    if (menus == nullptr) return;
    WindowState state;
    state.has_graphs = graph_windows.count() > 0;
    // Rows count from 0, and a negative number means that none is selected.
    state.result_selected = results_pane_ != nullptr && results_pane_->selected_entry() >= 0;
    // Asks isHidden() and not isVisible(): before the window itself is on screen, a child that is
    // meant to be shown is not yet visible, and its check mark would be missing.
    state.results_shown = results_pane_ == nullptr || !results_pane_->isHidden();
    state.results_kept = results_actions.keeping();
    state.desktop_shortcuts = desktop_shortcuts_;
    state.desktop_font = desktop_font_;
    menus->update(model, state);
}

bool Math_Main::may_start(Calculation calculation) {
    // The workbench answers with the reason for refusing; an empty text means the calculation may
    // start.
    const QString refused = model.refusal(calculation);
    if (refused.isEmpty()) return true;
    report_error(refused);
    return false;
}

// ---------------------------------------------------------------------------
// Commands

void Math_Main::run(Command command) {
    EquationActions& list = equation_actions;
    CalculationActions& calc = calculation_actions;
    // Menu items, accelerators, icons and the keys of the Results pane all arrive here. There is
    // no default case, so a new command without its own line does nothing when run, though
    // compilers can warn of the gap.
    switch (command) {
        case Command::new_: document_actions.new_(); break;
        case Command::open_: document_actions.open_(); break;
        case Command::save: document_actions.save(); break;
        case Command::save_as: document_actions.save_as(); break;
        case Command::log_to_file: document_actions.log_to_file(); break;
        case Command::quit_app: quit_app(); break;
        case Command::cut: list.cut(); break;
        case Command::paste: list.paste(); break;
        case Command::copy: list.copy(); break;
        case Command::CopyOutput: list.CopyOutput(); break;
        case Command::clear: list.clear(); break;
        case Command::enter: list.enter(); break;
        case Command::edit_: list.edit_(); break;
        case Command::select: list.select(); break;
        case Command::delete_current: list.delete_current(); break;
        case Command::undo: list.undo(); break;
        case Command::redo: list.redo(); break;
        case Command::delete_all: list.delete_all(); break;
        case Command::tidy: list.tidy(); break;
        case Command::simplify: list.simplify(); break;
        case Command::sig_fig: list.sig_fig(); break;
        case Command::sci_not: list.sci_not(); break;
        case Command::angle: list.angle(); break;
        case Command::simplify_results: list.simplify_results(); break;
        case Command::set_variables: calc.set_variables(); break;
        case Command::evaluate: calc.evaluate(); break;
        case Command::integrate: calc.integrate(); break;
        case Command::find_root: calc.find_root(); break;
        case Command::differentiate: calc.differentiate(); break;
        case Command::power_series: calc.power_series(); break;
        case Command::ode: calc.ode(); break;
        case Command::plot_graph: graph_windows.plot_graph(); break;
        case Command::graph_pref: graph_windows.graph_pref(); break;
        case Command::delete_graphs: graph_windows.delete_graphs(); break;
        case Command::contents: contents(); break;
        case Command::about: about(); break;
        case Command::export_results: results_actions.export_results(); break;
        case Command::clear_results: results_actions.clear_results(); break;
        case Command::show_results: results_actions.show_results(); break;
        case Command::keep_results: results_actions.keep_results(); break;
        case Command::copy_value: results_actions.copy_value(); break;
        case Command::copy_row: results_actions.copy_row(); break;
        case Command::select_equation: results_actions.select_equation(); break;
        case Command::run_again: results_actions.run_again(); break;
        case Command::delete_entry: results_actions.delete_entry(); break;
        case Command::desktop_shortcuts: toggle_desktop_shortcuts(); break;
        case Command::desktop_font: toggle_desktop_font(); break;
    }
}

namespace {
// The icon bar's commands, by the buttons' ids (from 1).
constexpr Command ICONS[] = {Command::enter,        Command::edit_,     Command::delete_current, Command::tidy,
                             Command::evaluate,     Command::integrate, Command::find_root,      Command::differentiate,
                             Command::power_series, Command::ode,       Command::plot_graph};
}  // namespace

// A screen reader reads each icon button as the menu item of its command.
void Math_Main::name_icon_buttons() {
    // Ids count from 1 and the table from 0, so button 5 takes the text of ICONS[4], evaluate. The
    // table's order must match the order of the buttons.
    for (int id = 1; id <= static_cast<int>(std::size(ICONS)); ++id)
        if (QPushButton* button = icon_bar->button(id)) button->setAccessibleName(menus->item_text(ICONS[id - 1]));
}

void Math_Main::icon_pressed(int id) {
    // The range is tested before the table is indexed: with eleven entries, ids 0 and 12 are
    // ignored.
    if (id < 1 || id > static_cast<int>(std::size(ICONS))) return;
    // While the list is empty only the first icon, enter, responds; the others are ignored without
    // a message.
    if (model.equation_count() == 0 && id != 1) return;
    run(ICONS[id - 1]);
}

namespace {

/// The one local document file the drag carries, or none: several files,
/// a folder, a remote address or another kind of file is not taken.
std::optional<QString> dropped_document(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    // The count is tested first, so front() is not called on an empty list.
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QFileInfo file(urls.front().toLocalFile());
    // The suffix is what follows the last dot, in either case: "a.b.ZYM" is taken, while a folder
    // named "x.zym" is not.
    if (file.suffix().compare(QLatin1String("zym"), Qt::CaseInsensitive) != 0 || file.isDir()) return std::nullopt;
    return file.filePath();
}

}  // namespace

void Math_Main::dragEnterEvent(QDragEnterEvent* event) {
    // If the drag is not accepted here, Qt shows it as refused and sends no drop for it.
    if (dropped_document(event->mimeData())) event->acceptProposedAction();
}

void Math_Main::dropEvent(QDropEvent* event) {
    const std::optional<QString> name = dropped_document(event->mimeData());
    if (!name) return;
    // The drop is accepted before the document is opened, so the answer to the drag does not
    // depend on how the opening ends.
    event->acceptProposedAction();
    document_actions.open_dropped(*name);
}

void Math_Main::mouse(QPoint pos, int button, int row) {
    if (button == Qt::LeftButton) {
        set_current(row);
    } else if (button == Qt::RightButton) {
        // The clicked row becomes current before the menu opens, so the menu's commands and
        // enabled states belong to that row.
        set_current(row);
        // popup() expects global screen coordinates and returns at once; the chosen item later
        // runs through run().
        menus->context_menu()->popup(pos);
    }
}

// ---------------------------------------------------------------------------
// Help and Exit

void Math_Main::contents() {
    // One help window for the whole run; Contents brings it to the front.
    if (help == nullptr) help = new HelpWindow(this);
    help->show();
    // show() alone does nothing for a help window that is already open behind another one.
    help->raise();
    help->activateWindow();
}

void Math_Main::about() {
    // QStringLiteral takes only a string literal, so the build must define ZYM_VERSION with its
    // quotes.
    QMessageBox box(QMessageBox::NoIcon, text(app_msg::ABOUT_CAPTION), text(app_msg::ABOUT_TEXT).arg(QStringLiteral(ZYM_VERSION)),
                    QMessageBox::Ok, this);
    box.exec();
}

void Math_Main::quit_app() {
    if (document_actions.may_drop_document()) end_program();
}

void Math_Main::end_program() {
    // The log is closed first. exit() does not stop the code here: it tells the event loop to
    // return, and the caller still runs to its end, as closeEvent() does when it accepts its
    // event.
    model.log().close();
    QCoreApplication::exit(0);
}

}  // namespace zym
