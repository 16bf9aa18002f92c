#pragma once
// The windows of health: the register, the interventions, the prescriptions, made known to the window registry.
namespace korvel::sanitaire {
void enregistrerFenetres();
}
