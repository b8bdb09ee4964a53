#pragma once

#include <QIcon>
#include <QPixmap>

// The small pictures of the component library and the catalogue editor that
// are drawn by the program itself, and the entry icons of the manufacturer
// combo box (the installation's picture when it has one).
namespace GLibraryIcons {

// 14 by 14: a green disc with a white plus sign.
QIcon addIcon();
// 14 by 14: a red disc with a white cross.
QIcon deleteIcon();
// images/system/list.png, else a small drawn list.
QIcon manufacturerEntry();
// images/system/type.png, else a small drawn card.
QIcon deviceTypeEntry();
// 100 by 100: shown by the edit pages until a record is loaded.
QPixmap placeholderPicture();

} // namespace GLibraryIcons
