#pragma once

#include <QStringView>

// What a person's last name, first name and patronymic may hold, as the main
// window checks them while they are typed and when a file is loaded.

// Russian letters only (А to я with Ё and ё); the empty text passes.
bool IsNameText(QStringView text);

// A last name may join two names with one hyphen («Салтыков-Щедрин»). While
// it is typed (complete false) the hyphen may stand last, the second name
// still to come; a complete last name does not end with it. Never more than
// one hyphen, never one first.
bool IsLastNameText(QStringView text, bool complete);
