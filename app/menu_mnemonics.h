#pragma once
// Underlined letters (mnemonics) for the items of a menu, so that every item
// can be chosen from the keyboard once its menu is open. Within one menu no
// two items share a letter.

class QMenu;

namespace zym {

/// Gives each item of the menu that has none a mnemonic: the first letter of
/// one of its words that no other item of the menu uses, else any other
/// free letter of its text. Items that have one keep it; submenus count as
/// items.
void give_mnemonics(QMenu* menu);

}  // namespace zym
