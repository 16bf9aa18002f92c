#pragma once
// Every file of the data tree, written as the tree writes it and resolved by `chemin()`.
// Record files with a count file are also reached through `compteurs::X.fichier`.
namespace korvel::chemins {

// Top of the tree.
inline constexpr const char* Init = "\\Init.fic";
inline constexpr const char* ExplAdmin = "\\ExplAdmin.fic";
// The lock a running program holds on its data folder (no data: only while the program runs).
inline constexpr const char* Verrou = "\\Korvel.lck";
// The journal of the save being written (only during a save, or after a save cut short until the
// next start): what the save's writes replace, to take the save back whole (JournalEcritures).
inline constexpr const char* Journal = "\\Korvel.jnl";

// Animal files: record n of the first four belongs to animal n.
inline constexpr const char* Identites = "\\Identite\\Identites.fic";
inline constexpr const char* Genea = "\\Identite\\Généa.fic";
inline constexpr const char* Sorties = "\\Identite\\Sorties.fic";
inline constexpr const char* Etat = "\\Identite\\Etat.fic";
inline constexpr const char* AnimLots = "\\Identite\\AnimLots.fic";
inline constexpr const char* Lots = "\\Identite\\Lots.fic";
inline constexpr const char* MvtLots = "\\Identite\\MvtLots.fic";
inline constexpr const char* Portees = "\\Identite\\Portées.fic";
inline constexpr const char* RotCultures = "\\Identite\\RotCultures.fic";
inline constexpr const char* CourAnimal = "\\Identite\\CourAnimal.fic";

// Production and health records.
inline constexpr const char* Viande = "\\Production\\Viande.fic";
inline constexpr const char* Lait = "\\Production\\Lait.fic";
inline constexpr const char* Lacta = "\\Production\\Lacta.fic";
inline constexpr const char* Performances = "\\Production\\Performances.fic";
inline constexpr const char* Medic = "\\Sanitaire\\Medic.fic";
inline constexpr const char* OrdoMedic = "\\Sanitaire\\OrdoMedic.fic";
inline constexpr const char* ProvOrdo = "\\Sanitaire\\ProvOrdo.fic";
inline constexpr const char* Repro = "\\Sanitaire\\Repro.fic";
inline constexpr const char* Batiments = "\\Sanitaire\\Batiments.fic";
inline constexpr const char* Agenda = "\\Agendas\\Agenda.fic";

// Address book, buildings and parcels, farm lists.
inline constexpr const char* Cultures = "\\Propos\\Admin\\Cultures.fic";
inline constexpr const char* ExplInter = "\\Propos\\Admin\\ExplInter.fic";

// Appointment objects of the agenda.
inline constexpr const char* AgendaDivers = "\\Propos\\Agendas\\Divers.fic";
inline constexpr const char* AgendaIdent = "\\Propos\\Agendas\\Ident.fic";
inline constexpr const char* AgendaLait = "\\Propos\\Agendas\\Lait.fic";
inline constexpr const char* AgendaMvts = "\\Propos\\Agendas\\Mvts.fic";
inline constexpr const char* AgendaSanitaire = "\\Propos\\Agendas\\Sanitaire.fic";
inline constexpr const char* AgendaViande = "\\Propos\\Agendas\\Viande.fic";

// Animal reference lists and parameters.
inline constexpr const char* Boucles = "\\Propos\\Animaux\\Boucles.fic";
inline constexpr const char* Categories = "\\Propos\\Animaux\\Catégories.fic";
inline constexpr const char* CroissViande = "\\Propos\\Animaux\\CroissViande.fic";
inline constexpr const char* CausesEntree = "\\Propos\\Animaux\\Entrées.fic";
inline constexpr const char* Especes = "\\Propos\\Animaux\\Espèces.fic";
inline constexpr const char* PerfLait = "\\Propos\\Animaux\\PerfLait.fic";
inline constexpr const char* PerfViande = "\\Propos\\Animaux\\PerfViande.fic";
inline constexpr const char* Plan = "\\Propos\\Animaux\\Plan.fic";
inline constexpr const char* PropLait = "\\Propos\\Animaux\\PropLait.fic";
inline constexpr const char* PropViande = "\\Propos\\Animaux\\PropViande.fic";
inline constexpr const char* Races = "\\Propos\\Animaux\\Races.fic";
inline constexpr const char* CausesSortie = "\\Propos\\Animaux\\Sorties.fic";

// Display and column settings.
inline constexpr const char* Affichages = "\\Propos\\Paramètres\\Affichages.fic";
inline constexpr const char* IdentParametres = "\\Propos\\Paramètres\\IdentParamètres.fic";
inline constexpr const char* MvtsParametres = "\\Propos\\Paramètres\\MvtsParamètres.fic";
inline constexpr const char* ReproParametres = "\\Propos\\Paramètres\\ReproParamètres.fic";
inline constexpr const char* SanitaireParametres = "\\Propos\\Paramètres\\SanitaireParamètres.fic";
inline constexpr const char* ViandeParametres = "\\Propos\\Paramètres\\ViandeParamètres.fic";

// Health reference lists and plans.
inline constexpr const char* Affections = "\\Propos\\Sanitaire\\Affections.fic";
// The list of interventions on buildings (not the interventions themselves: chemins::Batiments).
inline constexpr const char* InterventionsBatiments = "\\Propos\\Sanitaire\\Batiments.fic";
inline constexpr const char* Conditionnement = "\\Propos\\Sanitaire\\Conditionnement.fic";
inline constexpr const char* ModeAdministration = "\\Propos\\Sanitaire\\ModeAdministration.fic";
inline constexpr const char* PlanGestation = "\\Propos\\Sanitaire\\PlanGestation.fic";
inline constexpr const char* PlanRepro = "\\Propos\\Sanitaire\\PlanRepro.fic";
inline constexpr const char* PlanSanitaire = "\\Propos\\Sanitaire\\PlanSanitaire.fic";
inline constexpr const char* Plans = "\\Propos\\Sanitaire\\Plans.fic";
inline constexpr const char* PropMedic = "\\Propos\\Sanitaire\\PropMedic.fic";
inline constexpr const char* Prophylaxie = "\\Propos\\Sanitaire\\Prophylaxie.fic";
inline constexpr const char* Unites = "\\Propos\\Sanitaire\\Unités.fic";
inline constexpr const char* UnitesPar = "\\Propos\\Sanitaire\\UnitésPar.fic";

}  // namespace korvel::chemins
