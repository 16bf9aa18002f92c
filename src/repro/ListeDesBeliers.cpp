/*
 * Builds and shows a grid of breeding rams and passes a picked ram to an event sheet. chargement
 * sizes the window and fills the grid through RemplirListeBeliers, and event fills it again on a
 * qualifying activation. A fill walks the register once, copies a few raw fields per ram into a
 * row store, sorts by national number and hands the store to the grid, whose texts are decoded
 * from those bytes by the shared row description. ChoisirBelier reads the picked row back from the
 * grid, so setDestinataire must have named an open event sheet for a pick to arrive.
 */
#include "ListeDesBeliers.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Compteur.h"
#include "EditeursListes.h"
#include "EnrReproducteur.h"
#include "FeuilleEvenementRepro.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "LignesEnregistrements.h"
#include "ListeTriee.h"
#include "Octets.h"
#include "ParcoursCompte.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "RetourFenetre.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

const QColor kFondBeliers(192, 0, 0);
constexpr int kColonnesBeliers = 6;
// Widths in twips by column; 0 leaves columns 0 (record number) and 2 (always blank) without
// width. The column order is also relied on by both lambdas of descriptionBeliers and by
// ChoisirBelier, which reads columns 1 and 3.
constexpr int kLargeursBeliers[kColonnesBeliers] = {0, 2000, 0, 3000, 3000, 5500};
const char* const kTitresBeliers[kColonnesBeliers] = {"", "N° Identification", "", "Race", "Origine", "Observation"};

// The fields a ram's row shows, kept as the register stores them.
const ui::PartLigne<EnrReproducteur>& partBelier() {
  static const ui::PartLigne<EnrReproducteur> p({"Numero", "NumNational", "Race", "Origine", "Observation"});
  return p;
}

// A ram's row: his number as the record holds it, his national number, no band, his breed, origin
// and remark, trimmed.
std::shared_ptr<const ui::DescriptionLignes> descriptionBeliers() {
  // Built once and shared by every fill: RemplirListeBeliers compares its address to recognise
  // rows made here.
  static const std::shared_ptr<const ui::DescriptionLignes> d = [] {
    auto d = std::make_shared<ui::DescriptionLignes>();
    d->colonnes = kColonnesBeliers;
    d->octets = partBelier().fin();
    // The record r lives in the closure and is reused from row to row; only the fields named in
    // partBelier are decoded into it.
    d->ecrire = [r = EnrReproducteur{}](const char* octets, const int*, std::string* l) mutable {
      partBelier().decoder(octets, r);
      l[0] = std::to_string(r.Numero);
      rognerDans(r.NumNational, l[1]);
      l[2].clear();
      rognerDans(r.Race, l[3]);
      rognerDans(r.Origine, l[4]);
      rognerDans(r.Observation, l[5]);
    };
    // The widths of those texts straight from the bytes.
    d->mesurer = [](const char* o, const int*, const ui::MesureTextes& m, const qreal* plusLarges, qreal* l) {
      // Each place is an offset and a width within the kept bytes, looked up once. The columns
      // measured must stay those that ecrire fills.
      static const auto numero = partBelier().place("Numero"), national = partBelier().place("NumNational"),
                        race = partBelier().place("Race"), origine = partBelier().place("Origine"),
                        observation = partBelier().place("Observation");
      const auto texte = [&](int c, std::pair<int, int> p) {
        l[c] = ui::largeurTexteStocke(o + p.first, p.second, m, plusLarges[c]);
      };
      l[0] = ui::largeurNombre(korvel::entier16(o + numero.first), m);
      texte(1, national);
      texte(3, race);
      texte(4, origine);
      texte(5, observation);
    };
    return d;
  }();
  return d;
}

}  // namespace

ListeDesBeliers::ListeDesBeliers(QWidget* parent) : ui::Feuille(parent, false) {
  setObjectName(kNomListeBeliers);
  setWindowTitle(kTitreListeBeliers);
  ui::sansReduireNiAgrandir(this);

  auto* frame1 = new QFrame(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  ui::colorerFond(frame1, kFondBeliers);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->addWidget(frame1);

  grid1_ = new ui::Grille(frame1);
  grid1_->setObjectName(QStringLiteral("Grid1"));
  grid1_->setColonnes(kColonnesBeliers);
  grid1_->setLignes(2);
  grid1_->setMinimumSize(ui::twipsEnPixels(13965), ui::twipsEnPixels(2295));
  auto* plus = new QPushButton(QStringLiteral("+"), frame1);
  plus->setObjectName(QStringLiteral("Command2"));
  QFont gras = plus->font();
  gras.setFamily(QStringLiteral("MS Sans Serif"));
  gras.setPointSize(12);
  gras.setBold(true);
  plus->setFont(gras);
  // Width and height use the same expression, so the button is square: at least 255 twips, more
  // when the bold 12 point font needs it.
  plus->setFixedSize(std::max(ui::twipsEnPixels(255), plus->sizeHint().height()),
                     std::max(ui::twipsEnPixels(255), plus->sizeHint().height()));
  auto* dedans = new QHBoxLayout(frame1);
  dedans->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(240), ui::twipsEnPixels(120), ui::twipsEnPixels(120));
  dedans->addWidget(grid1_, 1);
  dedans->addWidget(plus, 0, Qt::AlignBottom);

  connect(grid1_, &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { ChoisirBelier(); });
  connect(plus, &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(kEditeurBeliers); });
  retour_ = new ui::RetourFenetre(this);
}

void ListeDesBeliers::chargement() {
  // The layout's needs, in pixels, are converted to twips and can only enlarge the design size of
  // 14775 by 2775. At 15 twips per pixel, a 1000 pixel hint gives 15000 and wins.
  const QSize taille = sizeHint().expandedTo(minimumSizeHint());
  MettreAuPremierPlan(540, 1125, std::max(14775, taille.width() * ui::kTwipsParPixel),
                      std::max(2775, taille.height() * ui::kTwipsParPixel));
  RemplirListeBeliers();
}

bool ListeDesBeliers::event(QEvent* e) {
  // Back from its editor or from another window of the program, the list is built again.
  if (e->type() == QEvent::WindowActivate) {
    const bool editeur = partage::FormAppelante == kEditeurBeliers;
    // Cleared so that the same return from the editor does not force another rebuild at the next
    // activation.
    if (editeur) partage::FormAppelante.clear();
    // activation stands first in the test so that it runs even when the editor flag alone would
    // decide; the other order would skip it.
    if (retour_->activation(false) || editeur) RemplirListeBeliers();
  }
  return ui::Feuille::event(e);
}

void ListeDesBeliers::RemplirListeBeliers() {
  // One pass over the register: the bytes of the fields a row shows kept per ram, its trimmed
  // number the key of the order. The rams found as the rows shown hold them keep the widths
  // measured then (the list is built again each time it comes back to the front); without those
  // rows the widths are measured as the rows are read.
  const auto* avant = dynamic_cast<const ui::LignesEnregistrements*>(grid1_->modele().source());
  // Rows made from another description have other columns and bytes, so their widths cannot be
  // reused.
  if (avant && &avant->description() != descriptionBeliers().get()) avant = nullptr;
  auto lignes = std::make_shared<ui::LignesEnregistrements>(descriptionBeliers());
  if (!avant) lignes->mesurerEnAjoutant(grid1_->avanceCaracteres());
  std::vector<std::string> numeros;
  const int dernier = nombreLisible(compteurs::ReproMales);
  // Clamped at 0 because a negative count converted to size_t would ask for an enormous
  // reservation.
  lignes->reserver(static_cast<std::size_t>(std::max(0, dernier)));
  numeros.reserve(static_cast<std::size_t>(std::max(0, dernier)));
  const auto& cle = dispositionReduite<EnrReproducteur>({"NumNational"});
  EnrReproducteur r{};
  FichierEnregistrements<EnrReproducteur>(std::string(compteurs::ReproMales.fichier))
      .parcourirOctets(dernier, [&](int n, const char* slot) {
        cle.decoder(slot, r);
        if (estSupprime(r.NumNational)) return;
        // The row and its key are added together, after the deletion test, so key i belongs to row
        // i. With record 2 of 3 deleted, rows 0 and 1 hold records 1 and 3.
        partBelier().copier(slot, lignes->ajouter(n));
        numeros.emplace_back();
        rognerDans(r.NumNational, numeros.back());
      });
  std::vector<int> ordre;
  ordre.reserve(numeros.size());
  // ordreCollation gives row indices, not texts: keys "B2" and "a1" give the order 1, 0.
  for (std::uint32_t i : ordreCollation(numeros)) ordre.push_back(static_cast<int>(i));
  lignes->ordonner(std::move(ordre));
  // Must come before remplir, since avant is a bare pointer to the rows the grid still holds until
  // then.
  if (avant) lignes->reprendreLargeurs(*avant);

  ui::SansRedessin bloc(*grid1_);
  for (int c = 0; c < kColonnesBeliers; ++c) {
    grid1_->setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    grid1_->setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    grid1_->setLargeurColonne(c, kLargeursBeliers[c]);
    grid1_->setTexte(0, c, QString::fromUtf8(kTitresBeliers[c]));
  }
  // Read before the move below, which leaves lignes null.
  const bool vide = lignes->lignes() == 0;
  grid1_->remplir(std::move(lignes));
  // One empty row when no ram is listed.
  if (vide) grid1_->setLignes(2);
  grid1_->ombrerAlternance(1);
  grid1_->setLigne(1);
  grid1_->setColonne(1);
}

bool ListeDesBeliers::ChoisirBelier() {
  const int r = grid1_->ligneSel();
  // The current cell moves to the selected row before the checks, so it changes even when nothing
  // is sent.
  grid1_->setLigne(r);
  grid1_->setColonne(1);
  if (r < 1 || grid1_->texte(r, 1).trimmed().isEmpty()) return false;
  // The sheet is looked up by name at each pick instead of being kept as a pointer; an unknown
  // name or a window of another type gives null and the pick is dropped.
  auto* feuille = qobject_cast<FeuilleEvenementRepro*>(ui::fenetre(destinataire_));
  if (!feuille) return false;
  feuille->recevoirBelier(grid1_->texte(r, 1), grid1_->texte(r, 3));
  return true;
}

}  // namespace korvel::repro
