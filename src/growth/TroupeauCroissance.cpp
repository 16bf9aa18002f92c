#include "TroupeauCroissance.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrViande.h"
#include "FichierEnregistrements.h"
#include "ParcoursCompte.h"
#include "ReglesCroissance.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::croissance {
namespace {

// The cells of the pick list: the texts of the columns whose values come back from animal to
// animal are shared; the record numbers and the national number are each their own.
ui::CellulesGrille cellulesTroupeau() {
  std::vector<bool> partagees(kColonnes, true);
  for (int c : {ColNumero, ColIdentification, ColReserve}) partagees[static_cast<std::size_t>(c)] = false;
  return ui::CellulesGrille(kColonnes, std::move(partagees));
}

// The weighing's fields the keys read, and those the rows show.
const Disposition<EnrViande>& dispositionClePesee() { return dispositionReduite<EnrViande>({"NumNational", "Bande"}); }
const Disposition<EnrViande>& dispositionFiguresPesee() {
  return dispositionReduite<EnrViande>({"DatePesee", "NbAnimaux", "PoidsIndividuel", "EcartPoids", "Gmq", "EcartGmq",
                                        "Aptitude", "Niveau", "Observation", "DateEstimee", "PoidsObjectif"});
}

// The key of a weighing or an animal: its trimmed national number, then, when the band counts, a
// separator no number holds and the band's two bytes.
void faireCle(std::string& cle, std::string_view numero, int bande, Appariement a) {
  rognerDans(numero, cle);
  if (a == Appariement::NumeroEtBande) {
    cle.push_back('\x01');
    cle.push_back(static_cast<char>(bande & 0xFF));
    cle.push_back(static_cast<char>((bande >> 8) & 0xFF));
  }
}

}  // namespace

const Disposition<EnrIdentite>& dispositionLigneTroupeau() {
  return dispositionReduite<EnrIdentite>(
      {"NumNational", "Bande", "Ordre", "Categorie", "Lot", "PoidsNaissance", "DateNaissance"});
}

LignesTroupeau::LignesTroupeau(Appariement appariement, std::string dateDuJour)
    : appariement_(appariement), dateDuJour_(std::move(dateDuJour)), cellules_(cellulesTroupeau()) {}

void LignesTroupeau::reserver(std::size_t animaux) {
  cellules_.reserver(animaux);
  numeros_.reserve(animaux);
  cles_.reserve(animaux);
  premiereLigne_.reserve(animaux);
  suivante_.reserve(animaux);
}

void LignesTroupeau::ajouter(int n, const EnrIdentite& i) {
  // The row's texts in storage kept from row to row; the figures' columns stay empty here.
  Ligne& l = ligne_;
  l[ColNumero] = std::to_string(n);
  rognerDans(i.NumNational, l[ColIdentification]);
  l[ColBande] = texteBande(i.Bande);
  rognerDans(i.Ordre, l[ColOrdre]);
  rognerDans(i.Categorie, l[ColCategorie]);
  rognerDans(i.Lot, l[ColLot]);
  rognerDans(i.PoidsNaissance, l[ColPoidsNaissance]);
  l[ColAge] = ageAnimal(i.DateNaissance, dateDuJour_);
  const int ligne = cellules_.lignes();
  cellules_.ajouter(l);
  numeros_.push_back(n);

  faireCle(cle_, l[ColIdentification], i.Bande, appariement_);
  const auto [place, nouvelle] = cles_.try_emplace(cle_, static_cast<int>(premiereLigne_.size()));
  if (nouvelle) {
    premiereLigne_.push_back(ligne);
    suivante_.push_back(-1);
  } else {
    // Animals of one key (the same number twice) share their weighing: the row joins the chain.
    suivante_.push_back(premiereLigne_[static_cast<std::size_t>(place->second)]);
    premiereLigne_[static_cast<std::size_t>(place->second)] = ligne;
  }
}

void LignesTroupeau::completer() {
  if (cles_.empty()) return;
  // One pass from the last weighing down: the first weighing met for a key is its newest; its
  // figures go into the rows of that key, and the reading stops once every key has its weighing.
  pesee_.assign(premiereLigne_.size(), 0);
  std::size_t trouvees = 0;
  static constexpr std::array<int, 12> kColonnesFigures = {ColDate,     ColNb,         ColPoids,      ColEcartPoids,
                                                         ColGmq,      ColEcartGmq,   ColAptitude,   ColNiveau,
                                                         ColObservation, ColDatePrevue, ColPoidsPrevu, ColReserve};
  std::array<std::string, 12> figures;
  const auto& cle = dispositionClePesee();
  const auto& champs = dispositionFiguresPesee();
  EnrViande v{};
  std::string texteCle;
  FichierEnregistrements<EnrViande>(chemins::Viande)
      .parcourirOctetsDepuisLaFin(dernierEnregistrement(compteurs::Viande), [&](int n, const char* slot) {
        cle.decoder(slot, v);
        if (estSupprime(v.NumNational)) return true;
        faireCle(texteCle, v.NumNational, v.Bande, appariement_);
        const auto trouvee = cles_.find(texteCle);
        if (trouvee == cles_.end()) return true;
        const auto k = static_cast<std::size_t>(trouvee->second);
        if (pesee_[k] != 0) return true;
        pesee_[k] = n;
        champs.decoder(slot, v);
        rognerDans(v.DatePesee, figures[0]);
        figures[1] = std::to_string(v.NbAnimaux);
        rognerDans(v.PoidsIndividuel, figures[2]);
        rognerDans(v.EcartPoids, figures[3]);
        rognerDans(v.Gmq, figures[4]);
        rognerDans(v.EcartGmq, figures[5]);
        rognerDans(v.Aptitude, figures[6]);
        figures[7] = std::to_string(v.Niveau);
        rognerDans(v.Observation, figures[8]);
        rognerDans(v.DateEstimee, figures[9]);
        rognerDans(v.PoidsObjectif, figures[10]);
        figures[11] = std::to_string(n);
        for (int r = premiereLigne_[k]; r >= 0; r = suivante_[static_cast<std::size_t>(r)])
          for (std::size_t c = 0; c < figures.size(); ++c) cellules_.ecrire(r, kColonnesFigures[c], figures[c]);
        return ++trouvees < pesee_.size();
      });
}

void LignesTroupeau::inverser() {
  cellules_.inverser();
  std::reverse(numeros_.begin(), numeros_.end());
}

LignesTroupeau chargerTroupeau(const ChoixTroupeau& choix, const std::string& dateDuJour) {
  LignesTroupeau l(Appariement::NumeroEtBande, dateDuJour);
  l.reserver(static_cast<std::size_t>(std::max(0, dernierEnregistrement(compteurs::Identites))));
  parcourirTroupeau(choix, dispositionLigneTroupeau(), [&](int n, const EnrIdentite& i) { l.ajouter(n, i); });
  l.completer();
  l.inverser();
  return l;
}

// --- Search ---------------------------------------------------------------------------------------

std::string valeurRecherche(const EnrIdentite& i, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(derniersCaracteres(rogner(i.NumNational), 5));
    case ColOrdre: return rogner(i.Ordre);
    case ColCategorie: return rogner(i.Categorie);
    case ColLot: return rogner(i.Lot);
    default: return {};
  }
}

bool correspond(const EnrIdentite& i, const CritereTroupeau& c) {
  const std::string v = valeurRecherche(i, c.colonne);
  if (c.colonne == ColCategorie) {
    if (c.categories.empty()) return v.empty();
    return std::any_of(c.categories.begin(), c.categories.end(), [&](const std::string& x) { return rogner(x) == v; });
  }
  // The columns without a panel compare an empty criterion with an empty value: every animal.
  if (c.colonne != ColIdentification && c.colonne != ColOrdre && c.colonne != ColLot) return true;
  return rogner(c.texte) == v;
}

std::string texteCritere(const CritereTroupeau& c) {
  if (c.colonne == ColCategorie) return c.categories.empty() ? std::string() : rogner(c.categories.back());
  if (c.colonne != ColIdentification && c.colonne != ColOrdre && c.colonne != ColLot) return {};
  return rogner(c.texte);
}

LignesTroupeau chercherTroupeau(const CritereTroupeau& c, const std::string& dateDuJour) {
  LignesTroupeau l(Appariement::NumeroSeul, dateDuJour);
  l.reserver(1024);
  parcourirAnimauxNonSupprimes(dispositionLigneTroupeau(), [&](int n, const EnrIdentite& i) {
    if (correspond(i, c)) l.ajouter(n, i);
  });
  l.completer();
  l.inverser();
  return l;
}

// --- Sort -----------------------------------------------------------------------------------------

std::optional<std::string> cleTriTroupeau(const EnrIdentite& i, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(i.NumNational);
    case ColBande: return texteBande(i.Bande);
    case ColOrdre: return rogner(i.Ordre);
    case ColCategorie: return rogner(i.Categorie);
    case ColLot: return rogner(i.Lot);
    default: return std::nullopt;
  }
}

AnimauxTries lireAnimauxTries(const std::vector<int>& numeros, int colonne, const std::string& dateDuJour) {
  AnimauxTries t{LignesTroupeau(Appariement::NumeroSeul, dateDuJour), {}, {}};
  t.indice.assign(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  t.cles.reserve(numeros.size());
  t.lignes.reserver(numeros.size());
  parcourirAnimauxListes(numeros, dispositionLigneTroupeau(), [&](int n, const EnrIdentite& i) {
    t.indice[static_cast<std::size_t>(n)] = t.lignes.lignes();
    t.cles.push_back(cleTriTroupeau(i, colonne).value_or(std::string()));
    t.lignes.ajouter(n, i);
  });
  t.lignes.completer();
  return t;
}

}  // namespace korvel::croissance
