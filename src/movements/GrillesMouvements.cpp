#include "GrillesMouvements.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

#include "ChampsBruts.h"
#include "Codec.h"
#include "Dates.h"
#include "Conversions.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "LignesEnregistrements.h"
#include "Lots.h"
#include "Suppression.h"

namespace korvel::mouvements {
const ChampsSejour& champsSejour() {
  static const ChampsSejour c;
  return c;
}

namespace {

// The numbers as the grids write them, plain and with four digits: texts made once for every
// record number, which cells refer to without a copy of their own. Each text has a place of six
// characters, so its place is found without a table.
constexpr std::size_t kPlaceNumero = 6;

int chiffres(int v) { return v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4 : 5; }

QString numeroEnTexte(int n, bool quatreChiffres) {
  static const std::vector<char16_t> textes = [] {
    std::vector<char16_t> t(2 * (static_cast<std::size_t>(kNumeroMax) + 1) * kPlaceNumero, u'0');
    for (int v = 0; v <= kNumeroMax; ++v)
      for (int forme = 0; forme < 2; ++forme) {
        char16_t* p = t.data() + (2 * static_cast<std::size_t>(v) + static_cast<std::size_t>(forme)) * kPlaceNumero;
        const int longueur = forme == 1 ? std::max(4, chiffres(v)) : chiffres(v);
        for (int i = longueur - 1, reste = v; i >= 0; --i, reste /= 10) p[i] = static_cast<char16_t>(u'0' + reste % 10);
      }
    return t;
  }();
  if (n >= 0 && n <= kNumeroMax) {
    const std::size_t place = (2 * static_cast<std::size_t>(n) + (quatreChiffres ? 1 : 0)) * kPlaceNumero;
    const int longueur = quatreChiffres ? std::max(4, chiffres(n)) : chiffres(n);
    return QString::fromRawData(reinterpret_cast<const QChar*>(textes.data() + place), longueur);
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
    const ChampsSejour& c = champsSejour();
    numeros_.push_back(numero);
    cellules_.push_back(numeroEnTexte(numero, false));
    cellules_.push_back(numeroEnTexte(entierBrut(slot, c.numLot), true));
    cellules_.push_back(noms_.texte(texteBrut(slot, c.nom, true), depuisStocke));
    cellules_.push_back(parcelles_.texte(texteBrut(slot, c.parcelle, true), depuisStocke));
    cellules_.push_back(batiments_.texte(texteBrut(slot, c.batiment, true), depuisStocke));
    // Dates are shown as stored, an empty one (the empty box of an open stay, blanks) empty.
    cellules_.push_back(dates_.texte(dateAffichee(texteStocke(slot, c.du)), depuisStocke));
    cellules_.push_back(dates_.texte(dateAffichee(texteStocke(slot, c.au)), depuisStocke));
    cellules_.push_back(remarques_.texte(texteBrut(slot, c.observation, true), depuisStocke));
  }
  // Rows in reverse order.
  void inverser() {
    const std::size_t n = cellules_.size() / kColonnes;
    for (std::size_t i = 0, j = n - 1; n > 0 && i < j; ++i, --j)
      std::swap_ranges(cellules_.begin() + static_cast<std::ptrdiff_t>(i * kColonnes),
                       cellules_.begin() + static_cast<std::ptrdiff_t>((i + 1) * kColonnes),
                       cellules_.begin() + static_cast<std::ptrdiff_t>(j * kColonnes));
    std::reverse(numeros_.begin(), numeros_.end());
  }
  std::vector<QString> prendre() { return std::move(cellules_); }
  // The record numbers of the rows, in their order.
  std::vector<int> prendreNumeros() { return std::move(numeros_); }

 private:
  std::vector<QString> cellules_;
  std::vector<int> numeros_;
  ui::TextesPartages noms_{4096}, parcelles_, batiments_, dates_{8192}, remarques_;
};

}  // namespace

std::vector<QString> lignesHistoriqueLot(const std::string& cle, std::string& legende, std::vector<int>* numeros) {
  legende.clear();
  const std::optional<int> lot = lotDeLaCle(cle);
  if (!lot) return {};
  const ChampsSejour& c = champsSejour();
  LignesLots lignes(0);
  bool premier = true;
  parcourirSejoursBruts([&](int n, const char* slot) {
    if (entierBrut(slot, c.numLot) != *lot) return;
    // Rows are written newest first, so the caption ends on the oldest stay listed.
    if (premier) legende = texteLot(*lot, depuisCp1252(texteBrut(slot, c.nom, true)));
    premier = false;
    lignes.ajouter(n, slot);
  });
  lignes.inverser();
  if (numeros) *numeros = lignes.prendreNumeros();
  return lignes.prendre();
}

int largeurAuMoins(const ui::Grille& g, const QString& titre, int largeurDessin, const QStringList& exemples) {
  if (largeurDessin == 0) return 0;
  // The designed width is a minimum: the title and the texts given as examples are never cut.
  const int pixelsTitre = ui::largeurTitre(g, titre) / ui::kTwipsParPixel;
  const QFontMetrics fm = g.fontMetrics();
  int pixelsTexte = 0;
  for (const QString& e : exemples) pixelsTexte = std::max(pixelsTexte, fm.horizontalAdvance(e) + 12);
  return std::max(largeurDessin, std::max(pixelsTitre, pixelsTexte) * ui::kTwipsParPixel);
}

int largeurColonne(const ui::Grille& g, int colonne, const QString& titre, int largeurDessin) {
  // The designed width is a minimum: the title, a lot number and a date are never cut.
  QStringList exemples;
  if (colonne == 1) exemples << QStringLiteral("-00000");
  if (colonne == 5 || colonne == 6) exemples << QStringLiteral("00/00/0000") << QStringLiteral("__/__/____");
  return largeurAuMoins(g, titre, largeurDessin, exemples);
}

namespace {

// remplirGrille, the rows put in by `remplir` (false when it leaves no row).
void remplirGrilleAvec(ui::Grille& g, const ui::ColonnesRegistre& colonnes, const std::function<bool()>& remplir) {
  {
    const ui::SansRedessin bloc(g);
    if (g.colonnes() != kColonnes) g.setColonnes(kColonnes);
    for (int c = 0; c < kColonnes; ++c) {
      const ui::ColonneRegistre& colonne = colonnes[static_cast<std::size_t>(c)];
      const QString titre = QString::fromUtf8(colonne.titre);
      g.setTexte(0, c, titre);
      g.setLargeurColonne(c, largeurColonne(g, c, titre, colonne.largeur));
    }
    // The former cells and their colours go with the new rows.
    if (!remplir()) g.setLignes(2);
    g.ombrerAlternance(1);
  }
  g.setLigne(1);
  g.setColonne(1);
}

}  // namespace

void remplirGrille(ui::Grille& g, const ui::ColonnesRegistre& colonnes, std::vector<QString> cellules,
                   std::vector<int> numeros) {
  remplirGrilleAvec(g, colonnes, [&] {
    const bool vide = cellules.empty();
    g.remplir(std::move(cellules));
    if (!numeros.empty()) g.setNumeros(std::move(numeros));
    return !vide;
  });
}

void remplirGrille(ui::Grille& g, const ui::ColonnesRegistre& colonnes, std::shared_ptr<const ui::SourceLignes> source) {
  remplirGrilleAvec(g, colonnes, [&] {
    const bool vide = !source || source->lignes() == 0;
    g.remplir(std::move(source));
    return !vide;
  });
}

int ligneDuNumero(const ui::Grille& g, int numero) {
  if (numero < 1) return 0;
  // Rows kept untouched from the records: their numbers, without making a row's texts.
  if (const auto* l = dynamic_cast<const ui::LignesEnregistrements*>(g.modele().source())) {
    for (int i = 0; i < l->lignes(); ++i)
      if (l->numero(i) == numero) return i + 1;
    return 0;
  }
  const QString cle = QString::number(numero);
  for (int l = 1; l < g.lignes(); ++l)
    if (g.texte(l, 0) == cle) return l;
  return 0;
}

bool reecrireLigne(ui::Grille& g, int numero, const Cellules& cellules) {
  const int l = ligneDuNumero(g, numero);
  if (l < 1) return false;
  for (int c = 0; c < kColonnes; ++c) g.setTexte(l, c, q(cellules[static_cast<std::size_t>(c)]));
  // The row still shows record `numero`.
  g.modele().setNumero(l, numero);
  return true;
}

}  // namespace korvel::mouvements
