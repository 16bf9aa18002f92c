#include "GrillesMouvements.h"

#include "ChampsBruts.h"
#include "Codec.h"
#include "Conversions.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Lots.h"
#include "Suppression.h"

namespace korvel::mouvements {
namespace {

// The fields the rows show, in the lot record's layout.
struct ChampsLigne {
  const Champ<EnrLot>& numLot = champ<EnrLot>("NumLot");
  const Champ<EnrLot>& nom = champ<EnrLot>("NomLot");
  const Champ<EnrLot>& parcelle = champ<EnrLot>("Localisation1");
  const Champ<EnrLot>& batiment = champ<EnrLot>("Localisation2");
  const Champ<EnrLot>& du = champ<EnrLot>("Du");
  const Champ<EnrLot>& au = champ<EnrLot>("Au");
  const Champ<EnrLot>& observation = champ<EnrLot>("Observation");
};
const ChampsLigne& champsLigne() {
  static const ChampsLigne c;
  return c;
}

// The numbers as the grids write them, plain and with four digits: texts made once for every
// record number, which cells refer to without a copy of their own.
QString numeroEnTexte(int n, bool quatreChiffres) {
  struct Table {
    std::vector<char16_t> caracteres;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> places;  // start and length, two per number
  };
  static const Table table = [] {
    Table t;
    t.places.reserve(2 * (static_cast<std::size_t>(kNumeroMax) + 1));
    for (int v = 0; v <= kNumeroMax; ++v)
      for (const std::string& texte : {std::to_string(v), texteLot(v, "").substr(0, texteLot(v, "").size() - 1)}) {
        t.places.emplace_back(static_cast<std::uint32_t>(t.caracteres.size()), static_cast<std::uint8_t>(texte.size()));
        for (char c : texte) t.caracteres.push_back(static_cast<char16_t>(c));
      }
    return t;
  }();
  if (n >= 0 && n <= kNumeroMax) {
    const auto [debut, longueur] = table.places[2 * static_cast<std::size_t>(n) + (quatreChiffres ? 1 : 0)];
    return QString::fromRawData(reinterpret_cast<const QChar*>(table.caracteres.data() + debut), longueur);
  }
  const std::string t = texteLot(n, "");
  return quatreChiffres ? QString::fromStdString(t.substr(0, t.size() - 1)) : QString::number(n);
}

QString depuisStocke(std::string_view octets) { return q(depuisCp1252(octets)); }

// The cells of grid rows, eight per row, made from the stored bytes of lot or stay records.
class LignesLots {
 public:
  explicit LignesLots(std::size_t lignes) { cellules_.reserve(lignes * kColonnes); }

  void ajouter(int numero, const char* slot) {
    const ChampsLigne& c = champsLigne();
    cellules_.push_back(numeroEnTexte(numero, false));
    cellules_.push_back(numeroEnTexte(entierBrut(slot, c.numLot), true));
    cellules_.push_back(noms_.texte(texteBrut(slot, c.nom, true), depuisStocke));
    cellules_.push_back(parcelles_.texte(texteBrut(slot, c.parcelle, true), depuisStocke));
    cellules_.push_back(batiments_.texte(texteBrut(slot, c.batiment, true), depuisStocke));
    // Dates are shown as stored: their ten characters, blanks kept.
    cellules_.push_back(dates_.texte(texteStocke(slot, c.du), depuisStocke));
    cellules_.push_back(dates_.texte(texteStocke(slot, c.au), depuisStocke));
    cellules_.push_back(remarques_.texte(texteBrut(slot, c.observation, true), depuisStocke));
  }
  std::vector<QString> prendre() { return std::move(cellules_); }

 private:
  std::vector<QString> cellules_;
  ui::TextesPartages noms_{4096}, parcelles_, batiments_, dates_{8192}, remarques_;
};

}  // namespace

std::vector<QString> lignesLots() {
  const LotsBruts lots = lireLotsBruts();
  const ChampsLigne& c = champsLigne();
  std::vector<int> numeros;
  numeros.reserve(lots.vivants.size());
  for (int n : lots.vivants) numeros.push_back(entierBrut(lots.slot(n), c.numLot));
  const std::vector<int> ordre = ordreLots(numeros, [&](int i) {
    return depuisCp1252(texteBrut(lots.slot(lots.vivants[static_cast<std::size_t>(i)]), c.nom, true));
  });
  LignesLots lignes(ordre.size());
  for (int i : ordre) {
    const int n = lots.vivants[static_cast<std::size_t>(i)];
    lignes.ajouter(n, lots.slot(n));
  }
  return lignes.prendre();
}

std::vector<QString> lignesHistoriqueLot(const std::string& cle, std::string& legende) {
  legende.clear();
  const std::optional<int> lot = lotDeLaCle(cle);
  if (!lot) return {};
  const LotsBruts sejours = lireSejoursBruts();
  const ChampsLigne& c = champsLigne();
  std::vector<int> listes;
  for (int n : sejours.vivants)
    if (entierBrut(sejours.slot(n), c.numLot) == *lot) listes.push_back(n);
  if (listes.empty()) return {};
  // Rows are written newest first, so the caption ends on the oldest stay listed.
  legende = texteLot(*lot, depuisCp1252(texteBrut(sejours.slot(listes.front()), c.nom, true)));
  LignesLots lignes(listes.size());
  for (auto it = listes.rbegin(); it != listes.rend(); ++it) lignes.ajouter(*it, sejours.slot(*it));
  return lignes.prendre();
}

std::vector<QString> lignesHistoriqueTroupeau() {
  const LotsBruts sejours = lireSejoursBruts();
  LignesLots lignes(sejours.vivants.size());
  for (auto it = sejours.vivants.rbegin(); it != sejours.vivants.rend(); ++it) lignes.ajouter(*it, sejours.slot(*it));
  return lignes.prendre();
}

void remplirGrille(ui::Grille& g, const std::array<const char*, kColonnes>& titres,
                   const std::array<int, kColonnes>& largeurs, std::vector<QString> cellules) {
  const bool vide = cellules.empty();
  {
    const ui::SansRedessin bloc(g);
    if (g.colonnes() != kColonnes) g.setColonnes(kColonnes);
    for (int c = 0; c < kColonnes; ++c) {
      g.setTexte(0, c, QString::fromUtf8(titres[static_cast<std::size_t>(c)]));
      g.setLargeurColonne(c, largeurs[static_cast<std::size_t>(c)]);
    }
    // The former cells and their colours go with the new rows.
    g.remplir(std::move(cellules));
    if (vide) g.setLignes(2);
    g.ombrerAlternance(1);
  }
  g.setLigne(1);
  g.setColonne(1);
}

bool reecrireLigne(ui::Grille& g, int numero, const Cellules& cellules) {
  const QString cle = QString::number(numero);
  for (int l = 1; l < g.lignes(); ++l) {
    if (g.texte(l, 0) != cle) continue;
    for (int c = 0; c < kColonnes; ++c) g.setTexte(l, c, q(cellules[static_cast<std::size_t>(c)]));
    return true;
  }
  return false;
}

}  // namespace korvel::mouvements
