/*
 * Shows the career dossier of one animal as a one-column grid, steps to the previous or next
 * animal, and prints one dossier or all of them. The current animal is not kept in the window but
 * in partage::NumAnimalCourant, which Pas and ImprimerTousDossiers change and
 * RemplirDossierCarriere reads. Loading and stepping both go through RemplirDossierCarriere, which
 * builds the dossier and hands it to afficherDossier. The single print takes its lines back from
 * the grid, while the full print takes them from each dossier and refreshes the grid once at the
 * end.
 */
#include "Carrieres.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include "AjustementFenetre.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Exploitation.h"
#include "FenetresTypes.h"
#include "Grille.h"
#include "Impression.h"
#include "ImpressionCarriere.h"
#include "Messages.h"
#include "Parametres.h"
#include "Partage.h"
#include "Animaux.h"

namespace korvel::carriere {
namespace {

// Width of the grid's column as each build sets it, in twips; a longer line widens it.
constexpr int kLargeurDossier = 11900;
constexpr QRgb kEncreDossier = 0xFF000080;  // dark blue RGB(0, 0, 128)

// A row's text as shown, straight from its view.
QString texteLigne(const LigneDossier& l) {
  // The length is passed because a view need not end with a zero byte; the QString holds its own
  // copy.
  return QString::fromUtf8(l.texte.data(), static_cast<qsizetype>(l.texte.size()));
}

QStringList textesDossier(const Dossier& d) {
  QStringList l;
  l.reserve(static_cast<qsizetype>(d.size()));
  for (const auto& x : d) l << texteLigne(x);
  return l;
}

// The farm line of the print, or nothing when the farm identity file is missing.
std::optional<QString> ligneFerme() {
  if (!parametresPresents(chemins::ExplAdmin)) return std::nullopt;
  return q(ligneExploitation(lireExplAdmin()));
}

}  // namespace

// Only the empty frame is built here; the dossier arrives with chargement.
Carrieres::Carrieres(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(kTitreCarrieres);
  setWindowFlags(Qt::Window);
  ui::maximiser(this);

  auto* barre = menuBar();
  const auto item = [&](const char* nom, const QString& legende, std::function<void()> commande) {
    QAction* a = barre->addAction(legende);
    a->setObjectName(QString::fromUtf8(nom));
    connect(a, &QAction::triggered, this, std::move(commande));
  };
  item("MenuFermer", QStringLiteral("Fermer"), [this] { ui::FermerFenetre(this); });
  item("MenuImprIndiv", QStringLiteral("Impression Dossier individuel"), [this] { ImprimerDossier(); });
  item("MenuImprTout", QStringLiteral("Impression Tous Dossiers"), [this] { ImprimerTousDossiers(); });

  auto* centre = new QWidget(this);
  ui::colorerFond(centre, Qt::white);
  setCentralWidget(centre);

  auto* colonne = new QVBoxLayout(centre);
  colonne->setContentsMargins(ui::twipsEnPixels(2000), ui::twipsEnPixels(240), ui::twipsEnPixels(300), ui::twipsEnPixels(240));
  auto* boutons = new QHBoxLayout;
  precedent_ = new QPushButton(QStringLiteral("<<  Animal précédent"), centre);
  precedent_->setObjectName(QStringLiteral("Command1_0"));
  suivant_ = new QPushButton(QStringLiteral("Animal suivant  >>"), centre);
  suivant_->setObjectName(QStringLiteral("Command1_1"));
  for (QPushButton* b : {precedent_, suivant_})
    b->setMinimumSize(std::max(ui::twipsEnPixels(1695), b->sizeHint().width()), ui::twipsEnPixels(375));
  boutons->addWidget(precedent_);
  boutons->addStretch();
  boutons->addWidget(suivant_);
  colonne->addLayout(boutons);
  connect(precedent_, &QPushButton::clicked, this, [this] { Pas(0); });
  connect(suivant_, &QPushButton::clicked, this, [this] { Pas(1); });

  grille_ = new ui::Grille(centre);
  grille_->setObjectName(QStringLiteral("Grid1"));
  const QFont police = policeDossier(8.25);
  // afficherDossier measures its lines with the grid's font, so the column width stays right only
  // while the rows are drawn in it.
  grille_->setFont(police);
  grille_->horizontalHeader()->setFont(police);
  grille_->verticalHeader()->setDefaultSectionSize(QFontMetrics(police).height() + 3);
  QPalette p = grille_->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, QColor::fromRgb(kEncreDossier));
  grille_->setPalette(p);
  grille_->setColonnes(1);
  grille_->setLignes(2);
  grille_->setLargeurColonne(0, kLargeurDossier);
  grille_->setMinimumSize(ui::twipsEnPixels(11910), ui::twipsEnPixels(3000));
  colonne->addWidget(grille_, 1);
}

void Carrieres::chargement() { RemplirDossierCarriere(); }

void Carrieres::closeEvent(QCloseEvent* e) {
  e->accept();
  ui::FermerFenetre(this);
}

void Carrieres::viderDossier() {
  ui::SansRedessin bloc(*grille_);
  grille_->setLignes(2);
  grille_->vider();
  grille_->setLargeurColonne(0, kLargeurDossier);
}

void Carrieres::afficherDossier(const Dossier& d) {
  const QFontMetrics m(grille_->font());
  // In twips, and it only grows. At 15 twips per pixel and an average character of 6 pixels, a
  // 900-pixel line asks for (900 + 12) * 15 = 13680 and widens the column, while a 700-pixel line
  // asks for 10680 and leaves 11900.
  int largeur = kLargeurDossier;
  {
    ui::SansRedessin bloc(*grille_);
    grille_->vider();
    // At least two rows, as in the empty window: a dossier of 0 or 1 line still leaves two.
    grille_->setLignes(std::max<int>(2, static_cast<int>(d.size())));
    for (int r = 0; r < static_cast<int>(d.size()); ++r) {
      const LigneDossier& l = d[static_cast<std::size_t>(r)];
      // fond 0 means no band, and row 0 is never coloured. The OR makes the colour opaque:
      // 0x000080 becomes 0xFF000080.
      if (l.fond != 0 && r > 0) {
        grille_->setCouleurFond(r, 0, QColor::fromRgb(0xFF000000u | l.fond));
        grille_->setCouleurTexte(r, 0, Qt::white);
      }
      const QString t = texteLigne(l);
      grille_->setTexte(r, 0, t);
      // No line is cut: the column is at least as wide as the longest.
      largeur = std::max(largeur, (m.horizontalAdvance(t) + 2 * m.averageCharWidth()) * ui::kTwipsParPixel);
    }
  }
  grille_->setLargeurColonne(0, largeur);
}

void Carrieres::RemplirDossierCarriere() {
  const int n = partage::NumAnimalCourant;
  const FicheAnimal fiche = lireFiche(n);
  if (!fiche.existe) {
    viderDossier();
    return;
  }
  // An animal that has left is passed over when FiltreTroupeau[1] is 0: the grid and
  // IdentAnimalCourant then keep what they held.
  if (fiche.sorti && partage::FiltreTroupeau[1] == 0) return;
  const std::string identifiant = fiche.identifiant();
  const Historique h = lireHistorique(n, identifiant);
  partage::IdentAnimalCourant = q(identifiant);
  afficherDossier(construireDossier(fiche, h.reproduction, h.sanitaire, h.pesees, partage::DateDuJour.toStdString()));
}

// index 0 steps back and 1 steps forward, within 1 to dernierAnimal(), which is asked again at
// each press. If it gives 120, going forward from 120 or back from 1 beeps and leaves number and
// grid alone.
void Carrieres::Pas(int index) {
  const int dernier = dernierAnimal();
  if (index == 0 && partage::NumAnimalCourant > 1) {
    --partage::NumAnimalCourant;
  } else if (index == 1 && partage::NumAnimalCourant < dernier) {
    ++partage::NumAnimalCourant;
  } else {
    ui::bip();
    return;
  }
  RemplirDossierCarriere();
}

// Gives the rows as shown, including the blank ones that pad a short dossier to two.
QStringList Carrieres::lignesGrille() const {
  QStringList l;
  for (int r = 0; r < grille_->lignes(); ++r) l << grille_->texte(r, 0);
  return l;
}

void Carrieres::ImprimerDossier() {
  std::unique_ptr<QPrinter> imprimante = ui::impression().demanderImprimante(this);
  // The farm line is read only once a printer is given, so a null printer and a missing identity
  // file both leave ferme empty and end in the same beep.
  const std::optional<QString> ferme = imprimante ? ligneFerme() : std::nullopt;
  if (!ferme) {
    ui::bip();
    return;
  }
  ui::Sablier sablier;
  ImpressionDossiers travail(std::move(imprimante));
  if (!travail.imprimer(enTeteDossier(*ferme, titreDossiers(partage::DateDuJour)), lignesGrille()) || !travail.terminer()) {
    travail.annuler();
    ui::bip();
    return;
  }
  grille_->setLigne(grille_->lignes() - 1);
}

void Carrieres::echecImpressionTous() {
  ui::bip();
  ui::bip();
  ui::erreur(this, QStringLiteral("Erreur d'impression"), QStringLiteral("Dossiers de Carrières"));
}

void Carrieres::ImprimerTousDossiers() {
  std::unique_ptr<QPrinter> imprimante = ui::impression().demanderImprimante(this);
  const std::optional<QString> ferme = imprimante ? ligneFerme() : std::nullopt;
  if (!ferme) {
    echecImpressionTous();
    return;
  }
  const auto enTete = enTeteDossier(*ferme, titreDossiers(partage::DateDuJour));
  partage::NumAnimalCourant = 0;

  // ok turns false only on a print failure. A cancel makes avancer return false while ok stays
  // true, so terminer still closes the job and no error is shown.
  bool ok = true;
  // Stays false when there was no animal to visit; the grid is then left as it was.
  bool visite = false;
  std::optional<Dossier> dernier;  // the dossier the grid shows at the end; none: left out
  {
    ui::Sablier sablier;
    ImpressionDossiers travail(std::move(imprimante));
    // The pages go to the printer dossier after dossier, under a dialog that counts the animals
    // and can cancel the print: a cancelled print ends with the dossiers printed so far, the
    // window on the last of them, without a word.
    std::optional<ui::AvancementImpression> avancement;
    parcourirDossiers(partage::FiltreTroupeau[1] != 0, partage::DateDuJour.toStdString(),
                      [&](int n, std::string_view identifiant, const Dossier* d) {
                        if (!avancement)
                          avancement.emplace(this, QStringLiteral("Dossiers de Carrières"),
                                             QStringLiteral("Impression des dossiers de carrière"), dernierAnimal());
                        visite = true;
                        partage::NumAnimalCourant = static_cast<std::int16_t>(n);
                        // No dossier for this animal: nothing is printed, but it still counts in
                        // the progress, and if it is the last one visited the window ends up
                        // empty.
                        if (!d) {
                          dernier.reset();
                          return avancement->avancer(n);
                        }
                        partage::IdentAnimalCourant = QString::fromUtf8(identifiant.data(), static_cast<qsizetype>(identifiant.size()));
                        dernier = *d;
                        ok = travail.imprimer(enTete, textesDossier(*d));
                        return ok && avancement->avancer(n);
                      });
    if (ok) ok = travail.terminer();
    if (!ok) travail.annuler();
  }
  if (visite) {
    if (dernier) afficherDossier(*dernier);
    else viderDossier();
    if (dernier && ok) grille_->setLigne(grille_->lignes() - 1);
  }
  // Reported last, after the grid has been brought up to date.
  if (!ok) echecImpressionTous();
}

}  // namespace korvel::carriere
