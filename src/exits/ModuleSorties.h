#pragma once
// The windows of the animal exits, made known to the window registry.
namespace korvel::sorties {
void enregistrerFenetres();
}
