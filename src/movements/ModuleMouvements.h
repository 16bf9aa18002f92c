#pragma once
// The windows of lots and movements, the lot animal lists and the flock list, made known to the window registry.
namespace korvel::mouvements {
void enregistrerFenetres();
}
