/*
 * Counts the animals present in each category, multiplies each count by the category's coefficient
 * and shows the result in a grid closed by a total row. The calculation makes one pass over the
 * identity records and returns texts ready for display. The constructor only places the frame and
 * an empty grid; each loading recalculates and sets columns, rows and sizes.
 */
#include "PropExplAnim.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "Conversions.h"
#include "EnrIdentite.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Listes.h"
#include "PropExplStyle.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

const QColor kGrisCoefficient(211, 211, 211);
constexpr int kLargeursRecap[4] = {3500, 1400, 1400, 1400};
const char* const kTitresRecap[4] = {"Catégorie", "Nombre", "PPE-PTE/animal", "PPE total"};

}  // namespace

AnimauxPresents calculerAnimauxPresents() {
  AnimauxPresents a;
  for (const EnrProposition& c : lireListe(chemins::Categories))
    a.categories.push_back({rogner(c.Libelle), {}, deuxDecimales(nombreEnTete(c.Code)), {}});

  // Runs parallel to a.categories by index, so the categories must not be reordered or extended
  // after this point.
  std::vector<int> nombres(a.categories.size(), 0);
  // Three fields of each animal's slot, looked at as stored: no record decoded.
  const auto& numero = champ<EnrIdentite>("NumNational");
  const auto& statut = champ<EnrIdentite>("Statut");
  const auto& categorie = champ<EnrIdentite>("Categorie");
  std::string decodee;
  FichierEnregistrements<EnrIdentite>(chemins::Identites)
      .parcourirOctets(dernierEnregistrement(compteurs::Identites), [&](int, const char* slot) {
        // Present: not deleted, and the status one blank (held without its padding).
        if (estSupprime(texteBrut(slot, numero)) || !texteBrut(slot, statut).empty()) return;
        std::string_view c = texteBrut(slot, categorie, true);
        // ASCII bytes are the same in both encodings, so only a category with a byte of 0x80 or
        // more is converted. The view then points into decodee, which is declared outside the
        // lambda to outlive it and be reused.
        if (std::any_of(c.begin(), c.end(), [](char o) { return static_cast<unsigned char>(o) >= 0x80; })) {
          depuisCp1252Dans(c, decodee);
          c = decodee;
        }
        // An animal whose category matches no label is counted nowhere, the total included. The
        // loop goes on after a match, so rows with equal labels each count it.
        for (std::size_t k = 0; k < a.categories.size(); ++k)
          if (a.categories[k].categorie == c) ++nombres[k];
      });

  long total = 0;
  double totalPpe = 0;
  for (std::size_t k = 0; k < a.categories.size(); ++k) {
    LigneAnimauxPresents& l = a.categories[k];
    // A zero count leaves the cell empty, while the amount is still written.
    if (nombres[k] > 0) l.nombre = std::to_string(nombres[k]);
    l.ppe = deuxDecimales(nombres[k] * nombreEnTete(l.coefficient));
    total += nombres[k];
    // Rounded at each step, so the total adds the amounts as displayed: 10.20 then 3.40 gives
    // 13.60.
    totalPpe = nombreEnTete(deuxDecimales(totalPpe + nombreEnTete(l.ppe)));
  }
  a.totalNombre = std::to_string(total);
  a.totalPpe = deuxDecimales(totalPpe);
  return a;
}

PropExplAnim::PropExplAnim(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropExplAnim);
  setWindowTitle(kTitreExplAnim);
  ui::colorerFond(this, QColor(224, 224, 224));

  auto* cadre = new QGroupBox(QStringLiteral("Récapitulation automatique"), this);
  cadre->setObjectName(QStringLiteral("AnimRecapFrame"));
  peindreCadreExpl(cadre, kOrangeCadre, kBleuTitre, false);
  ui::placerControle(cadre, 0, 0, 7935, 3495);
  grille_ = new ui::Grille(cadre);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setFont(policeExpl(cadre));
  grille_->horizontalHeader()->setFont(grille_->font());
  ui::placerControle(grille_, 120, 360, 7695, 3015);
}

void PropExplAnim::chargement() {
  ui::Grille& g = *grille_;
  g.setColonnes(4);
  int largeurColonnes = 0;
  for (int c = 0; c < 4; ++c) {
    // The designed widths are minimums: a title is never cut.
    const QString titre = QString::fromUtf8(kTitresRecap[c]);
    // Widths are in twips, 15 to a pixel: a 100-pixel title needs (100 + 16) * 15 = 1740, which
    // replaces a designed 1400.
    const int largeur = std::max(kLargeursRecap[c], (g.horizontalHeader()->fontMetrics().horizontalAdvance(titre) + 16) * 15);
    g.setLargeurColonne(c, largeur);
    largeurColonnes += largeur / 15;
    g.setTexte(0, c, titre);
    g.setAlignementTitre(c, Qt::AlignCenter);
    if (c > 0) g.setAlignementColonne(c, Qt::AlignCenter);
  }

  const AnimauxPresents a = calculerAnimauxPresents();
  std::vector<QStringList> lignes;
  lignes.reserve(a.categories.size() + 1);
  for (const auto& l : a.categories) lignes.push_back({q(l.categorie), q(l.nombre), q(l.coefficient), q(l.ppe)});
  lignes.push_back({QStringLiteral("TOTAL"), q(a.totalNombre), QString(), q(a.totalPpe)});
  g.remplir(lignes);
  // Row 0 holds the titles, so the shading starts at row 1.
  for (int r = 1; r < g.lignes(); ++r) g.setCouleurFond(r, 2, kGrisCoefficient);

  // The grid as wide as its columns (with room for a vertical scroll bar), the window around it.
  const int largeurGrille = std::max(ui::twipsEnPixels(7695), largeurColonnes + 2 * g.frameWidth() +
                                                                   g.verticalScrollBar()->sizeHint().width());
  g.resize(largeurGrille, g.height());
  const int largeurFenetre = std::max(7935, (largeurGrille + 2 * ui::twipsEnPixels(120)) * 15);
  // Found by the object name given in the constructor; the two must stay identical, as the result
  // is used unchecked.
  findChild<QGroupBox*>(QStringLiteral("AnimRecapFrame"))->resize(ui::twipsEnPixels(largeurFenetre), ui::twipsEnPixels(3495));
  MettreAuPremierPlan(345, 4335, largeurFenetre, 3495);
}

}  // namespace korvel::references
