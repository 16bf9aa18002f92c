/*
 * Shows the ewes in lactation in a grid and lets the user search, sort, print and follow them.
 * RemplirListeTroupeau builds the whole list, and a search builds a smaller one; both hand their
 * rows to afficher, which puts them in the grid. Three members must stay in step: lignes_ holds
 * the rows last shown, dateLignes_ the day they were made on, and ensemble_ the animals that the
 * next search examines. A search narrows ensemble_, a sort leaves it alone, and a rebuild resets
 * it to the whole list.
 */
#include "FenetresTypes.h"
#include "LaitListeTroupeau.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Conversions.h"
#include "Dates.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Lait.h"
#include "LignesEnregistrements.h"
#include "Messages.h"
#include "NumeroNational.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "RetourFenetre.h"
#include "Selection.h"
#include "Texte.h"
#include "TriGrille.h"
#include "NomsFenetres.h"

namespace korvel::lait {
namespace {

const QColor kFondListeLactation(255, 255, 192);
const QColor kFondComptes(250, 235, 167);
const QColor kFondPanneauLactation(213, 180, 159);
const QColor kRougeLactation(255, 0, 0);

// The headings as a QStringList, the form in which TrierGrille passes them to afficherTri.
QStringList titresListeLactation() {
  QStringList t;
  for (const char* x : titresAnimaux()) t << QString::fromUtf8(x);
  return t;
}

}  // namespace

Lait_ListeTroupeau::Lait_ListeTroupeau(QWidget* parent)
    : ui::ListeTroupeau(kListeTroupeau, QRect(45, 3420, 15315, 4755), parent, kTitreListeLactation) {
  ui::colorer(this, kFondListeLactation, Qt::black);
  ui::Grille& g = *grille();
  g.setColonnes(kColonnesAnimaux);
  g.setCouleursTitres(kFondComptes, Qt::black);
  InitialiserGrilleAnimaux(g);
  g.setMinimumHeight(ui::twipsEnPixels(4395));
  // static_cast checks nothing: the base class must already have installed a QVBoxLayout. The
  // counts go in at index 0, above what it laid out.
  auto* racine = static_cast<QVBoxLayout*>(layout());

  // The four counts above the grid.
  auto* comptes = new QHBoxLayout;
  comptes->setContentsMargins(ui::twipsEnPixels(120), 0, 0, ui::twipsEnPixels(105));
  const std::array<const char*, 4> legendes = {"En lactation :", "Exclues pour traitement en cours :", "dont Mammites :",
                                               "Taries :"};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(QString::fromUtf8(legendes[static_cast<std::size_t>(i)]), this);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    ui::colorer(l, kFondComptes, Qt::black);
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("Text1_%1").arg(i));
    t->setEnabled(false);
    t->setAlignment(Qt::AlignRight);
    // The larger of 495 twips and the width of six digits plus 8 pixels; the maximum set next to
    // the same value makes the width fixed.
    t->setMinimumWidth(std::max(ui::twipsEnPixels(495), t->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 8));
    t->setMaximumWidth(t->minimumWidth());
    comptes_[static_cast<std::size_t>(i)] = t;
    comptes->addWidget(l);
    comptes->addWidget(t);
    comptes->addSpacing(ui::twipsEnPixels(345));
  }
  comptes->addStretch(1);
  racine->insertLayout(0, comptes);

  auto* barre = new QMenuBar(this);
  // Keeps the menu inside this window on platforms that would move it to a system-wide bar.
  barre->setNativeMenuBar(false);
  menuImpression_ = barre->addAction(QStringLiteral("Impression"));
  menuImpression_->setObjectName(QStringLiteral("MenuImpression"));
  connect(menuImpression_, &QAction::triggered, this, [this] { Imprimer(); });
  racine->setMenuBar(barre);

  // "Suivi Animal" and a separator head the pop-up menu.
  QMenu* menu = menuFlot();
  // value(0) gives null on an empty menu, and inserting before null appends, so both insertions
  // work either way. Each one goes just before the former first entry, which puts the separator
  // after "Suivi Animal".
  QAction* premier = menu->actions().value(0);
  QAction* suivi = new QAction(QStringLiteral("Suivi Animal"), menu);
  suivi->setObjectName(QStringLiteral("MenuFlotSuivi"));
  menu->insertAction(premier, suivi);
  menu->insertSeparator(premier)->setObjectName(QStringLiteral("MenuFlotSepar0"));
  connect(suivi, &QAction::triggered, this, [this] { SuiviAnimal(); });

  // A child of the grid, so that it opens over the rows without taking room in the layout.
  calendrier_ = new ui::FrameCalendrier(grille());
  calendrier_->hide();
  // The panels are known by the numbers 1, 2, 3, 8 and 10, which OuvrirRecherche and
  // ChercherAnimaux use too. They are added before being placed and coloured by number.
  ui::PanneauxRecherche* p = panneaux();
  p->ajouterNumero();
  // A starting limit: ChercherAnimaux replaces it when longueurNumeroNational gives a positive
  // length.
  p->numero()->setMaxLength(10);
  p->ajouterNombre(4);
  p->ajouterTexte();
  p->ajouterPeriode(calendrier_, kTitrePeriodeLait);
  p->ajouterLots();
  p->placer(1, 600, 360, 3855, 975);
  p->placer(2, 1680, 360, 3855, 975);
  p->placer(3, 4920, 360, 4815, 975);
  p->placer(8, 6120, 360, 4575, 1455);
  p->placer(10, 120, 360, 11295, 3975);
  for (int i : {1, 2, 3, 8, 10}) ui::colorer(p->cadre(i), kFondPanneauLactation, Qt::white);

  retour_ = new ui::RetourFenetre(this);
}

void Lait_ListeTroupeau::chargement() {
  ui::ListeTroupeau::chargement();
  // The search period: the last 365 days, today included.
  const std::string jour = partage::DateDuJour.toStdString();
  panneaux()->fin()->setTexteOuVider(partage::DateDuJour);
  // Both ends count, hence 364 and not 365: from 31 December 2023 this goes back to 1 January
  // 2023.
  panneaux()->debut()->setTexteOuVider(q(ajouterJours(jour, -364)));
  if (const auto d = lireDate(jour)) calendrier_->montrerDate(QDate(d->annee, d->mois, d->jour));
}

bool Lait_ListeTroupeau::event(QEvent* e) {
  // Coming back from another window of the program: what it saved shows. Loading has just built it.
  if (e->type() == QEvent::WindowActivate && retour_ && retour_->activation(false)) RemplirListeTroupeau();
  return ui::ListeTroupeau::event(e);
}

void Lait_ListeTroupeau::afficher(std::shared_ptr<ui::LignesEnregistrements> lignes) {
  ui::Grille& g = *grille();
  ui::SansRedessin bloc(g);
  InitialiserGrilleAnimaux(g);
  // Read before the move on the next line, which leaves the parameter null. A null pointer and an
  // empty set of rows are treated alike.
  const bool vide = !lignes || lignes->lignes() == 0;
  lignes_ = std::move(lignes);
  dateLignes_ = partage::DateDuJour.toStdString();
  // The grid receives the very object kept in lignes_; TrierGrille relies on that identity to know
  // whether lignes_ is what the grid shows.
  g.remplir(std::shared_ptr<const ui::SourceLignes>(lignes_));
  // Keeps one blank row under the headings when there is nothing to show.
  if (vide) g.setLignes(2);
  g.ombrerAlternance(1);
}

// Also undoes a search or a sort, since it starts from the whole list. It runs after a search
// without result and on the return from another window.
void Lait_ListeTroupeau::RemplirListeTroupeau() {
  const ListeLactation liste = construireListeLactation(partage::DateDuJour.toStdString(), dureeLactation());
  // The rows unchanged since the last fill, made on the same day, keep the widths measured then.
  if (lignes_ && dateLignes_ == partage::DateDuJour.toStdString()) liste.lignes->reprendreLargeurs(*lignes_);
  ensemble_ = liste.numeros;
  // Replaces lignes_, so the widths had to be taken from the old rows before this call.
  afficher(liste.lignes);
  const int rangees = liste.lignes->lignes();
  // The empty grid is already in place when the message appears; the return skips the marks and
  // counts, which have no purpose in a window being unloaded.
  if (liste.numeros.empty()) {
    ui::erreur(this, kAucunAnimalEnLactation);
    ui::decharger(objectName());
    return;
  }
  ui::Grille& g = *grille();
  {
    ui::SansRedessin bloc(g);
    ui::ModeleGrille& m = g.modele();
    for (std::size_t i = 0; i < static_cast<std::size_t>(rangees); ++i) {
      // Row 0 of the grid holds the headings, so entry 0 of the red flags belongs to row 1.
      const int r = static_cast<int>(i) + 1;
      if (liste.dureeRouge[i]) m.setEncre(r, LacDuree, kRougeLactation.rgb());
      if (liste.sanitaireRouge[i]) {
        m.setEncre(r, LacDebutSanit, kRougeLactation.rgb());
        m.setEncre(r, LacFinSanit, kRougeLactation.rgb());
      }
    }
  }
  g.setLigne(1);
  g.setColonne(1);
  // Same order as the four labels set up in the constructor; change one and the other must follow.
  const std::array<int, 4> valeurs = {liste.enLactation, liste.exclues, liste.mammites, liste.taries};
  for (std::size_t i = 0; i < 4; ++i) comptes_[i]->setText(QString::number(valeurs[i]));
}

// The number passes through 16 bits, so it has to lie within -32768 to 32767 to be kept intact.
void Lait_ListeTroupeau::animalChoisi(int numero) { partage::NumAnimalCourant = static_cast<std::int16_t>(numero); }

ui::Grille* Lait_ListeTroupeau::grilleSelection() {
  // Looked up at each call because the Lait window may be closed meanwhile; the result is null
  // when it is not open.
  auto* lait = qobject_cast<Lait*>(ui::fenetre(ui::noms::kLait));
  return lait ? lait->grille2() : nullptr;
}

void Lait_ListeTroupeau::selectionRepeinte(ui::Grille& selection) {
  const int duree = dureeLactation();
  ui::ModeleGrille& m = selection.modele();
  for (int r = 1; r < selection.lignes(); ++r)
    if (dureeProcheDeLaFin(valeurNumerique(selection.texte(r, LacDuree).toStdString()), duree))
      m.setEncre(r, LacDuree, kRougeLactation.rgb());
}

void Lait_ListeTroupeau::SuiviAnimal() {
  menuImpression_->setVisible(false);
  // The lactation sheet reads the selected row from this window's grid while it loads, so this
  // list has to stay open until then.
  ui::OuvrirFenetre(kLactations);
}

// --- Searches -------------------------------------------------------------------------------------

void Lait_ListeTroupeau::OuvrirRecherche() {
  ui::Grille& g = *grille();
  ui::PanneauxRecherche& p = *panneaux();
  const int colonne = colonneChoisie_;
  g.setLigne(0);
  g.setColonne(colonne);
  const QString titre = g.texte(0, colonne);
  // The column picks the panel, and several columns may share one. A column without a panel falls
  // to default and nothing opens.
  switch (panneauLactation(colonne)) {
    case 1:
      p.afficher(1, titre);
      p.codePays()->setFocus();
      break;
    case 2:
      // This panel has a fixed title, where panels 1, 3 and 8 take the heading of the column.
      p.afficher(2, QStringLiteral("N° de Travail"));
      p.nombre()->setFocus();
      break;
    case 3:
      p.afficher(3, titre);
      p.texte()->setFocus();
      break;
    case 8:
      p.afficher(8, titre);
      // The end of the period returns to today at each opening, while the start keeps the date
      // last entered.
      p.fin()->setTexteOuVider(partage::DateDuJour);
      p.debut()->setFocus();
      break;
    case 10:
      p.afficher(10);
      // Exactly the lots not deleted, in the order of the file, the first one chosen.
      p.remplirLots(false);
      break;
    default: break;
  }
}

void Lait_ListeTroupeau::ChercherAnimaux(int index) {
  ui::PanneauxRecherche& p = *panneaux();
  // index is the number of the panel whose button was pressed. Panels 1, 2 and 8 have a check to
  // pass, and a refusal leaves before the grid or ensemble_ is touched.
  if (index == 1) {
    const int longueur = longueurNumeroNational();
    if (longueur > 0) p.numero()->setMaxLength(longueur);
    if (!longueurNumeroCorrecte(p.numero()->text().toStdString(), longueur)) {
      ui::erreur(this, kNumeroIncorrect);
      p.numero()->clear();
      p.numero()->setFocus();
      return;
    }
  }
  if (index == 2 && !p.verifierLongueur(p.nombre(), 4, kTravailIncorrect)) return;
  if (index == 8 && !p.verifierPeriode()) return;

  // The comparison follows the column double-clicked last, whichever panel's button was pressed.
  CritereLactation c;
  c.colonne = colonneChoisie_;
  c.pays = p.codePays()->text().toStdString();
  c.numero = p.numero()->text().toStdString();
  c.travail = p.nombre()->text().toStdString();
  c.texte = p.texte()->text().toStdString();
  c.lot = p.lotChoisi().toStdString();
  c.debut = p.debut()->texte().toStdString();
  c.fin = p.fin()->texte().toStdString();

  // The rows held are those of the files as they stand: the list is built again whenever the window
  // comes back from another one; the files are read again only when the rows held cannot answer.
  const std::string jour = partage::DateDuJour.toStdString();
  std::shared_ptr<ui::LignesEnregistrements> lignes;
  // Tries the rows in memory first, provided they were made today. A null result means that they
  // cannot answer, which differs from an empty result: only null leads to the reading of the
  // files.
  if (lignes_ && dateLignes_ == jour) lignes = chercherLactationDansLignes(*lignes_, ensemble_, c, jour);
  if (!lignes) lignes = chercherLactation(ensemble_, c, jour);
  if (lignes->lignes() == 0) {
    // Shows the empty grid behind the message, then brings the whole list back, which also resets
    // ensemble_ so that the next search starts from all the ewes.
    afficher(nullptr);
    ui::erreur(this, q(texteCritereLactation(c)) + QStringLiteral("\r") + ui::kRienEnFichier);
    RemplirListeTroupeau();
    return;
  }
  // The rows come in the order of the set searched; the new set holds them the other way round.
  const std::vector<int> ordre = lignes->numerosAffiches();
  afficher(std::move(lignes));
  // If the search shows 3, 7, 9, the set becomes 9, 7, 3, and a further search keeping 3 and 9
  // shows 9 first. The numbers were copied out beforehand because the rows have been moved into
  // afficher.
  ensemble_.assign(ordre.rbegin(), ordre.rend());
  MasquerCadresRecherche();
}

// --- Sort -------------------------------------------------------------------------------------------

void Lait_ListeTroupeau::TrierGrille(bool croissant) {
  ui::Grille& g = *grille();
  const int colonne = colonneChoisie_;
  // The rows shown, reordered on the key of the chosen column (the days in milk as shown).
  std::shared_ptr<ui::LignesEnregistrements> lignes = lignes_;
  std::string dateLignes = dateLignes_;
  // When the grid shows something other than lignes_, the rows are made again from the animal
  // numbers on screen, and today becomes their date.
  if (!lignes || g.modele().source() != lignes.get()) {
    dateLignes = partage::DateDuJour.toStdString();
    lignes = lignesLactation(ui::numerosDesLignes(g), dateLignes);
  }
  // The key receives both today and the day the rows were made on, as the two differ once midnight
  // has passed with the window open.
  lignes->trier(cleTriLactation(colonne, partage::DateDuJour.toStdString(), dateLignes), croissant);
  // Kept with their date so that the next sort or search can work on these rows without making
  // them again.
  lignes_ = lignes;
  dateLignes_ = dateLignes;
  ui::afficherTri(g, std::move(lignes), titresListeLactation());
}

// --- The printed list -----------------------------------------------------------------------------

void Lait_ListeTroupeau::Imprimer() {
  // Straight from the grid on screen, through the printed columns.
  ui::OptionsImpression o;
  o.largeurGrille = kLargeurImpressionLactation;
  o.finRegles = kFinReglesLactation;
  o.blancSiPlace = true;
  // Printing starts from the grid itself, so a search or a sort in force shows on paper too.
  ui::ImprimerColonnes(*grille(), colonnesImprimeesLactation(), kTitreImpressionLactation, o, this, kDixiemesLactation);
}

}  // namespace korvel::lait
