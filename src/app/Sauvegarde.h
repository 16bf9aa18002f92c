#pragma once
// Backup: the data folders (\Agendas, \Identite, \Production, \Sanitaire, \Propos with its
// subfolders) and the top files \Init.fic and \ExplAdmin.fic are copied into a folder KORVELSAV
// under a folder the user picks. The copy is made beside the previous backup and takes its place
// only once it is whole: a failed backup (destination not writable, disk full, unreadable file)
// leaves the previous one as it was and is never reported as done.
#include <filesystem>

#include "Resultat.h"

class QWidget;

namespace korvel::app {

inline constexpr const char* kDossierSauvegarde = "KORVELSAV";

struct BilanSauvegarde {
  Resultat resultat;
  int fichiers = 0;               // files copied
  std::filesystem::path dossier;  // <destination>/KORVELSAV
};

// Copies the data of `source` (the data folder) into `destination`/KORVELSAV, replacing what a
// previous backup left there. `destination` must be an existing folder outside the data folders.
BilanSauvegarde sauvegarder(const std::filesystem::path& destination,
                            const std::filesystem::path& source = std::filesystem::current_path());

// "Sauvegardes": asks for the destination folder, copies the current data folder there and says
// how it went.
void OuvrirSauvegarde(QWidget* parent);

}  // namespace korvel::app
