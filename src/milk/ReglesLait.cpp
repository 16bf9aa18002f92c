#include "ReglesLait.h"

#include <algorithm>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Codec.h"
#include "Dates.h"
#include "EvenementsRepro.h"
#include "Extrait.h"
#include "FichierEnregistrements.h"
#include "NumeroNational.h"
#include "ParcoursCompte.h"
#include "PlanEcriture.h"
#include "Suppression.h"
#include "LignesEnregistrements.h"
#include "LignesTableau.h"
#include "Texte.h"

namespace korvel::lait {
namespace {

// The fields the cells of a row show, from the table of the columns (`sauf` left out).
std::vector<std::string_view> champsLigne(std::string_view sauf = {}) {
  std::vector<std::string_view> r;
  for (const ui::ColonneRegistre& c : colonnesRegistre())
    if (!c.champ.empty() && c.champ != sauf) r.push_back(c.champ);
  return r;
}

// Every field the cells of a row read.
const Disposition<EnrLait>& dispositionLigne() { return dispositionReduite<EnrLait>(champsLigne()); }
// The same without the national number, which the refresh decodes first to leave the deleted
// records out.
const Disposition<EnrLait>& dispositionReste() { return dispositionReduite<EnrLait>(champsLigne("NumNational")); }

FichierEnregistrements<EnrLait> fichierControles() { return FichierEnregistrements<EnrLait>(chemins::Lait); }

// The rows, cells and sort keys of the register, from its table of columns.
const ui::LignesTableau<EnrLait>& tableau() {
  static const ui::LignesTableau<EnrLait> t(colonnesRegistre());
  return t;
}

}  // namespace

// --- Layouts --------------------------------------------------------------------------------------

const ui::ColonnesRegistre& colonnesRegistre() {
  // Title, width, at the right, field, sort, search panel; printed heading, width, cut. Each cell
  // shows its field trimmed (an Integer in decimal) and sorts on it as its sort says.
  const bool droite = true, entier = false;  // entier: a column of figures, printed whole
  const ui::Tri texte = ui::Tri::Texte, nombre = ui::Tri::Nombre, date = ui::Tri::Date;
  static const ui::ColonnesRegistre c = {
      {"", 0, false, "", ui::Tri::Numero, 0},
      {"N° national", 1800, false, "NumNational", texte, 1, "     N° NATIONAL", 1500},
      {"N° travail", 0, false, "NumTravail", nombre, 2, "TRAV", 600, entier},
      {"Nom", 0, false, "Nom", texte, 3, "          NOM", 1500},
      {"Age", 700, false, "Age", nombre, 0},
      {"Lot", 1800, false, "Lot", texte, 10, "          LOT", 1500},
      {"Agnelage", 1000, false, "DateAgnelage", date, 8, "   Agnelage", 1000},
      {"N°Lact", 500, droite, "NumLactation", nombre, 0, "LAC", 400, entier},
      {"Durée", 500, droite, "Duree", nombre, 0, "DUR", 400, entier},
      {"Sanitaire", 1000, droite, "Sanitaire", date, 0, "  SANITAIRE", 1000},
      {"N°Ctrl", 700, droite, "NumControle", nombre, 0, "CTR", 400, entier},
      {"Date Ctrl", 1000, droite, "DateControle", date, 8, "    DATE", 1000},
      {"Prod/J", 500, droite, "ProdJour", nombre, 0, " /J", 400, entier},
      {"TB", 500, droite, "Tb", nombre, 0, "TB", 400, entier},
      {"TP", 500, droite, "Tp", nombre, 0, "TP", 400, entier},
      {"Germes", 500, droite, "Germes", nombre, 0, " G", 400, entier},
      {"Cell.", 500, droite, "Cellules", nombre, 0, " C", 400, entier},
      {"Spores", 500, droite, "Spores", nombre, 0, " S", 400, entier},
      {"Lipo", 500, droite, "Lipolyse", nombre, 0, " L", 400, entier},
      {"Inhib", 500, droite, "Inhib", nombre, 0, "  I", 400, entier},
      {"Observation", 4000, false, "Observation", false, 0, "                  Observation", 3100},
  };
  return c;
}

const std::array<const char*, kColonnesAnimaux>& titresAnimaux() {
  static const std::array<const char*, kColonnesAnimaux> t = {
      "",          "N° national", "N° travail", "Nom",    "Age",   "Lot",    "Agnelage", "N°Lact.",
      "Dur.Lact.", "Sanitaire",   "Déb.Sanit",  "Fin Sanit", "N°Ctrl", "Date Ctrl", "Prod/J", "TB",
      "TP",        "Germes",      "Cell.",      "Spores", "Lipo",  "Inhib",  "Observation"};
  return t;
}

const std::array<int, kColonnesAnimaux>& largeursAnimaux() {
  static const std::array<int, kColonnesAnimaux> l = {0,    1800, 0,   0,   700, 1800, 1000, 700,
                                                      700,  1500, 1000, 1000, 700, 1000, 700,  700,
                                                      700,  700,  700, 700, 700, 700,  4000};
  return l;
}

// --- Rows ---------------------------------------------------------------------------------------

void ecrireLigne(const EnrLait& l, int n, Ligne& c) { tableau().ecrire(l, n, c.data()); }

void parcourirRegistre(const std::function<void(int, const EnrLait&)>& visiter) {
  const int dernier = dernierEnregistrement(compteurs::Lait);
  if (dernier < 1) return;
  const auto& numero = dispositionReduite<EnrLait>({"NumNational"});
  const auto& reste = dispositionReste();
  EnrLait l{};
  fichierControles().parcourirOctets(dernier, [&](int n, const char* slot) {
    numero.decoder(slot, l);
    if (estSupprime(l.NumNational)) return;
    reste.decoder(slot, l);
    visiter(n, static_cast<const EnrLait&>(l));
  });
}

void parcourirControles(const std::vector<int>& numeros, const std::function<void(int, const EnrLait&)>& visiter) {
  parcourirNumeros<EnrLait>(compteurs::Lait, numeros, visiter, dispositionLigne());
}

std::shared_ptr<const ui::DescriptionLignes> descriptionRegistre() { return tableau().description(); }

std::shared_ptr<ui::LignesEnregistrements> lignesRegistre() {
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionRegistre());
  remplirRegistre(*lignes);
  return lignes;
}

void remplirRegistre(ui::LignesEnregistrements& lignes) {
  const int dernier = dernierEnregistrement(compteurs::Lait);
  if (dernier < 1) return;
  lignes.reserver(static_cast<std::size_t>(dernier));
  const auto& numero = champ<EnrLait>("NumNational");
  const auto& extrait = tableau().extrait();
  fichierControles().parcourirOctets(dernier, [&](int n, const char* slot) {
    if (estSupprime(texteStocke(slot, numero))) return;
    // The extract writes every byte of the row: not blanked first.
    extrait.copier(slot, lignes.ajouterEntiere({n}));
  });
  // Newest record first.
  lignes.inverser();
}

std::shared_ptr<ui::LignesEnregistrements> lignesControles(const std::vector<int>& numeros) {
  auto lignes = std::make_shared<ui::LignesEnregistrements>(tableau().description());
  const int dernier = nombreLisible(compteurs::Lait);
  // Each record's place in the list, then the records read in one pass in the order of the file.
  std::vector<int> place(static_cast<std::size_t>(kNumeroMax) + 1, -1);
  std::vector<int> lus;
  lus.reserve(numeros.size());
  for (std::size_t i = 0; i < numeros.size(); ++i) {
    const int n = numeros[i];
    if (n < 1 || n > dernier || place[static_cast<std::size_t>(n)] >= 0) continue;
    place[static_cast<std::size_t>(n)] = static_cast<int>(i);
    lus.push_back(n);
  }
  if (lus.empty()) return lignes;
  lignes->reserver(lus.size());
  std::vector<int> rangee(numeros.size(), -1);
  const auto& extrait = tableau().extrait();
  parcourirNumerosOctets<EnrLait>(compteurs::Lait, lus, [&](int n, const char* slot) {
    rangee[static_cast<std::size_t>(place[static_cast<std::size_t>(n)])] = lignes->lignesGardees();
    extrait.copier(slot, lignes->ajouterEntiere({n}));
  });
  std::vector<int> ordre;
  ordre.reserve(lus.size());
  for (int r : rangee)
    if (r >= 0) ordre.push_back(r);
  lignes->ordonner(std::move(ordre));
  return lignes;
}

// --- Sorts --------------------------------------------------------------------------------------

std::optional<std::string> cleTri(int colonne, const std::string& cellule) { return tableau().cle(colonne, cellule); }

bool colonneTriable(int colonne) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  return c && c->triable;
}

std::function<std::optional<std::string>(const char*, const int*)> cleTriLignes(int colonne, int dernier) {
  return tableau().cleLignes(colonne, dernier);
}

// --- Searches -----------------------------------------------------------------------------------

int panneauRecherche(int colonne) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  return c ? c->panneau : 0;
}

namespace {

// The field a search on a column compares: the column's own, for a column that opens a panel.
std::vector<std::string_view> champsRecherche(int colonne) {
  const ui::ColonneRegistre* c = ui::colonneDe(colonnesRegistre(), colonne);
  if (!c || c->panneau == 0) return {};
  return {c->champ};
}

}  // namespace

namespace {

// The criterion's side of a comparison on the national number, made once per search: the country
// typed and the number completed with it (empty: nothing matches).
struct NumeroCherche {
  std::string pays, complet;
};

NumeroCherche numeroCherche(const Critere& c) {
  // The criterion is the country code, a blank and the number. Stored numbers keep the mask of
  // their entry box and usually their country: both are taken whole, the typed country added to
  // a stored number that does not begin with it.
  const std::string critere = rogner(c.texte);
  const std::size_t blanc = critere.find(' ');
  NumeroCherche n;
  n.pays = blanc == std::string::npos ? std::string() : critere.substr(0, blanc);
  const std::string numero = blanc == std::string::npos ? critere : rogner(critere.substr(blanc + 1));
  if (!numero.empty()) n.complet = numeroComplet(n.pays, numero);
  return n;
}

bool retenu(const EnrLait& l, const Critere& c, const NumeroCherche& cherche) {
  const auto dans = [&](const std::string& date) {
    const auto k = ui::cleDeTri(ui::Tri::Date, date);
    return k && c.debut <= *k && *k <= c.fin;
  };
  switch (c.colonne) {
    case ColNational:
      return !cherche.complet.empty() && numeroCompletEgal(cherche.pays, l.NumNational, cherche.complet);
    case ColTravail: return quatreChiffres(l.NumTravail) == rogner(c.texte);
    case ColNom: return rogner(l.Nom) == rogner(c.texte);
    case ColLot: return rogner(l.Lot) == rogner(c.texte);
    case ColAgnelage: return dans(l.DateAgnelage);
    case ColDateControle: return dans(l.DateControle);
    default: return false;
  }
}

}  // namespace

bool retenu(const EnrLait& l, const Critere& c) {
  return retenu(l, c, c.colonne == ColNational ? numeroCherche(c) : NumeroCherche{});
}

std::vector<char> controlesRetenus(const std::vector<int>& candidats, const Critere& c) {
  std::vector<char> gardes(static_cast<std::size_t>(kNumeroMax) + 1, 0);
  const NumeroCherche cherche = c.colonne == ColNational ? numeroCherche(c) : NumeroCherche{};
  parcourirNumeros<EnrLait>(
      compteurs::Lait, candidats,
      [&](int n, const EnrLait& l) { gardes[static_cast<std::size_t>(n)] = retenu(l, c, cherche) ? 1 : 0; },
      dispositionReduite<EnrLait>(champsRecherche(c.colonne)));
  return gardes;
}

QString messageRienEnFichier(const Critere& c) {
  return QString::fromStdString(c.texte) + QStringLiteral("\r") + QStringLiteral(" Rien en fichier");
}

// --- The printed milk register ------------------------------------------------------------------

const std::vector<ui::ColonneImprimee>& colonnesImprimees() {
  static const std::vector<ui::ColonneImprimee> c = ui::colonnesImprimees(colonnesRegistre());
  return c;
}

// --- Erasing a control ----------------------------------------------------------------------------

std::optional<PlanSuppression> planifierSuppression(int n) {
  const int dernier = dernierEnregistrement(compteurs::Lait);
  if (n < 1 || n > dernier) return std::nullopt;
  const auto f = fichierControles();
  const EnrLait lu = f.lire(n);
  if (estSupprime(lu.NumNational)) return std::nullopt;

  PlanSuppression p;
  p.controle = n;
  p.lait = lu;
  p.lait.NumNational = std::string(kMarqueSupprime);

  const auto lactation = derniereLactation(lu.NumNational);
  // Only a lactation standing at this very control is set back.
  if (!lactation || lactation->second.NumControle != lu.NumControle ||
      lactation->second.NumLactation != lu.NumLactation)
    return p;
  EnrLacta x = lactation->second;
  if (lu.NumControle == 1) {
    x.NumControle = 0;
    x.DateControle.clear();
    x.DateControleBis.clear();
    x.Cumul = "0";
  } else {
    // Her previous control of the same lactation: the last record before n with the same
    // national number, as stored, and lactation number.
    std::optional<EnrLait> precedent;
    const auto& d = dispositionReduite<EnrLait>({"NumNational", "NumLactation", "NumControle", "DateControle", "Cumul"});
    EnrLait l{};
    f.parcourirOctets(n - 1, [&](int, const char* slot) {
      d.decoder(slot, l);
      if (l.NumNational == lu.NumNational && l.NumLactation == lu.NumLactation) precedent = l;
    });
    if (precedent) {
      x.NumControle = precedent->NumControle;
      x.DateControle = precedent->DateControle;
      x.DateControleBis = precedent->DateControle;
      x.Cumul = precedent->Cumul;
    } else {
      x.NumControle = 0;
      x.DateControle.clear();
      x.DateControleBis.clear();
      x.Cumul.clear();
    }
  }
  p.lactation = lactation->first;
  p.lacta = std::move(x);
  return p;
}

Resultat executerSuppression(const PlanSuppression& p) {
  PlanEcriture ecritures(PlanEcriture::Reprise::Poursuivre);
  if (p.lactation > 0) ecritures.enregistrement(compteurs::Lacta.fichier, p.lactation, p.lacta);
  ecritures.enregistrement(compteurs::Lait.fichier, p.controle, p.lait);
  PlanEcriture::Arret arret;
  Resultat r = ecritures.executer(&arret);
  if (!r && p.lactation > 0 && arret.ecriture == 1)
    r.message +=
        "\rLa lactation de la brebis est déjà ramenée à son contrôle précédent ; un nouveau clic sur « Effacer "
        "l'enregistrement » efface ce contrôle.";
  return r;
}

}  // namespace korvel::lait
