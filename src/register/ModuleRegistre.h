#pragma once
// The windows of the animal register, made known to the window registry.
namespace korvel::registre {
void enregistrerFenetres();
}
