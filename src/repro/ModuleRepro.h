#pragma once
// The windows of reproduction: the register, the events, the lambing, made known to the window registry.
namespace korvel::repro {
void enregistrerFenetres();
}
