#include "app/help_window.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/messages.h"

namespace zym {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent), browser_(new QTextBrowser(this)), find_(new QLineEdit(this)), status_(new QLabel(this)) {
    setWindowTitle(text(app_msg::HELP_WINDOW_CAPTION));
    setModal(false);
    browser_->setOpenLinks(true);
    browser_->setSource(QUrl(text(app_msg::HELP_PAGE)));

    auto* find_label = new QLabel(text(app_msg::HELP_FIND_LABEL), this);
    find_label->setBuddy(find_);
    find_->setToolTip(text(app_msg::HELP_FIND_TIP));
    find_->setClearButtonEnabled(true);
    connect(find_, &QLineEdit::returnPressed, this, [this] { find_next(find_->text()); });
    connect(find_, &QLineEdit::textEdited, status_, &QLabel::clear);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(text(app_msg::HELP_CLOSE), QDialogButtonBox::RejectRole);
    // Return belongs to the find field: no button of the window is pressed by it.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The window may speak another language than the help: a note says so,
    // and that numbers keep their decimal point.
    QLabel* note = nullptr;
    if (const QString shown = text(app_msg::HELP_LANGUAGE_NOTE); shown != text(app_msg::HELP_LANGUAGE_NOTE.english)) {
        note = new QLabel(shown, this);
        note->setObjectName(QStringLiteral("help_language_note"));
        note->setWordWrap(true);
    }

    auto* find_row = new QHBoxLayout;
    find_row->addWidget(find_label);
    find_row->addWidget(find_, 1);
    find_row->addWidget(status_);
    auto* layout = new QVBoxLayout(this);
    if (note != nullptr) layout->addWidget(note);
    layout->addLayout(find_row);
    layout->addWidget(browser_, 1);
    layout->addWidget(buttons);
    resize(640, 560);
    find_->setFocus();
    // F3 and Shift+F3 go to the next and the previous place, wherever the focus is in the window.
    auto* next = new QAction(this);
    next->setShortcut(QKeySequence(Qt::Key_F3));
    connect(next, &QAction::triggered, this, [this] { find_next(find_->text()); });
    auto* previous = new QAction(this);
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    connect(previous, &QAction::triggered, this, [this] { find_previous(find_->text()); });
    addActions({next, previous});
}

QString HelpWindow::find_status() const { return status_->text(); }

bool HelpWindow::find_next(const QString& text) { return find(text, false); }

bool HelpWindow::find_previous(const QString& text) { return find(text, true); }

bool HelpWindow::find(const QString& text, bool backwards) {
    status_->clear();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser_->find(text, flags);
    if (!found) {
        // Past the last place: from the top again (from the end, backwards).
        QTextCursor from = browser_->textCursor();
        from.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(from);
        found = browser_->find(text, flags);
    }
    if (!found) {
        status_->setText(zym::text(app_msg::HELP_NOT_FOUND));
        return false;
    }
    show_found_in_the_middle();
    return true;
}

void HelpWindow::show_found_in_the_middle() {
    // find() scrolls only as far as needed, which leaves the place on the
    // last line, cut by the edge; the whole line and what follows it show
    // better in the middle of the page.
    QScrollBar* bar = browser_->verticalScrollBar();
    const int offset = browser_->cursorRect().center().y() - browser_->viewport()->height() / 2;
    bar->setValue(bar->value() + offset);
}

}  // namespace zym
