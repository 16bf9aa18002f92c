#pragma once
// The windows of the reference lists: address book, animal and health lists, lots, breeding stock registers, farm settings, made known to the window registry.
namespace korvel::references {
void enregistrerFenetres();
}
