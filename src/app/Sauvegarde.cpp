/*
 * Copies a fixed list of data folders and files into a draft folder, then swaps that draft for the
 * previous backup by renaming. sauvegarder checks the destination, runs one Copie over the lists,
 * and touches the previous backup only after the last file has been copied. Errors travel as a
 * Resultat: the first failure stops the copy and its text ends up in the BilanSauvegarde.
 * OuvrirSauvegarde adds the folder choice, the wait cursor and the final message.
 */
#include "Sauvegarde.h"

#include <QApplication>
#include <array>
#include <system_error>

#include "Bureau.h"
#include "Fichiers.h"
#include "Messages.h"

namespace fs = std::filesystem;

namespace korvel::app {
namespace {

const QString kTitreSauvegarde = QStringLiteral("Trevane - Korvel - Sauvegardes");
// Read twice by sauvegarder: these are the folders to copy and also the ones the destination must
// not lie in, so a folder added here gets both.
constexpr std::array<const char*, 5> kDossiers = {"Agendas", "Identite", "Production", "Sanitaire", "Propos"};
constexpr std::array<const char*, 2> kFichiers = {"Init.fic", "ExplAdmin.fic"};

std::string affiche(const fs::path& p) {
  const auto u = p.u8string();
  return std::string(u.begin(), u.end());
}

std::string cause(const std::error_code& ec) {
  if (ec == std::errc::no_space_on_device) return "le disque de destination est plein";
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
    return "l'accès est refusé";
  if (ec == std::errc::read_only_file_system) return "le support est en lecture seule";
  if (ec == std::errc::no_such_file_or_directory) return "le fichier ou le dossier n'existe pas";
  // The other causes as every message of a failed write gives them.
  return causeErreur(ec);
}

Resultat echec(const std::string& quoi, const fs::path& p, const std::error_code& ec) {
  return Resultat::echec(quoi + " " + affiche(p) + " : " + cause(ec) +
                         ".\nLa sauvegarde n'a pas été faite ; la sauvegarde précédente est conservée.");
}

// Resolves links and dots so that two spellings of one folder compare equal in dansDossier. When
// that fails, the absolute path tidied by text alone stands in.
fs::path canonique(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  if (ec || c.empty()) c = fs::absolute(p, ec).lexically_normal();
  return c;
}

// True when `p` is `dossier` or lies inside it.
bool dansDossier(const fs::path& p, const fs::path& dossier) {
  // Compares whole path components, not characters: /d/Agendas/x is inside /d/Agendas, /d/Agendas2
  // is not, and /d is not either because it runs out first.
  auto a = p.begin();
  for (auto b = dossier.begin(); b != dossier.end(); ++b, ++a) {
    if (b->empty()) continue;  // trailing separator
    if (a == p.end() || *a != *b) return false;
  }
  return true;
}

class Copie {
 public:
  explicit Copie(int& fichiers) : fichiers_(fichiers) {}

  Resultat fichier(const fs::path& de, const fs::path& vers) {
    std::error_code ec;
    if (!fs::copy_file(de, vers, fs::copy_options::overwrite_existing, ec) || ec)
      return echec(ec == std::errc::no_space_on_device ? "Copie impossible vers" : "Copie impossible du fichier",
                   ec == std::errc::no_space_on_device ? vers : de, ec);
    const auto tailleSource = fs::file_size(de, ec);
    if (ec) return echec("Lecture impossible du fichier", de, ec);
    const auto tailleCopie = fs::file_size(vers, ec);
    // A copy whose size differs from its source counts as a failure even when the system reported
    // none. With 4096 bytes in the source and 1024 in the copy, ec is empty and the message falls
    // back on a full disk.
    if (ec || tailleCopie != tailleSource)
      return echec("Copie incomplète vers", vers, ec ? ec : std::make_error_code(std::errc::no_space_on_device));
    ++fichiers_;
    return Resultat::reussite();
  }

  Resultat dossier(const fs::path& de, const fs::path& vers) {
    std::error_code ec;
    fs::create_directory(vers, ec);
    if (ec) return echec("Création impossible du dossier", vers, ec);
    fs::recursive_directory_iterator it(de, ec), fin;
    if (ec) return echec("Lecture impossible du dossier", de, ec);
    // increment(ec) reports instead of throwing, and a failed step makes the iterator equal to the
    // end, so the loop stops there and the check after it catches the error.
    for (; it != fin; it.increment(ec)) {
      if (ec) return echec("Lecture impossible du dossier", de, ec);
      // Path below de: for de = src/Propos, the entry src/Propos/a/b.fic gives a/b.fic and lands
      // in vers/a/b.fic. A folder is visited before its contents, so the target's parent exists by
      // then.
      const fs::path relatif = it->path().lexically_relative(de);
      const fs::path cible = vers / relatif;
      std::error_code ecStatut;
      const fs::file_status statut = fs::status(it->path(), ecStatut);  // follows links
      if (fs::is_directory(statut)) {
        fs::create_directory(cible, ec);
        if (ec) return echec("Création impossible du dossier", cible, ec);
      } else if (fs::is_regular_file(statut)) {
        if (Resultat r = fichier(it->path(), cible); !r) return r;
      } else if (!fs::exists(statut)) {
        return echec("Lecture impossible du fichier", it->path(),
                     ecStatut ? ecStatut : std::make_error_code(std::errc::no_such_file_or_directory));
      }
      // sockets and pipes hold no data of ours: passed over
    }
    if (ec) return echec("Lecture impossible du dossier", de, ec);
    return Resultat::reussite();
  }

 private:
  int& fichiers_;
};

}  // namespace

BilanSauvegarde sauvegarder(const fs::path& destination, const fs::path& source) {
  BilanSauvegarde bilan;
  std::error_code ec;
  if (destination.empty() || !fs::is_directory(destination, ec)) {
    bilan.resultat = Resultat::echec("Le dossier de destination " + affiche(destination) +
                                     " n'existe pas.\nLa sauvegarde n'a pas été faite.");
    return bilan;
  }
  const fs::path dest = canonique(destination);
  const fs::path src = canonique(source);
  // A draft made inside a folder being copied would be walked by its own copy. The data folder
  // itself is accepted, since KORVELSAV then sits beside the listed folders.
  for (const char* d : kDossiers)
    if (dansDossier(dest, src / d)) {
      bilan.resultat = Resultat::echec("La sauvegarde ne peut pas être placée dans le dossier de données " +
                                       affiche(src / d) + ".\nChoisissez un autre dossier ou un autre disque.");
      return bilan;
    }

  const fs::path cible = dest / kDossierSauvegarde;
  // Draft and set-aside names sit in the same folder as the target, so the swap needs only renames
  // and no second copy.
  const fs::path provisoire = dest / (std::string(kDossierSauvegarde) + ".tmp~");
  const fs::path ancienne = dest / (std::string(kDossierSauvegarde) + ".old~");
  bilan.dossier = cible;
  fs::remove_all(provisoire, ec);  // what an interrupted backup may have left
  ec.clear();
  if (!fs::create_directory(provisoire, ec) || ec) {
    bilan.resultat = echec("Écriture impossible dans le dossier", dest, ec);
    return bilan;
  }

  Copie copie(bilan.fichiers);
  Resultat r;
  for (const char* d : kDossiers) {
    const fs::path de = src / d;
    if (!fs::is_directory(de, ec)) continue;  // nothing to save
    r = copie.dossier(de, provisoire / d);
    if (!r) break;
  }
  if (r) {
    for (const char* f : kFichiers) {
      const fs::path de = src / f;
      if (!fs::exists(de, ec)) continue;
      r = copie.fichier(de, provisoire / f);
      if (!r) break;
    }
  }
  if (!r) {
    fs::remove_all(provisoire, ec);
    bilan.resultat = r;
    bilan.fichiers = 0;
    return bilan;
  }

  // The new copy is whole: it takes the place of the previous one.
  fs::remove_all(ancienne, ec);
  ec.clear();
  const bool avaitAncienne = fs::exists(cible, ec);
  if (avaitAncienne) {
    // The previous backup is moved aside, not deleted, so that it can come back if the next rename
    // fails.
    fs::rename(cible, ancienne, ec);
    if (ec) {
      fs::remove_all(provisoire, ec);
      bilan.resultat = echec("Remplacement impossible de la sauvegarde", cible, ec);
      bilan.fichiers = 0;
      return bilan;
    }
  }
  fs::rename(provisoire, cible, ec);
  if (ec) {
    // Kept apart because the calls below write their own outcome into ec, and the message must
    // name the failure of the swap.
    const std::error_code erreur = ec;
    if (avaitAncienne) fs::rename(ancienne, cible, ec);
    fs::remove_all(provisoire, ec);
    bilan.resultat = echec("Remplacement impossible de la sauvegarde", cible, erreur);
    bilan.fichiers = 0;
    return bilan;
  }
  // Only now, with the new copy under its final name, is the old one dropped. A failure here does
  // not change the result; the next backup tries again to clear the leftover before its own swap.
  fs::remove_all(ancienne, ec);
  return bilan;
}

void OuvrirSauvegarde(QWidget* parent) {
  const QString choix = bureau().choisirDossier(parent, "Trevane - Korvel - Dossier de la sauvegarde");
  if (choix.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Built from UTF-16 so that accented folder names survive whatever the narrow encoding is. The
  // source is left to its default, the current directory at the moment of this call.
  const BilanSauvegarde bilan = sauvegarder(fs::path(choix.toStdU16String()));
  QApplication::restoreOverrideCursor();
  if (!bilan.resultat) {
    ui::erreur(parent, QString::fromStdString(bilan.resultat.message), kTitreSauvegarde);
    return;
  }
  ui::messages().afficher(parent, {QStringLiteral("Sauvegarde terminée : %1 fichiers copiés dans %2.")
                                       .arg(bilan.fichiers)
                                       .arg(QString::fromStdString(affiche(bilan.dossier))),
                                   kTitreSauvegarde, ui::Icone::Information, false});
}

}  // namespace korvel::app
