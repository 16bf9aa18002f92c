#include "Chemins.h"
#include "Initialisation.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Compteur.h"
#include "ContenuInitial.h"
#include "Fichiers.h"
#include "JournalEcritures.h"
#include "Parametres.h"

namespace fs = std::filesystem;

namespace korvel {
namespace {


bool dansDossier(const std::string& chemin, const std::string& dossier) {
  return chemin.size() > dossier.size() + 1 && chemin.compare(0, dossier.size(), dossier) == 0 &&
         chemin[dossier.size()] == '\\' && chemin.find('\\', dossier.size() + 1) == std::string::npos;
}

// Writes the first-run files chosen by `garder`; a file that exists is left as it is when
// `seulementManquants`. Stops at the first failed write.
template <class Filtre>
Resultat ecrireInitiaux(Filtre garder, bool seulementManquants) {
  for (const auto& d : dossiersDonnees()) creerDossier(d);
  for (const auto& f : fichiersInitiaux()) {
    if (!garder(f.chemin)) continue;
    if (seulementManquants && existe(f.chemin)) continue;
    if (Resultat r = ecrireFichierEntier(f.chemin, f.octets); !r) return r;
  }
  return Resultat::reussite();
}

// Deletes the files of a data folder, errors ignored, except those named in `gardes`.
void viderDossier(const std::string& dossier, const std::vector<std::string>& gardes = {}) {
  std::error_code ec;
  const fs::path p = chemin(dossier);
  std::vector<fs::path> aSupprimer;
  for (fs::directory_iterator it(p, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string nom = it->path().filename().string();
    bool garde = false;
    for (const auto& g : gardes) garde = garde || nom == g;
    if (!garde) aSupprimer.push_back(it->path());
  }
  for (const auto& f : aSupprimer) fs::remove(f, ec);
}

const std::vector<std::string>& dossiersPropositions() {
  static const std::vector<std::string> d = {"\\Propos\\Admin", "\\Propos\\Animaux", "\\Propos\\Sanitaire",
                                             "\\Propos\\Agendas"};
  return d;
}

const std::vector<std::string>& dossiersEnregistrements() {
  static const std::vector<std::string> d = {"\\Sanitaire", "\\Identite", "\\Production", "\\Agendas"};
  return d;
}

}  // namespace

bool contientDesEnregistrements() {
  static const Compteur tous[] = {
      compteurs::Agenda,        compteurs::Identites,      compteurs::AnimLots,       compteurs::Lots,
      compteurs::MvtLots,       compteurs::Portees,        compteurs::RotCultures,    compteurs::Viande,
      compteurs::Lait,          compteurs::Lacta,          compteurs::Perf,           compteurs::Medic,
      compteurs::Ordo,          compteurs::ProvOrdo,       compteurs::Repro,          compteurs::Batiments,
      compteurs::TiersFournAnim, compteurs::TiersCliAnim,  compteurs::TiersSanit,     compteurs::TiersFournAlim,
      compteurs::TiersFournDiv, compteurs::TiersAdmin,     compteurs::TiersDiv,       compteurs::ExplBat,
      compteurs::ExplParcelles, compteurs::ReproFem,       compteurs::ReproMales,     compteurs::SanitMedic};
  for (const auto& c : tous)
    if (tailleFichier(c.fichier) > 0) return true;
  for (const char* autre : {"\\Identite\\Généa.fic", "\\Identite\\Sorties.fic", "\\Identite\\Etat.fic",
                            "\\Propos\\Sanitaire\\Batiments.fic"})
    if (tailleFichier(autre) > 0) return true;
  std::error_code ec;
  for (fs::directory_iterator it(chemin("\\Agendas"), ec), fin; !ec && it != fin; it.increment(ec))
    if (it->path().extension() == ".rtf") return true;
  return false;
}

Resultat reprendreEcrituresInterrompues() {
  // Drafts of whole-file writes that never reached their rename: the file they were to replace
  // still holds its former content (or does not exist), so the draft is removed.
  std::vector<std::string> dossiers = {""};
  dossiers.insert(dossiers.end(), dossiersDonnees().begin(), dossiersDonnees().end());
  constexpr std::string_view kProvisoire = ".tmp~";
  for (const std::string& d : dossiers) {
    std::error_code ec;
    std::vector<fs::path> brouillons;
    for (fs::directory_iterator it(chemin(d), ec), fin; !ec && it != fin; it.increment(ec)) {
      const std::string nom = it->path().filename().string();
      if (nom.size() > kProvisoire.size() && nom.ends_with(kProvisoire) && it->is_regular_file(ec))
        brouillons.push_back(it->path());
    }
    for (const fs::path& b : brouillons) fs::remove(b, ec);
  }
  return reprendreJournal();
}

Resultat preparerDonnees(Demarrage* etat) {
  if (existe(chemins::Init) && entierParametre(lireParametres(chemins::Init, 1), 1) != 0) {
    if (etat) *etat = Demarrage::DejaPret;
    return Resultat::reussite();
  }
  // Only the missing files are written: in a new folder that is all of them, and a folder copied
  // in without its \Init.fic keeps every record, list and setting it holds.
  const bool completer = contientDesEnregistrements();
  if (Resultat r = ecrireInitiaux([](const std::string&) { return true; }, true); !r) return r;
  if (Resultat r = ecrireParametres(chemins::Init, {ValeurParametre::nombre(1)}); !r) return r;
  if (etat) *etat = completer ? Demarrage::Complete : Demarrage::Cree;
  return Resultat::reussite();
}

Resultat initialiserPropositions() {
  viderDossier("\\Propos\\Admin");
  viderDossier("\\Propos\\Animaux", {"PropReproFem.fic", "PropReproMâles.fic"});
  viderDossier("\\Propos\\Sanitaire", {"Batiments.fic"});
  viderDossier("\\Propos\\Agendas");
  const std::vector<std::string> parametres = {"\\Propos\\Paramètres\\IdentParamètres.fic",
                                               "\\Propos\\Paramètres\\SanitaireParamètres.fic",
                                               "\\Propos\\Paramètres\\ViandeParamètres.fic"};
  return ecrireInitiaux(
      [&](const std::string& c) {
        for (const auto& d : dossiersPropositions())
          if (dansDossier(c, d)) return true;
        for (const auto& p : parametres)
          if (c == p) return true;
        return false;
      },
      false);
}

Resultat initialiserFichiersEnregistrements() {
  for (const auto& d : dossiersEnregistrements()) viderDossier(d);
  return ecrireInitiaux(
      [](const std::string& c) {
        for (const auto& d : dossiersEnregistrements())
          if (dansDossier(c, d)) return true;
        return false;
      },
      false);
}

}  // namespace korvel
