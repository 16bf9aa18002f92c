#pragma once
// The windows of growth and fattening, made known to the window registry.
namespace korvel::croissance {
void enregistrerFenetres();
}
