#pragma once
// The windows of the pedigree, made known to the window registry.
namespace korvel::genealogie {
void enregistrerFenetres();
}
