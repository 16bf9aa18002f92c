/*
 * Lists the rams of the reproducers' register in a grid, sorted on their national number, and
 * hands the one picked to an event sheet. Loading places the window and fills the grid; coming
 * back to the window may fill it again through the same method, which rebuilds every row from the
 * register. A right click in the grid passes the selected row's number and breed to the window
 * named by destinataire_, and the "+" button opens the rams' editor.
 */
#include "ReproListeTaureaux.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Compteur.h"
#include "Conversions.h"
#include "EditeursListes.h"
#include "EnrReproducteur.h"
#include "FeuilleEvenementRepro.h"
#include "Grille.h"
#include "ListeTriee.h"
#include "ParcoursCompte.h"
#include "Partage.h"
#include "Registre.h"
#include "RetourFenetre.h"
#include "Suppression.h"
#include "Texte.h"

namespace korvel::repro {
namespace {

const QColor kFondBeliers(192, 0, 0);
constexpr int kColonnesBeliers = 6;
// Columns 0 and 2 get no width: column 0 carries the register's number, column 2 stays empty. The
// order here, in the titles and in the cells pushed by RemplirListeBeliers must agree.
constexpr int kLargeursBeliers[kColonnesBeliers] = {0, 2000, 0, 3000, 3000, 5500};
const char* const kTitresBeliers[kColonnesBeliers] = {"", "N° Identification", "", "Race", "Origine", "Observation"};

}  // namespace

Repro_ListeTaureaux::Repro_ListeTaureaux(QWidget* parent) : ui::Feuille(parent, false) {
  setObjectName(kNomListeBeliers);
  setWindowTitle(kTitreListeBeliers);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);

  auto* frame1 = new QFrame(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setAutoFillBackground(true);
  QPalette fond = frame1->palette();
  fond.setColor(QPalette::Window, kFondBeliers);
  frame1->setPalette(fond);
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
  // A square whose side is the design's 255 twips or the height the bold font asks for, whichever
  // is larger.
  plus->setFixedSize(std::max(ui::twipsEnPixels(255), plus->sizeHint().height()),
                     std::max(ui::twipsEnPixels(255), plus->sizeHint().height()));
  auto* dedans = new QHBoxLayout(frame1);
  dedans->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(240), ui::twipsEnPixels(120), ui::twipsEnPixels(120));
  dedans->addWidget(grid1_, 1);
  dedans->addWidget(plus, 0, Qt::AlignBottom);

  // The clicked cell is ignored: ChoisirBelier works on the grid's selection.
  connect(grid1_, &ui::Grille::boutonDroit, this, [this](int, int, Qt::MouseButton) { ChoisirBelier(); });
  connect(plus, &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(kEditeurBeliers); });
  retour_ = new ui::RetourFenetre(this);
}

void Repro_ListeTaureaux::chargement() {
  const QSize taille = sizeHint().expandedTo(minimumSizeHint());
  // The design size is a minimum. The layout's size is in pixels, so it is turned into twips
  // before the comparison.
  MettreAuPremierPlan(540, 1125, std::max(14775, taille.width() * ui::kTwipsParPixel),
                      std::max(2775, taille.height() * ui::kTwipsParPixel));
  RemplirListeBeliers();
}

bool Repro_ListeTaureaux::event(QEvent* e) {
  // Back from its editor or from another window of the program, the list is built again.
  if (e->type() == QEvent::WindowActivate) {
    const bool editeur = partage::FormAppelante == kEditeurBeliers;
    // Cleared at once, so that a later activation is not taken for another return from the editor.
    if (editeur) partage::FormAppelante.clear();
    // activation() stands first so that it runs on every activation; after "editeur ||" it would
    // be skipped on a return from the editor.
    if (retour_->activation(false) || editeur) RemplirListeBeliers();
  }
  return ui::Feuille::event(e);
}

void Repro_ListeTaureaux::RemplirListeBeliers() {
  struct Belier {
    int numero;
    std::string numNational, race, origine, observation;
  };
  std::vector<Belier> beliers;
  // Parallel to beliers: both grow in the same callback, so an index returned by the sort of
  // numeros designates the same ram in beliers.
  std::vector<std::string> numeros;
  parcourirCompte<EnrReproducteur>(
      compteurs::ReproMales,
      [&](int, const EnrReproducteur& r) {
        if (estSupprime(r.NumNational)) return;
        beliers.push_back({r.Numero, rogner(r.NumNational), rogner(r.Race), rogner(r.Origine), rogner(r.Observation)});
        numeros.push_back(beliers.back().numNational);
      },
      dispositionReduite<EnrReproducteur>({"Numero", "NumNational", "Race", "Origine", "Observation"}));

  std::vector<QString> cellules;
  cellules.reserve((beliers.size() + 1) * kColonnesBeliers);
  for (std::uint32_t i : ordreCollation(numeros)) {
    const Belier& b = beliers[i];
    // Six cells a ram, row after row, so three rams give 18 cells; a column added or dropped here
    // shifts all that follow.
    cellules.push_back(QString::number(b.numero));
    cellules.push_back(q(b.numNational));
    cellules.push_back(QString());
    cellules.push_back(q(b.race));
    cellules.push_back(q(b.origine));
    cellules.push_back(q(b.observation));
  }
  ui::SansRedessin bloc(*grid1_);
  for (int c = 0; c < kColonnesBeliers; ++c) {
    grid1_->setAlignementTitre(c, Qt::AlignHCenter | Qt::AlignTop);
    grid1_->setAlignementColonne(c, Qt::AlignLeft | Qt::AlignVCenter);
    grid1_->setLargeurColonne(c, kLargeursBeliers[c]);
    grid1_->setTexte(0, c, QString::fromUtf8(kTitresBeliers[c]));
  }
  grid1_->remplir(std::move(cellules));
  // One empty row when no ram is listed.
  if (beliers.empty()) grid1_->setLignes(2);
  grid1_->ombrerAlternance(1);
  grid1_->setLigne(1);
  grid1_->setColonne(1);
}

bool Repro_ListeTaureaux::ChoisirBelier() {
  const int r = grid1_->ligneSel();
  grid1_->setLigne(r);
  grid1_->setColonne(1);
  // Row 0 holds the titles, and the row left when no ram is listed has a blank number: neither can
  // be chosen.
  if (r < 1 || grid1_->texte(r, 1).trimmed().isEmpty()) return false;
  auto* feuille = qobject_cast<FeuilleEvenementRepro*>(ui::fenetre(destinataire_));
  // Reached when no window is found under that name or when it is not an event sheet; nothing is
  // sent.
  if (!feuille) return false;
  feuille->recevoirBelier(grid1_->texte(r, 1), grid1_->texte(r, 3));
  return true;
}

}  // namespace korvel::repro
