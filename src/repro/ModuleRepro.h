#pragma once
// The windows of reproduction, made known to the window registry:
//   "Repro"             the reproduction register (Repro.h)
//   "Repro_Paramètres"  its column chooser (ReproParametres.h)
namespace korvel::repro {

void enregistrerFenetres();

}  // namespace korvel::repro
