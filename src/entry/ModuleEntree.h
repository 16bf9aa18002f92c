#pragma once
// The windows of the animal entry, made known to the window registry.
namespace korvel::entree {
void enregistrerFenetres();
}
