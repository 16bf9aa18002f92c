#pragma once
// The windows of the agenda appointment sheets and their object lists, made known to the window registry.
namespace korvel::rendezvous {
void enregistrerFenetres();
}
