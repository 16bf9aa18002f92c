/*
 * Gives the health register its columns, rows, searches, sorts and deletions without touching the
 * window. One column table feeds the layouts, the search panels, the printed columns and the
 * places of the cells, so a change there reaches them all. Rows are kept as packed bytes: one
 * function writes them and a shared description turns them into text. Searches and sorts pair each
 * value they read with a reduced layout naming the fields to decode, and the two must stay in
 * step. Deletion is planned by reading alone, then executed in an order that lets an interrupted
 * run be repeated.
 */
#include "ReglesSanitaire.h"

#include <algorithm>
#include <tuple>

#include "ActesAgenda.h"
#include "ChampsBruts.h"
#include "Chemins.h"
#include "Dates.h"
#include "EnrAgenda.h"
#include "FichierEnregistrements.h"
#include "InterventionsSanitaires.h"
#include "LignesTableau.h"
#include "Octets.h"
#include "Parametres.h"
#include "ParcoursCompte.h"
#include "PlanEcriture.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::sanitaire {
namespace {

// The key yyyymmdd of a stored date, empty for a blank one.
std::string cleDeDate(const std::string& date) { return cleDate(rogner(date)); }

// Any column other than the two treatment dates falls through to DateInter, so callers first make
// sure that the column is a date.
const std::string& dateDeColonne(const EnrMedic& e, int colonne) {
  return colonne == ColDebut ? e.DebutTraitement : colonne == ColFin ? e.FinTraitement : e.DateInter;
}

bool colonneDate(int colonne) { return colonne == ColDate || colonne == ColDebut || colonne == ColFin; }

}  // namespace

const ui::ColonnesRegistre& colonnesRegistre() {
  // Title, width (the reload's), at the right, field, sorted, search panel; printed heading, width.
  const bool tri = true;
  // The position of an entry is its column number in the enum Colonne and in the width arrays
  // below, so an entry cannot be moved alone. "Bande" has width 0 on screen yet a printed width of
  // 600: hiding a column does not take it off the printed register.
  static const ui::ColonnesRegistre c = {
      {"", 0, false, "", false, 0},
      {"", 0, false, "NumAnimal", false, 0},
      {"N° Identification", 2000, false, "NumNational", tri, 1, " N° IDENTIFICATION", 1700},
      {"Bande", 0, false, "Bande", tri, 0, "", 600},
      {"Nom", 0, false, "Nom", tri, 3},
      {"Lot", 2000, false, "Lot", tri, 10, "          LOT", 2500},
      {"Date Inter", 1000, false, "DateInter", tri, 8, "DATE INTER", 1000},
      {"Objet", 2000, false, "Objet", tri, 5, "     INTERVENTION", 2500},
      {"An", 400, false, "Analyses", false, 0, "ANA", 400},
      {"Ord", 400, false, "NumOrdonnance", false, 0, "ORD", 400},
      {"Obs", 2000, false, "Observation", false, 0, "         OBSERVATION", 2500},
      {"Début", 1000, false, "DebutTraitement", tri, 8, "DEB. TRAIT.", 1000},
      {"Fin", 1000, false, "FinTraitement", tri, 8, " FIN TRAIT.", 1000},
      {"Rappel", 500, false, "Rappel", tri, 0, "RAPP", 600},
      {"Lait", 600, false, "RemanenceLait", false, 0},
      {"Traites", 600, false, "TraitesEliminees", false, 0},
      {"Viande", 600, false, "RemanenceViande", false, 0, "VIAN", 500},
      {"Nom Inter", 1900, false, "Intervenant", false, 0, "  NOM INTER", 1700},
  };
  return c;
}

const ui::ColonnesRegistre& colonnes(Vue v) {
  // Each layout's widths over the reload's.
  const auto avec = [](const std::array<int, kColonnes>& largeurs) {
    // Works on a copy, so the reload's table keeps its own widths and only `largeur` differs
    // between layouts.
    auto r = colonnesRegistre();
    for (std::size_t k = 0; k < r.size(); ++k) r[k].largeur = largeurs[k];
    return r;
  };
  // The last width is kLargeurGardee (-1), a marker and not a size: whoever applies this layout
  // must leave column 17 as it is.
  static const ui::ColonnesRegistre ensemble = avec(
      {0, 0, 2000, 0, 0, 1700, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 500, 500, 500, kLargeurGardee});
  static const ui::ColonnesRegistre details =
      avec({0, 0, 1300, 500, 1700, 1700, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 500, 500, 500, 1300});
  static const ui::ColonnesRegistre parametres =
      avec({0, 0, 2000, 500, 0, 1700, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 500, 500, 500, 1300});
  switch (v) {
    case Vue::Recharge: return colonnesRegistre();
    case Vue::Ensemble: return ensemble;
    case Vue::Details: return details;
    case Vue::Parametres: return parametres;
  }
  return colonnesRegistre();
}

const std::array<int, kColonnes>& largeurs(Vue v) {
  const auto de = [](Vue x) { return ui::largeursDe<kColonnes>(colonnes(x)); };
  // Built once from the column tables, so the returned references stay valid and the widths cannot
  // drift from colonnes().
  static const std::array<int, kColonnes> recharge = de(Vue::Recharge), ensemble = de(Vue::Ensemble),
                                          details = de(Vue::Details), parametres = de(Vue::Parametres);
  switch (v) {
    case Vue::Recharge: return recharge;
    case Vue::Ensemble: return ensemble;
    case Vue::Details: return details;
    case Vue::Parametres: return parametres;
  }
  return recharge;
}

Drapeaux lireDrapeaux() {
  const auto visibles = colonnesVisibles(chemins::SanitaireParametres, kDrapeaux);
  Drapeaux d{};
  // Starts at 1, leaving d[0] at the 0 set by the initialiser.
  for (int k = 1; k <= kDrapeaux; ++k) d[static_cast<std::size_t>(k)] = visibles[static_cast<std::size_t>(k)] ? 1 : 0;
  return d;
}

Resultat ecrireDrapeaux(const Drapeaux& d) {
  // Skips the unused d[0], so that value 1 is the first one written.
  return ecrireDrapeauxColonnes(chemins::SanitaireParametres, std::vector<int>(d.begin() + 1, d.end()));
}

bool colonneMasquee(const Drapeaux& d) {
  // Starting after d[0] is essential: it is 0 after lireDrapeaux and would make every setting look
  // as if it hid a column.
  return std::any_of(d.begin() + 1, d.end(), [](int v) { return v == 0; });
}

// --- Rows ---------------------------------------------------------------------------------------------

namespace {

constexpr std::string_view kOui = "Oui", kNon = "Non";

}  // namespace

void ecrireLigne(const EnrMedic& e, int n, bool bandeVideSiZero, Ligne& l) {
  // The record's bytes kept as the register keeps them, the cells written by the register's rule.
  std::string slot = EnrMedic::disposition().imageVierge();
  // Encodes the record back to bytes so that the cells come from the same path as the register's
  // own rows, and a single row cannot read differently from the full list.
  EnrMedic::disposition().encoder(e, slot.data());
  ui::LignesEnregistrements lignes(descriptionRegistre(bandeVideSiZero));
  ajouterLigneRegistre(lignes, n, slot.data());
  const std::vector<std::string>& t = lignes.textesLigne(0);
  // The copy has no bound of its own: it relies on the description having kColonnes cells, the
  // size of `l`.
  std::copy(t.begin(), t.end(), l.begin());
}

const ui::PartLigne<EnrMedic>& partRegistre() {
  // This one list decides both what is copied into a row and where each field is then found.
  // "Bande" and "Analyses" are left out because they are stored in the three bytes after these
  // fields.
  static const ui::PartLigne<EnrMedic> p({"NumAnimal", "NumNational", "Nom", "Lot", "DateInter", "Intervenant", "Objet",
                                          "NumOrdonnance", "Observation", "DebutTraitement", "FinTraitement", "Rappel",
                                          "RemanenceLait", "RemanenceViande", "TraitesEliminees"});
  return p;
}

std::shared_ptr<const ui::DescriptionLignes> descriptionRegistre(bool bandeVideSiZero) {
  const auto faire = [](bool videSiZero) {
    // Each column's field at its place in the kept bytes, the columns of the table.
    std::vector<ui::PlaceCellule> places(kColonnes);
    for (int c = 0; c < kColonnes; ++c) {
      ui::PlaceCellule& p = places[static_cast<std::size_t>(c)];
      // The places of "Analyses" and "Bande", which are not among the copied fields, are set by
      // hand below.
      std::tie(p.position, p.largeur) = partRegistre().place(colonnesRegistre()[static_cast<std::size_t>(c)].champ);
    }
    const int fin = partRegistre().fin();
    places[ColNumero].tri = ui::Tri::Numero;
    places[ColAnimal].entier = true;
    // After the copied fields, byte `fin` is the analyses flag and bytes fin + 1 and fin + 2 are
    // the band. ajouterLigneRegistre writes the same layout, so both must change together.
    places[ColBande].position = fin + 1;
    places[ColBande].largeur = 2;
    places[ColBande].entier = true;
    // With this rule a band 0 shows nothing and a band 12 shows "12"; without it the cell keeps
    // the plain integer form, "0" included.
    if (videSiZero)
      places[ColBande].texte = [](const char* o, int) {
        const std::int16_t b = entier16(o);
        return b == 0 ? std::string() : std::to_string(b);
      };
    places[ColAnalyses].position = fin;
    places[ColAnalyses].largeur = 1;
    places[ColAnalyses].texte = [](const char* o, int) { return std::string(o[0] ? kOui : kNon); };
    places[ColAnalyses].textes = {std::string(kOui), std::string(kNon)};
    places[ColOrdonnance].texte = [](const char* o, int largeur) {
      bool haut = false;
      // The text is first cut to its useful length, then read as a number: "12" gives "Oui", "0"
      // gives "Non".
      const std::string_view numero(o, analyserTexte(o, static_cast<std::size_t>(largeur), haut));
      return std::string(valeurNumerique(numero) > 0 ? kOui : kNon);
    };
    places[ColOrdonnance].textes = {std::string(kOui), std::string(kNon)};
    // The row length: the copied fields plus the flag and the band's two bytes.
    return ui::descriptionDesPlaces(std::move(places), fin + 3);
  };
  // Both variants are built at the first call and shared from then on, whichever one is asked for.
  static const auto vide = faire(true), chiffres = faire(false);
  return bandeVideSiZero ? vide : chiffres;
}

void ajouterLigneRegistre(ui::LignesEnregistrements& lignes, int n, const char* slot) {
  static const Champ<EnrMedic>& analyses = champ<EnrMedic>("Analyses");
  static const Champ<EnrMedic>& bande = champ<EnrMedic>("Bande");
  // Every byte of the row written below: the fields' spans, then the three bytes after them.
  char* o = lignes.ajouterEntiere({n});
  partRegistre().copier(slot, o);
  char* suite = o + partRegistre().fin();
  bool haut = false;
  // Reduces the analyses text to 1 or 0, since the cell only tells whether there is one.
  suite[0] = analyserTexte(slot + analyses.position, static_cast<std::size_t>(analyses.largeur), haut) != 0 ? 1 : 0;
  // The band's two bytes are copied in their stored order, the one entier16 expects when the cell
  // is written.
  suite[1] = slot[bande.position];
  suite[2] = slot[bande.position + 1];
}

// --- Searches -----------------------------------------------------------------------------------------

int panneauRecherche(int colonne) { return ui::panneauDe(colonnesRegistre(), colonne); }

std::string valeurComparee(const EnrMedic& e, int colonne) {
  switch (colonne) {
    // The band follows the number without a separator: number "FR123" in band 4 is compared as
    // "FR1234", and a band 0 still adds its "0".
    case ColIdentification: return rogner(e.NumNational) + std::to_string(e.Bande);
    case ColNom: return rogner(e.Nom);
    case ColLot: return rogner(e.Lot);
    case ColObjet: return rogner(e.Objet);
    case ColDate:
    case ColDebut:
    case ColFin: return cleDeDate(dateDeColonne(e, colonne));
    default: return {};
  }
}

// Must name every field valeurComparee reads on the column, or the search would compare a field
// that was not decoded. The default asks for the record number alone, as no value is compared
// there.
const Disposition<EnrMedic>& dispositionCritere(int colonne) {
  switch (colonne) {
    case ColIdentification: return dispositionReduite<EnrMedic>({"NumNational", "Bande"});
    case ColNom: return dispositionReduite<EnrMedic>({"Nom"});
    case ColLot: return dispositionReduite<EnrMedic>({"Lot"});
    case ColObjet: return dispositionReduite<EnrMedic>({"Objet"});
    case ColDate: return dispositionReduite<EnrMedic>({"DateInter"});
    case ColDebut: return dispositionReduite<EnrMedic>({"DebutTraitement"});
    case ColFin: return dispositionReduite<EnrMedic>({"FinTraitement"});
    default: return dispositionReduite<EnrMedic>({"NumEnr"});
  }
}

bool retenue(const EnrMedic& e, const Critere& c) {
  if (colonneDate(c.colonne)) {
    // The date's key compared where it lies, without a string made: a search asks it of every
    // intervention.
    char cle[8];
    // `v` may point into `cle`, so the buffer has to live as long as the comparison.
    const std::string_view v = cleDateDans(dateDeColonne(e, c.colonne), cle);
    // Keys of fixed width yyyymmdd compare as text in date order: "20240105" lies between
    // "20240101" and "20240131". A blank date has an empty key, below any filled start, so it is
    // kept by an empty criterion or an empty period start.
    return (v >= c.debut && v <= c.fin) || rognee(c.texte) == v;
  }
  const std::string v = valeurComparee(e, c.colonne);
  // The chosen objects add to the typed text and do not replace it: with an empty text,
  // interventions with a blank object are kept too. On a column without criterion the value is
  // empty, so only a blank text keeps the intervention.
  if (c.colonne == ColObjet && std::find(c.objets.begin(), c.objets.end(), v) != c.objets.end()) return true;
  return rogner(c.texte) == v;
}

std::string messageRienEnFichier(const Critere& c) { return c.texte + "\r Rien en fichier"; }

// --- Sorts --------------------------------------------------------------------------------------------

std::optional<std::string> cleTri(const EnrMedic& e, int colonne) {
  switch (colonne) {
    case ColIdentification: return rogner(e.NumNational);
    case ColBande: return std::to_string(e.Bande);
    case ColNom: return rogner(e.Nom);
    case ColLot: return rogner(e.Lot);
    case ColObjet: return rogner(e.Objet);
    case ColRappel: return rogner(e.Rappel);
    case ColDate:
    case ColDebut:
    case ColFin: {
      const std::string& d = dateDeColonne(e, colonne);
      // Tested before the key is made, so a blank date gives no key at all, whereas a blank text
      // column gives an empty one.
      if (valeurNumerique(d) <= 0) return std::nullopt;
      return cleDeDate(d);
    }
    default: return std::nullopt;
  }
}

// Differs from the search layout where the key does: the identification sorts without its band,
// and the band and the reminder sort without being searchable. The other columns read the same
// fields for both.
const Disposition<EnrMedic>& dispositionCleTri(int colonne) {
  switch (colonne) {
    case ColIdentification: return dispositionReduite<EnrMedic>({"NumNational"});
    case ColBande: return dispositionReduite<EnrMedic>({"Bande"});
    case ColRappel: return dispositionReduite<EnrMedic>({"Rappel"});
    default: return dispositionCritere(colonne);
  }
}

// --- Printed register ---------------------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimees() {
  static const std::vector<ui::ColonneImprimee> c = ui::colonnesImprimees(colonnesRegistre());
  return c;
}

// --- Deletion -----------------------------------------------------------------------------------------

bool etatDecrit(const EnrEtat& etat, const EnrMedic& e) {
  // An animal has one health state, which a later intervention may have replaced, so the object
  // and the start must both agree before it is treated as this intervention's.
  if (rogner(etat.Sanitaire) != rogner(e.Objet)) return false;
  // The start as stored, all its 10 characters: a blank stored date never matches.
  const std::string debut = completerA(etat.DebutSanitaire, 10);
  return debut == rogner(e.DebutTraitement) || debut == rogner(e.DateInter);
}

std::optional<PlanEffacement> planifierEffacement(int n) {
  const auto e = lireIntervention(n);
  if (!e) return std::nullopt;
  PlanEffacement p;
  p.intervention = n;
  // Gathered before the checks on the animal, so that each early return below still carries the
  // agenda entries to cancel.
  p.agenda = entreesAgendaDeActe(genresAgenda::Sanitaire, n);
  const FichierEnregistrements<EnrEtat> etats(chemins::Etat);
  // Turns away 0 and any number past the end of the state file before the record is read; the plan
  // then leaves `animal` at 0.
  if (e->NumAnimal < 1 || e->NumAnimal > etats.nombreEnregistrements()) return p;
  EnrEtat etat = etats.lire(e->NumAnimal);
  if (!etatDecrit(etat, *e)) return p;
  // The animal's health state, cleared.
  p.animal = e->NumAnimal;
  // The whole record read is kept and just the three health fields are emptied, because the write
  // replaces the full record.
  p.etat = std::move(etat);
  p.etat.Sanitaire.clear();
  p.etat.DebutSanitaire.clear();
  p.etat.FinSanitaire.clear();
  return p;
}

// The intervention goes last on purpose: planifierEffacement needs it live to build a plan, so
// after an earlier failure the deletion can be asked for again. A state already cleared has a
// blank start, matches nothing and is left out of the new plan.
Resultat executerEffacement(const PlanEffacement& p) {
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  // The writes are only queued here and run later in executer, so each lambda takes its own copy
  // of `n`.
  for (int n : p.agenda)
    ecritures.ecriture(Emplacement::enregistrement(compteurs::Agenda.fichier, n, compteurs::Agenda.longueur),
                       [n] { return annulerEntreeAgenda(n); }, PlanEcriture::kSansPartie, "agenda", n);
  if (p.animal > 0) ecritures.enregistrement(chemins::Etat, p.animal, p.etat, PlanEcriture::kSansPartie, "état");
  const int n = p.intervention;
  ecritures.ecriture(Emplacement::enregistrement(compteurs::Medic.fichier, n, compteurs::Medic.longueur),
                     [n] { return effacerIntervention(n); }, PlanEcriture::kSansPartie, "intervention", n);
  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(&arret);
  if (r) return r;
  // What stays written.
  int agenda = 0;
  bool etat = false;
  // Writes before the index of the stop are done. With two agenda entries, a state and a failure
  // on the intervention, the index is 3, giving agenda = 2 and etat = true. The labels compared
  // here must match those given when queuing.
  for (std::size_t k = 0; k < arret.ecriture; ++k) {
    agenda += ecritures[k].quoi == "agenda" ? 1 : 0;
    etat = etat || ecritures[k].quoi == "état";
  }
  if (agenda > 0 || etat) {
    std::string deja;
    if (agenda > 0) deja = std::to_string(agenda) + (agenda > 1 ? " entrées de l'agenda annulées" : " entrée de l'agenda annulée");
    if (etat) deja += std::string(deja.empty() ? "" : ", ") + "état sanitaire de l'animal effacé";
    r.message += "\rLa suppression s'est arrêtée à ce fichier ; déjà enregistré : " + deja + ".";
  }
  // Added after any failure, even when nothing had been written yet.
  r.message += "\rUn nouveau clic sur « Effacer l'enregistrement » achève cette suppression.";
  return r;
}

}  // namespace korvel::sanitaire
