#include "ReglesLait.h"

#include <algorithm>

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
#include "Texte.h"

namespace korvel::lait {
namespace {

// The field each column shows (none for the record number), from the table of the columns.
const std::array<std::string_view, kColonnes>& champsColonnes() {
  static const std::array<std::string_view, kColonnes> c = [] {
    std::array<std::string_view, kColonnes> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = colonnesRegistre()[i].champ;
    return r;
  }();
  return c;
}

std::vector<std::string_view> champsLigne() { return {champsColonnes().begin() + 1, champsColonnes().end()}; }

// Every field the cells of a row read.
const Disposition<EnrLait>& dispositionLigne() { return dispositionReduite<EnrLait>(champsLigne()); }
// The same without the national number, which the refresh decodes first to leave the deleted
// records out.
const Disposition<EnrLait>& dispositionReste() {
  return dispositionReduite<EnrLait>({"NumTravail", "Nom", "Age", "Lot", "DateAgnelage", "NumLactation", "Duree",
                                      "Sanitaire", "NumControle", "DateControle", "ProdJour", "Tb", "Tp", "Germes",
                                      "Cellules", "Spores", "Lipolyse", "Inhib", "Observation"});
}

FichierEnregistrements<EnrLait> fichierControles() { return FichierEnregistrements<EnrLait>(chemins::Lait); }

// `s` without its leading and trailing blanks, into `sortie` (its storage reused).
void rognerVers(std::string_view s, std::string& sortie) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string_view::npos) {
    sortie.clear();
    return;
  }
  const auto fin = s.find_last_not_of(' ');
  sortie.assign(s.data() + debut, fin - debut + 1);
}

// The key yyyymmdd of a date that is filled in (its value above 0: a blank or "__/__/____" is not).
std::optional<std::string> cleDateRemplie(const std::string& date) {
  if (valeurNumerique(date) <= 0) return std::nullopt;
  return cleDate(rogner(date));
}

std::string nombre(double v) { return quatreChiffres(v); }

}  // namespace

// --- Layouts --------------------------------------------------------------------------------------

const ui::ColonnesRegistre& colonnesRegistre() {
  // Title, width, at the right, field, sorted, search panel; printed heading, width, cut.
  const bool droite = true, tri = true, entier = false;  // entier: a column of figures, printed whole
  static const ui::ColonnesRegistre c = {
      {"", 0, false, "", false, 0},
      {"N° national", 1800, false, "NumNational", tri, 1, "     N° NATIONAL", 1500},
      {"N° travail", 0, false, "NumTravail", tri, 2, "TRAV", 600, entier},
      {"Nom", 0, false, "Nom", tri, 3, "          NOM", 1500},
      {"Age", 700, false, "Age", tri, 0},
      {"Lot", 1800, false, "Lot", tri, 10, "          LOT", 1500},
      {"Agnelage", 1000, false, "DateAgnelage", tri, 8, "   Agnelage", 1000},
      {"N°Lact", 500, droite, "NumLactation", tri, 0, "LAC", 400, entier},
      {"Durée", 500, droite, "Duree", tri, 0, "DUR", 400, entier},
      {"Sanitaire", 1000, droite, "Sanitaire", tri, 0, "  SANITAIRE", 1000},
      {"N°Ctrl", 700, droite, "NumControle", tri, 0, "CTR", 400, entier},
      {"Date Ctrl", 1000, droite, "DateControle", tri, 8, "    DATE", 1000},
      {"Prod/J", 500, droite, "ProdJour", tri, 0, " /J", 400, entier},
      {"TB", 500, droite, "Tb", tri, 0, "TB", 400, entier},
      {"TP", 500, droite, "Tp", tri, 0, "TP", 400, entier},
      {"Germes", 500, droite, "Germes", tri, 0, " G", 400, entier},
      {"Cell.", 500, droite, "Cellules", tri, 0, " C", 400, entier},
      {"Spores", 500, droite, "Spores", tri, 0, " S", 400, entier},
      {"Lipo", 500, droite, "Lipolyse", tri, 0, " L", 400, entier},
      {"Inhib", 500, droite, "Inhib", tri, 0, "  I", 400, entier},
      {"Observation", 4000, false, "Observation", false, 0, "                  Observation", 3100},
  };
  return c;
}

const std::array<const char*, kColonnes>& titres() {
  static const std::array<const char*, kColonnes> t = [] {
    std::array<const char*, kColonnes> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = colonnesRegistre()[i].titre;
    return r;
  }();
  return t;
}

const std::array<int, kColonnes>& largeurs() {
  static const std::array<int, kColonnes> l = [] {
    std::array<int, kColonnes> r{};
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = colonnesRegistre()[i].largeur;
    return r;
  }();
  return l;
}

bool aDroite(int colonne) {
  return colonne >= 0 && colonne < kColonnes && colonnesRegistre()[static_cast<std::size_t>(colonne)].aDroite;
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

void ecrireLigne(const EnrLait& l, int n, Ligne& c) { ecrireCellules(l, n, c.data()); }

namespace {

// The cell of column `c` of control n.
void ecrireCellule(const EnrLait& l, int n, int c, std::string& s) {
  switch (c) {
    case ColNumero: s = std::to_string(n); break;
    case ColNational: rognerVers(l.NumNational, s); break;
    case ColTravail: s = std::to_string(l.NumTravail); break;
    case ColNom: rognerVers(l.Nom, s); break;
    case ColAge: rognerVers(l.Age, s); break;
    case ColLot: rognerVers(l.Lot, s); break;
    case ColAgnelage: rognerVers(l.DateAgnelage, s); break;
    case ColLactation: s = std::to_string(l.NumLactation); break;
    case ColDuree: s = std::to_string(l.Duree); break;
    case ColSanitaire: rognerVers(l.Sanitaire, s); break;
    case ColControle: s = std::to_string(l.NumControle); break;
    case ColDateControle: rognerVers(l.DateControle, s); break;
    case ColProdJour: rognerVers(l.ProdJour, s); break;
    case ColTb: rognerVers(l.Tb, s); break;
    case ColTp: rognerVers(l.Tp, s); break;
    case ColGermes: rognerVers(l.Germes, s); break;
    case ColCellules: rognerVers(l.Cellules, s); break;
    case ColSpores: rognerVers(l.Spores, s); break;
    case ColLipolyse: rognerVers(l.Lipolyse, s); break;
    case ColInhib: rognerVers(l.Inhib, s); break;
    case ColObservation: rognerVers(l.Observation, s); break;
    default: s.clear(); break;
  }
}

}  // namespace

void ecrireCellules(const EnrLait& l, int n, std::string* c) {
  for (int k = 0; k < kColonnes; ++k) ecrireCellule(l, n, k, c[k]);
}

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

namespace {

// The bytes a kept row holds: the fields of its cells.
const Extrait<EnrLait>& extraitLigne() {
  static const Extrait<EnrLait> e(champsLigne());
  return e;
}

// A kept row's cells, written straight from its bytes as ecrireCellules writes them from the
// decoded record: a text field trimmed (blanks only), an Integer as plain decimal text.
class CellulesDesOctets {
 public:
  CellulesDesOctets() {
    const auto& d = extraitLigne().disposition();
    for (int c = 1; c < kColonnes; ++c) {
      const Champ<EnrLait>* x = d.champ(champsColonnes()[static_cast<std::size_t>(c)]);
      champs_[static_cast<std::size_t>(c)] = {x->position, x->largeur, x->nature == Nature::Entier};
    }
  }
  // The widths of the texts `ecrire` makes of a row, from its bytes.
  void mesurer(const char* octets, int n, const ui::MesureTextes& m, const qreal* plusLarges, qreal* largeurs) const {
    largeurs[ColNumero] = ui::largeurNombre(n, m);
    for (int c = 1; c < kColonnes; ++c) {
      const Place& p = champs_[static_cast<std::size_t>(c)];
      const char* o = octets + p.position;
      if (p.entier) {
        largeurs[c] = ui::largeurNombre(entier16(o), m);
      } else {
        largeurs[c] = ui::largeurTexteStocke(o, p.largeur, m, plusLarges[c]);
      }
    }
  }
  void ecrire(const char* octets, int n, std::string* cellules) const {
    cellules[ColNumero] = std::to_string(n);
    for (int c = 1; c < kColonnes; ++c) {
      const Place& p = champs_[static_cast<std::size_t>(c)];
      const char* o = octets + p.position;
      std::string& s = cellules[c];
      if (p.entier) {
        s = std::to_string(entier16(o));
        continue;
      }
      const std::string_view t = rognee(std::string_view(o, static_cast<std::size_t>(p.largeur)));
      bool haut = false;
      for (const char x : t) haut |= static_cast<unsigned char>(x) >= 0x80;
      if (haut)
        depuisCp1252Dans(t, s);
      else
        s.assign(t.data(), t.size());
    }
  }

 private:
  struct Place {
    int position = 0, largeur = 0;
    bool entier = false;
  };
  std::array<Place, kColonnes> champs_{};
};

const std::shared_ptr<const ui::DescriptionLignes>& descriptionLigne() {
  static const std::shared_ptr<const ui::DescriptionLignes> d = [] {
    auto d = std::make_shared<ui::DescriptionLignes>();
    d->colonnes = kColonnes;
    d->octets = extraitLigne().longueur();
    d->numeros = 1;
    const auto cellules = std::make_shared<const CellulesDesOctets>();
    d->ecrire = [cellules](const char* octets, const int* numeros, std::string* c) {
      cellules->ecrire(octets, numeros[0], c);
    };
    d->mesurer = [cellules](const char* octets, const int* numeros, const ui::MesureTextes& m,
                            const qreal* plusLarges, qreal* largeurs) {
      cellules->mesurer(octets, numeros[0], m, plusLarges, largeurs);
    };
    return d;
  }();
  return d;
}

}  // namespace

std::shared_ptr<ui::LignesEnregistrements> lignesRegistre() {
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionLigne());
  const int dernier = dernierEnregistrement(compteurs::Lait);
  if (dernier < 1) return lignes;
  lignes->reserver(static_cast<std::size_t>(dernier));
  const auto& numero = champ<EnrLait>("NumNational");
  const auto& extrait = extraitLigne();
  fichierControles().parcourirOctets(dernier, [&](int n, const char* slot) {
    if (estSupprime(texteStocke(slot, numero))) return;
    extrait.copier(slot, lignes->ajouter(n));
  });
  // Newest record first.
  lignes->inverser();
  return lignes;
}

std::shared_ptr<ui::LignesEnregistrements> lignesControles(const std::vector<int>& numeros) {
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionLigne());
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
  const auto& extrait = extraitLigne();
  parcourirNumerosOctets<EnrLait>(compteurs::Lait, lus, [&](int n, const char* slot) {
    rangee[static_cast<std::size_t>(place[static_cast<std::size_t>(n)])] = lignes->lignesGardees();
    extrait.copier(slot, lignes->ajouter(n));
  });
  std::vector<int> ordre;
  ordre.reserve(lus.size());
  for (int r : rangee)
    if (r >= 0) ordre.push_back(r);
  lignes->ordonner(std::move(ordre));
  return lignes;
}

// --- Sorts --------------------------------------------------------------------------------------

std::optional<std::string> cleTri(int colonne, const std::string& cellule) {
  switch (colonne) {
    case ColNational:
    case ColNom:
    case ColLot: return rogner(cellule);
    case ColAgnelage:
    case ColSanitaire:
    case ColDateControle: return cleDateRemplie(cellule);
    default:
      if (colonneTriable(colonne)) return nombre(valeurNumerique(cellule));
      return std::nullopt;
  }
}

bool colonneTriable(int colonne) {
  return colonne >= 0 && colonne < kColonnes && colonnesRegistre()[static_cast<std::size_t>(colonne)].triable;
}

std::function<std::optional<std::string>(const char*, const int*)> cleTriLignes(int colonne, int dernier) {
  if (!colonneTriable(colonne)) return [](const char*, const int*) { return std::optional<std::string>(); };
  // The column's field alone, decoded from the row's bytes, gives the cell the key is taken from.
  auto champ = std::make_shared<Disposition<EnrLait>>(
      extraitLigne().disposition().extraire({champsColonnes()[static_cast<std::size_t>(colonne)]}));
  return [champ, colonne, dernier, l = EnrLait{}, cellules = Ligne{}](const char* octets,
                                                                     const int* numeros) mutable -> std::optional<std::string> {
    if (numeros[0] > dernier) return std::nullopt;
    champ->decoder(octets, l);
    std::string& cellule = cellules[static_cast<std::size_t>(colonne)];
    ecrireCellule(l, numeros[0], colonne, cellule);
    return cleTri(colonne, cellule);
  };
}

// --- Searches -----------------------------------------------------------------------------------

int panneauRecherche(int colonne) {
  return colonne >= 0 && colonne < kColonnes ? colonnesRegistre()[static_cast<std::size_t>(colonne)].panneau : 0;
}

namespace {

std::vector<std::string_view> champsRecherche(int colonne) {
  switch (colonne) {
    case ColNational: return {"NumNational"};
    case ColTravail: return {"NumTravail"};
    case ColNom: return {"Nom"};
    case ColLot: return {"Lot"};
    case ColAgnelage: return {"DateAgnelage"};
    case ColDateControle: return {"DateControle"};
    default: return {};
  }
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
    const auto k = cleDateRemplie(date);
    return k && c.debut <= *k && *k <= c.fin;
  };
  switch (c.colonne) {
    case ColNational:
      return !cherche.complet.empty() && numeroComplet(cherche.pays, rogner(l.NumNational)) == cherche.complet;
    case ColTravail: return nombre(l.NumTravail) == rogner(c.texte);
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
