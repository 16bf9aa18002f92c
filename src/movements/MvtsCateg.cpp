#include "MvtsCateg.h"

#include <QGroupBox>
#include <QHeaderView>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Grille.h"
#include "Impression.h"
#include "LignesEnregistrements.h"
#include "Lots.h"
#include "Partage.h"
#include "RegistresMouvements.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {
namespace {

constexpr int kColonnesCateg = 14;
constexpr int kLargeurGrilleCateg = 15000;  // the grid's width as designed, which the print shares out

const std::vector<int>& largeursCateg() {
  static const std::vector<int> l = {0, 500, 2000, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 0};
  return l;
}

// A count as the register writes it: empty for 0.
std::string nombreEffectif(long n) { return n == 0 ? std::string() : std::to_string(n); }

}  // namespace

Mvts_Categ::Mvts_Categ(QWidget* parent)
    : FenetreRegistresImprimes({ui::noms::kMvtsCateg, "Trevane - Korvel - Animaux sur l'exploitation (Effectifs  par Lots et Catégories)",
                       60, 4620, 15210, 3495, 360, 15000, 3015, QColor(177, 227, 172)},
                      parent) {
  QFont f = cadre()->font();
  f.setPointSizeF(9.75);
  f.setItalic(true);
  cadre()->setFont(f);
  // The grid keeps the upright type of the window, not the frame's italic.
  QFont droite = font();
  droite.setItalic(false);
  grille()->setFont(droite);
  grille()->horizontalHeader()->setFont(droite);
}

struct Mvts_Categ::Registre {
  std::shared_ptr<const Effectifs> comptes;
  std::shared_ptr<ui::LignesEnregistrements> lignes;
};

std::shared_ptr<Mvts_Categ::Registre> Mvts_Categ::lireRegistre() {
  const std::shared_ptr<const Effectifs> comptes = compterEffectifs();
  // The rows made into texts only when shown or read: each names its lot by its place among the
  // counted lots, or is the empty row or the total row.
  constexpr int kLigneVide = -1, kLigneTotal = -2;
  auto d = std::make_shared<ui::DescriptionLignes>();
  d->colonnes = kColonnesCateg;
  d->octets = 0;
  d->numeros = 1;
  d->ecrire = [comptes](const char*, const int* numeros, std::string* l) {
    const int i = numeros[0];
    if (i >= 0) {
      const LotEffectifs& lot = comptes->lots[static_cast<std::size_t>(i)];
      l[0] = std::to_string(lot.numLot);
      texteLotDans(lot.numLot, "", l[1]);
      l[1].pop_back();
      l[2] = comptes->textes[static_cast<std::size_t>(lot.nom)];
      for (int k = 0; k <= kCategoriesEffectifs; ++k)
        l[3 + k] = nombreEffectif(lot.nombres[static_cast<std::size_t>(k)]);
      l[13] = comptes->textes[static_cast<std::size_t>(lot.observation)];
      return;
    }
    for (int c = 0; c < kColonnesCateg; ++c) l[c].clear();
    if (i == kLigneTotal) {
      l[2] = "TOTAL";
      for (int k = 0; k <= kCategoriesEffectifs; ++k)
        l[3 + k] = nombreEffectif(comptes->totaux[static_cast<std::size_t>(k)]);
    }
  };
  // The widths of the same texts, without making them; a name or remark borne by many lots is
  // measured once for a set of character widths (MesureTextes::serie).
  struct LargeursTextes {
    std::vector<qreal> largeurs;  // per text of Effectifs::textes, negative until measured
    std::uint64_t serie = 0;
  };
  auto connues = std::make_shared<LargeursTextes>();
  d->mesurer = [comptes, connues](const char*, const int* numeros, const ui::MesureTextes& m, const qreal*, qreal* l) {
    const int i = numeros[0];
    const auto nombre = [&m](long n) { return n == 0 ? qreal(0) : ui::largeurNombre(n, m); };
    const auto texte = [&](int k) {
      const std::string& t = comptes->textes[static_cast<std::size_t>(k)];
      if (m.serie == 0) return ui::largeurTexte(t, m);
      if (connues->serie != m.serie) {
        connues->largeurs.assign(comptes->textes.size(), -1);
        connues->serie = m.serie;
      }
      qreal& x = connues->largeurs[static_cast<std::size_t>(k)];
      if (x < 0) x = ui::largeurTexte(t, m);
      return x;
    };
    if (i >= 0) {
      const LotEffectifs& lot = comptes->lots[static_cast<std::size_t>(i)];
      l[0] = ui::largeurNombre(lot.numLot, m);
      l[1] = largeurNumeroLot(lot.numLot, m);
      l[2] = texte(lot.nom);
      for (int k = 0; k <= kCategoriesEffectifs; ++k) l[3 + k] = nombre(lot.nombres[static_cast<std::size_t>(k)]);
      l[13] = texte(lot.observation);
      return;
    }
    if (i == kLigneTotal) {
      l[2] = ui::largeurTexte("TOTAL", m);
      for (int k = 0; k <= kCategoriesEffectifs; ++k) l[3 + k] = nombre(comptes->totaux[static_cast<std::size_t>(k)]);
    }
  };
  std::shared_ptr<ui::LignesEnregistrements> lignes = lignesRecyclees();
  lignes->recommencer(std::move(d));
  lignes->reserver(comptes->lots.size() + 2);
  for (std::size_t i = 0; i < comptes->lots.size(); ++i) lignes->ajouter(static_cast<int>(i));
  // With no lot, one empty row before the total row.
  if (comptes->lots.empty()) lignes->ajouter(kLigneVide);
  lignes->ajouter(kLigneTotal);
  return std::make_shared<Registre>(Registre{comptes, std::move(lignes)});
}

void Mvts_Categ::construire() {
  cadre()->setTitle(QStringLiteral("Situation au ") + partage::DateDuJour);
  // The counts of the last opening serve again while the files are as they were (LectureGardee).
  static auto* gardees = new LectureGardee<Registre>;
  const std::shared_ptr<Registre> registre = gardees->obtenir(std::string(), [] { return lireRegistre(); });
  const Effectifs& e = *registre->comptes;

  std::vector<QString> titres = {QString(), QStringLiteral("N° Lot"), QStringLiteral("Nom Lot")};
  for (const std::string& c : e.categories) titres.push_back(QString::fromStdString(c));
  titres.push_back(QStringLiteral("TOTAL"));
  titres.push_back(QString());
  std::vector<QStringList> exemples(kColonnesCateg);
  exemples[1] << QStringLiteral("-00000");
  // The names are never cut: the column widens to the longest (measured among the longest in
  // characters, which spares measuring every name of a large farm).
  std::size_t plusLong = 0;
  for (const LotEffectifs& l : e.lots) plusLong = std::max(plusLong, e.textes[static_cast<std::size_t>(l.nom)].size());
  for (const LotEffectifs& l : e.lots) {
    const std::string& nom = e.textes[static_cast<std::size_t>(l.nom)];
    if (nom.size() + 8 >= plusLong && exemples[2].size() < 64) exemples[2] << QString::fromStdString(nom);
  }
  exemples[2] << QStringLiteral("TOTAL");
  for (int c = 3; c <= 12; ++c) exemples[static_cast<std::size_t>(c)] << QStringLiteral("000000");
  poserColonnes(titres, largeursCateg(), exemples);

  ui::Grille& g = *grille();
  {
    const ui::SansRedessin bloc(g);
    g.remplir(registre->lignes);
    for (int c = 1; c <= 12; ++c) g.setAlignementColonne(c, Qt::AlignCenter);
    g.ombrerAlternance(1);
  }
}

void Mvts_Categ::Imprimer() {
  ui::OptionsImpression o;
  o.imprimerColonne0 = false;
  o.largeurGrille = kLargeurGrilleCateg;
  o.largeurs = largeursCateg();
  // The remark, in the last column without a title, runs from the "TOTAL" column to the margin.
  o.imprimerColonnesSansLargeur = true;
  o.derniereColonneAuBord = true;
  o.finRegles = ui::kFinReglesCourte;
  o.completerCellesA = 10;
  ui::ImprimerGrille(*grille(), kTitreImpressionCateg, o, this);
}

}  // namespace korvel::mouvements
