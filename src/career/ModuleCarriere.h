#pragma once
// The windows of the career record of an animal, made known to the window registry.
namespace korvel::carriere {
void enregistrerFenetres();
}
