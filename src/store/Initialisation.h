#pragma once
// The first start and the two re-initialisations of the data tree.
#include "Resultat.h"

namespace korvel {

enum class Demarrage {
  DejaPret,     // \Init.fic already said the data tree was made
  Cree,         // the whole tree was written in an empty folder
  Complete,     // the folder already held records: the missing files were added
};

// At start-up, before the data folder is read (after the folder lock is taken, so that no other
// program's save is touched): a save cut short by a power cut or the program killed is undone
// whole, from the journal it left (reprendreJournal), and the drafts of whole-file writes that
// never replaced their file (*.tmp~) are removed. A folder with neither is left as it is.
// Refused, with the message to show, when the journal cannot be played back.
Resultat reprendreEcrituresInterrompues();

// The start-up step: when \Init.fic is missing or holds 0, runs the first-run creation and then
// writes 1 into \Init.fic. \Init.fic gets its 1 only when every file was written, so a creation
// that failed is tried again at the next start. The creation only writes the files that are
// missing: nothing is ever deleted or reset, so a data folder copied in without its \Init.fic
// keeps everything it holds.
Resultat preparerDonnees(Demarrage* etat = nullptr);

// True when the data tree holds at least one record file or day note.
bool contientDesEnregistrements();

// "Initialisation des Propositions": every file of \Propos\Admin, \Propos\Animaux,
// \Propos\Sanitaire and \Propos\Agendas is deleted, except the breeding-ewe and ram records and the
// building interventions list, and their first contents written again, with the column settings
// of the register, of the health register and of the growth windows.
Resultat initialiserPropositions();

// "Initialisation des Fichiers d'enregistrements": every file of \Sanitaire, \Identite,
// \Production and \Agendas is deleted and their count files written again holding 0.
Resultat initialiserFichiersEnregistrements();

}  // namespace korvel
