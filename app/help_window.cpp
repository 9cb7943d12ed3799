#include "app/help_window.h"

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
}

QString HelpWindow::find_status() const { return status_->text(); }

bool HelpWindow::find_next(const QString& text) {
    status_->clear();
    if (text.isEmpty()) return false;
    bool found = browser_->find(text);
    if (!found) {
        // Past the last place: from the top again.
        QTextCursor top = browser_->textCursor();
        top.movePosition(QTextCursor::Start);
        browser_->setTextCursor(top);
        found = browser_->find(text);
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
