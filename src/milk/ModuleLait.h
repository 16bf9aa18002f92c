#pragma once
// The windows of milk recording and the milk herd list, made known to the window registry.
namespace korvel::lait {
void enregistrerFenetres();
}
